/*
 * Writes, copies and deletes files, turning failures into FileError. Text, byte and copy calls all
 * end in safeWriteWith, which gives the caller's function a WholeWrites device; its pieces pass
 * through writeWhole into a QSaveFile. That class collects the content in a temporary file and
 * replaces the target on commit, so readers of the path see the old content or the complete new
 * one.
 */
#include "storage/file_ext.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <filesystem>
#include <system_error>

namespace nelmo {

namespace {

[[noreturn]] void fail(const QString& action, const QString& path, const QString& reason) {
    throw FileError(QStringLiteral("Cannot %1 %2: %3").arg(action, path, reason).toStdString());
}

// What the writer of safeWriteWith writes into: every piece goes into the file whole, and the first
// failure's reason is kept, since the file forgets it on commit ("Unknown error").
class WholeWrites : public QIODevice {
public:
    explicit WholeWrites(QSaveFile& file)
        : m_file(file) {
        // A QIODevice refuses writes until it is open, so the constructor opens it.
        open(QIODevice::WriteOnly | QIODevice::Unbuffered);
    }
    bool isSequential() const override { return true; }
    const QString& failure() const { return m_failure; }

protected:
    qint64 readData(char*, qint64) override { return -1; }
    qint64 writeData(const char* data, qint64 size) override {
        // After one failure later pieces are refused, which keeps the first reason and avoids
        // content with a gap.
        if (!m_failure.isEmpty()) {
            return -1;
        }
        if (!FileExt::writeWhole(m_file, QByteArrayView(data, size))) {
            m_failure = m_file.errorString();
            return -1;
        }
        return size;
    }

private:
    QSaveFile& m_file;
    QString m_failure;
};

} // namespace

// If a device takes 4 of 10 bytes, the next round offers the remaining 6. Empty input succeeds
// without a write.
bool FileExt::writeWhole(QIODevice& device, QByteArrayView bytes) {
    qint64 written = 0;
    // Each round writes something or ends: at most one round per byte.
    while (written < bytes.size()) {
        const qint64 count = device.write(bytes.data() + written, bytes.size() - written);
        // Zero counts as failure too, otherwise a device that accepts nothing would keep the loop
        // running.
        if (count <= 0) {
            return false;
        }
        written += count;
    }
    return true;
}

void FileExt::safeWriteAsString(const QString& path, const QString& text) {
    safeWriteAsBytes(path, text.toUtf8());
}

void FileExt::safeWriteAsBytes(const QString& path, QByteArrayView bytes,
                               std::optional<QFileDevice::Permissions> permissions) {
    // The result of the write can be ignored here, because WholeWrites remembers a failure and
    // safeWriteWith checks it afterwards.
    safeWriteWith(
        path, [bytes](QIODevice& file) { file.write(bytes.data(), bytes.size()); }, permissions);
}

void FileExt::safeWriteWith(const QString& path, const std::function<void(QIODevice&)>& write,
                            std::optional<QFileDevice::Permissions> permissions) {
    const QString parent = QFileInfo(path).absolutePath();
    std::error_code error;
    // A folder that already exists is no error. It must be there before the open, since the
    // temporary file is created beside the target.
    std::filesystem::create_directories(QFile::encodeName(parent).toStdString(), error);
    if (error) {
        fail(QStringLiteral("create the folder"), parent, QString::fromStdString(error.message()));
    }
    QSaveFile file(path);
    // Permissions are applied before the first byte, so the content does not sit under other ones
    // meanwhile.
    if (!file.open(QIODevice::WriteOnly) || (permissions && !file.setPermissions(*permissions))) {
        fail(QStringLiteral("write"), path, file.errorString());
    }
    WholeWrites whole(file);
    // If the caller's function throws, the QSaveFile is destroyed without a commit and the target
    // stays as it was.
    write(whole);
    // A piece that could not be written leaves the target as it was.
    if (!whole.failure().isEmpty()) {
        file.cancelWriting();
        fail(QStringLiteral("write"), path, whole.failure());
    }
    if (!file.commit()) {
        fail(QStringLiteral("write"), path, file.errorString());
    }
}

void FileExt::safeCopy(const QString& source, const QString& destination) {
    QFile input(source);
    // A missing source is not an error, and an existing destination then keeps its content.
    if (!input.exists()) {
        return;
    }
    if (!input.open(QIODevice::ReadOnly)) {
        fail(QStringLiteral("read"), source, input.errorString());
    }
    safeWriteAsBytes(destination, input.readAll());
}

void FileSystemEntityExt::safeDelete(const QString& path, bool recursive) {
    namespace fs = std::filesystem;
    const fs::path target(QFile::encodeName(path).toStdString());
    std::error_code error;
    // Looks at a link itself, so a link whose target is gone still counts as present and gets
    // deleted.
    if (fs::symlink_status(target, error).type() == fs::file_type::not_found) {
        return;
    }
    if (recursive) {
        fs::remove_all(target, error);
    } else {
        // Without recursive, a folder that still has entries fails and is reported below.
        fs::remove(target, error);
    }
    if (error) {
        fail(QStringLiteral("delete"), path, QString::fromStdString(error.message()));
    }
}

} // namespace nelmo
