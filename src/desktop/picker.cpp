/*
 * Runs the pick and save flows on top of the two dialogs that the installed Picker supplies. Each
 * flow awaits a path, takes none as a cancel, and then reads or writes the file itself, throwing
 * when that fails. The installed pointer is shared by the whole process and not owned, so
 * installPicker has to run before picker() is called, and the object has to outlive its use.
 */
#include "desktop/picker.h"

#include "storage/app_path.h"
#include "storage/file_ext.h"

#include <QFile>
#include <QFileInfo>
#include <stdexcept>

namespace nelmo {

namespace {

Picker* installed = nullptr;

constexpr QFile::Permissions ownerOnly = QFile::ReadOwner | QFile::WriteOwner;

// What the file at `path` holds; nothing when there is no file.
QByteArray savedContent(const QString& path) {
    QFile source(path);
    if (!source.exists()) {
        return {};
    }
    if (!source.open(QIODevice::ReadOnly)) {
        throw FileError("Cannot read the file to save: " + source.errorString().toStdString());
    }
    return source.readAll();
}

} // namespace

QCoro::Task<std::optional<QString>> Picker::saveFile(QString fileName, QByteArray bytes) {
    auto choosing = chooseSavePath(fileName, AppPath::instance().downloadDirPath());
    const std::optional<QString> destination = co_await choosing;
    if (destination) {
        FileExt::safeWriteAsBytes(*destination, bytes, ownerOnly);
    }
    co_return destination;
}

QCoro::Task<bool> Picker::saveFileWithPath(QString fileName, QString path) {
    // Holds an error from the dialog, the read or the write until the file at `path` is deleted,
    // so the caller sees the failure but the source is gone all the same.
    std::exception_ptr failure;
    bool saved = false;
    try {
        auto choosing = chooseSavePath(fileName, AppPath::instance().downloadDirPath());
        const std::optional<QString> destination = co_await choosing;
        if (destination) {
            FileExt::safeWriteAsBytes(*destination, savedContent(path), ownerOnly);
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

QCoro::Task<std::optional<PickedFile>> Picker::pickerFile(bool withData) {
    auto choosing = chooseOpenPath(AppPath::instance().downloadDirPath());
    const std::optional<QString> path = co_await choosing;
    if (!path) {
        co_return std::nullopt;
    }
    // Without `withData` the bytes stay nullopt, which differs from the empty array that reading
    // an empty file gives.
    PickedFile picked{QFileInfo(*path).fileName(), *path, std::nullopt};
    if (withData) {
        QFile file(*path);
        if (!file.open(QIODevice::ReadOnly)) {
            throw FileError("Cannot read the picked file: " + file.errorString().toStdString());
        }
        picked.bytes = file.readAll();
    }
    co_return picked;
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
