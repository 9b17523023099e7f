#include "storage/home_rights.h"

#include <QFile>
#include <cerrno>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>

namespace nelmo {

namespace {

constexpr mode_t folderRights = S_IRWXU;
constexpr mode_t fileRights = S_IRUSR | S_IWUSR;

// An open folder that closes itself.
class FolderHandle {
public:
    explicit FolderHandle(int fd)
        : m_fd(fd) {}
    FolderHandle(const FolderHandle&) = delete;
    FolderHandle& operator=(const FolderHandle&) = delete;
    ~FolderHandle() {
        if (m_fd >= 0) {
            ::close(m_fd);
        }
    }

    int fd() const { return m_fd; }
    bool isOpen() const { return m_fd >= 0; }
    // Another owner closes the handle from now on.
    void release() { m_fd = -1; }

private:
    int m_fd;
};

struct CloseListing {
    void operator()(DIR* listing) const { ::closedir(listing); }
};

// The rights beyond `allowed` that a mode holds; none when there is nothing to take.
mode_t excess(mode_t mode, mode_t allowed) {
    return mode & 07777 & ~allowed;
}

QString systemFailure(const QString& path) {
    return path + QStringLiteral(": ") + QString::fromLocal8Bit(std::strerror(errno));
}

class Tightener {
public:
    // Folders are changed through a handle opened without following links, files by name with
    // AT_SYMLINK_NOFOLLOW, so that no link leads the change out of the home.
    void tightenFolder(const FolderHandle& folder, const QString& path) {
        struct stat status {};
        if (::fstat(folder.fd(), &status) != 0) {
            fail(path);
            return;
        }
        if (excess(status.st_mode, folderRights) &&
            ::fchmod(folder.fd(), status.st_mode & folderRights) != 0) {
            fail(path);
        }
        // The listing owns a handle of its own, so the folder's stays open for the *at calls. Until the
        // listing is made the copy closes itself, also when the listing cannot be made.
        FolderHandle copy(::dup(folder.fd()));
        std::unique_ptr<DIR, CloseListing> listing(copy.isOpen() ? ::fdopendir(copy.fd()) : nullptr);
        if (!listing) {
            fail(path);
            return;
        }
        copy.release();
        while (const dirent* entry = ::readdir(listing.get())) {
            if (std::strcmp(entry->d_name, ".") != 0 && std::strcmp(entry->d_name, "..") != 0) {
                tightenEntry(folder, entry->d_name, path + u'/' + QFile::decodeName(entry->d_name));
            }
        }
    }

    QStringList failures() const { return m_failures; }

private:
    void tightenEntry(const FolderHandle& folder, const char* name, const QString& path) {
        struct stat status {};
        if (::fstatat(folder.fd(), name, &status, AT_SYMLINK_NOFOLLOW) != 0) {
            fail(path);
        } else if (S_ISDIR(status.st_mode)) {
            const FolderHandle inner(
                ::openat(folder.fd(), name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
            if (inner.isOpen()) {
                tightenFolder(inner, path);
            } else {
                fail(path);
            }
        } else if (S_ISREG(status.st_mode) && excess(status.st_mode, fileRights) &&
                   ::fchmodat(folder.fd(), name, status.st_mode & fileRights, AT_SYMLINK_NOFOLLOW) != 0) {
            fail(path);
        }
    }

    void fail(const QString& path) { m_failures.append(systemFailure(path)); }

    QStringList m_failures;
};

} // namespace

QStringList tightenHomeRights(const QString& home) {
    Tightener tightener;
    const FolderHandle folder(
        ::open(QFile::encodeName(home).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (folder.isOpen()) {
        tightener.tightenFolder(folder, home);
        return tightener.failures();
    }
    return {systemFailure(home)};
}

} // namespace nelmo
