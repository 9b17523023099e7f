#pragma once

// File operations that create what is missing on the way or tolerate what is already gone. Writes are
// atomic: the content goes to a temporary file in the same folder which then replaces the target, so a
// crash leaves either the old or the new content, never half of it. Failures of the file system throw
// FileError with the system's reason.

#include <QByteArray>
#include <QByteArrayView>
#include <QFileDevice>
#include <QIODevice>
#include <QString>
#include <functional>
#include <optional>
#include <stdexcept>

namespace nelmo {

class FileError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

namespace FileExt {

// Writes all of the bytes, piece after piece: a device may take only part of a write (a full disk takes
// what fits and fails only at the next write), and a caller that took the part for the whole would keep
// a file cut short without a word. False on failure, with the device's errorString giving the system's
// reason ("No space left on device").
bool writeWhole(QIODevice& device, QByteArrayView bytes);

// Writes the text as UTF-8, creating missing parent folders, replacing any previous content.
void safeWriteAsString(const QString& path, const QString& text);
// With permissions, the new file gets them before it replaces the target (owner-only files never show
// other rights, not even for a moment).
void safeWriteAsBytes(const QString& path, QByteArrayView bytes,
                      std::optional<QFileDevice::Permissions> permissions = {});
// The same for content that `write` puts into the file in pieces, so it never needs to be held whole; a
// failed write of a piece fails the whole write.
void safeWriteWith(const QString& path, const std::function<void(QIODevice&)>& write,
                   std::optional<QFileDevice::Permissions> permissions = {});

// Copies the source over the destination (creating the destination's missing folders); a missing
// source copies nothing.
void safeCopy(const QString& source, const QString& destination);

} // namespace FileExt

namespace FileSystemEntityExt {

// Deletes a file, link or directory (a directory with its content only when recursive); a missing
// entry is no error, a non-empty directory without recursive is.
void safeDelete(const QString& path, bool recursive = false);

} // namespace FileSystemEntityExt

} // namespace nelmo
