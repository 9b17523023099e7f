#include "desktop/picker.h"

#include "storage/app_path.h"
#include "storage/file_ext.h"

#include <QFile>
#include <stdexcept>

namespace nelmo {

namespace {

Picker* installed = nullptr;

} // namespace

QCoro::Task<bool> Picker::saveFileWithPath(QString fileName, QString path) {
    std::exception_ptr failure;
    bool saved = false;
    try {
        auto choosing = chooseSavePath(fileName, AppPath::instance().downloadDirPath());
        const std::optional<QString> destination = co_await choosing;
        if (destination) {
            QFile source(path);
            if (!source.open(QIODevice::ReadOnly)) {
                throw FileError("Cannot read the file to save: " + source.errorString().toStdString());
            }
            FileExt::safeWriteAsBytes(*destination, source.readAll(), QFile::ReadOwner | QFile::WriteOwner);
            saved = true;
        }
    } catch (...) {
        failure = std::current_exception();
    }
    FileSystemEntityExt::safeDelete(path);
    if (failure) {
        std::rethrow_exception(failure);
    }
    co_return saved;
}

Picker& picker() {
    if (!installed) {
        throw std::logic_error("No file picker is installed");
    }
    return *installed;
}

void installPicker(Picker* picker) {
    installed = picker;
}

} // namespace nelmo
