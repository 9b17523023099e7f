/*
 * Exercises writing, copying and deleting on real files, with a temporary directory for each test.
 * Writes must replace the target as a whole, create missing folders, leave no helper file behind
 * and report failure as FileError with the system's reason. A full disk is imitated by lowering
 * the process's file size limit for a moment. Deletion is checked for missing paths, folders with
 * content and links.
 */
#include "storage/file_ext.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <optional>
#include <sys/resource.h>

using namespace nelmo;

namespace {

// A file that cannot be opened reads as empty. The contents compared in these tests are not empty,
// so a missing file still fails the comparison.
QByteArray readAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Holds the files this process writes to `bytes` while it lives. A write past it takes what fits and the
// next one fails ("File too large"), the way a disk that fills up takes what fits and then fails ("No
// space left on device").
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &m_saved);
        // The default action of SIGXFSZ ends the process. Ignoring it before the limit is set
        // makes the write fail with EFBIG instead.
        m_savedHandler = std::signal(SIGXFSZ, SIG_IGN);
        // Only the soft limit is lowered. A process without privileges could not raise a lowered
        // hard limit again, and the destructor would be unable to restore it.
        const rlimit limit{bytes, m_saved.rlim_max};
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit() {
        // Undone in reverse order: the limit is lifted before the signal gets its old handler
        // back, so no write in between can end the process.
        setrlimit(RLIMIT_FSIZE, &m_saved);
        std::signal(SIGXFSZ, m_savedHandler);
    }
    // A copy would restore the saved limit and handler a second time, possibly while the other
    // object still needs its own.
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit m_saved{};
    void (*m_savedHandler)(int) = nullptr;
};

} // namespace

class TestFileExt : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void writeCreatesMissingFolders() {
        QTemporaryDir root;
        const QString path = root.filePath(QStringLiteral("a/b/c.txt"));
        FileExt::safeWriteAsString(path, QStringLiteral("héllo"));
        QCOMPARE(readAll(path), QStringLiteral("héllo").toUtf8());
    }

    void writeReplacesContentAndLeavesNoTemporaryFile() {
        QTemporaryDir root;
        const QString path = root.filePath(QStringLiteral("config.yaml"));
        FileExt::safeWriteAsString(path, QStringLiteral("a much longer first content"));
        // The second content is shorter on purpose: 5 bytes written over 27 without truncating
        // would leave the old tail behind.
        FileExt::safeWriteAsBytes(path, QByteArray("short"));
        QCOMPARE(readAll(path), QByteArray("short"));
        // Hidden is included so that a leftover helper file with a leading dot would show up.
        QCOMPARE(QDir(root.path()).entryList(QDir::Files | QDir::Hidden),
                 QStringList{QStringLiteral("config.yaml")});
    }

    // The new content replaces the file as a whole: a reader that opened the old file still sees all of the
    // old content, never a truncated or half-written one, and the file keeps its access rights.
    void writeReplacesTheFileAtomically() {
        QTemporaryDir root;
        const QString path = root.filePath(QStringLiteral("scripts/1.js"));
        FileExt::safeWriteAsString(path, QStringLiteral("old content"));
        // Set to 0600 because the replacement is a new file, which would get default rights unless
        // they are carried over.
        QVERIFY(QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner));
        QFile reader(path);
        QVERIFY(reader.open(QIODevice::ReadOnly));
        FileExt::safeWriteAsString(path, QStringLiteral("new"));
        // The reader was opened before the second write but reads after it. It still sees the old
        // file, which would not hold if the content were overwritten in place.
        QCOMPARE(reader.readAll(), QByteArray("old content"));
        QCOMPARE(readAll(path), QByteArray("new"));
        QCOMPARE(QFile::permissions(path) & ~(QFile::ReadUser | QFile::WriteUser | QFile::ExeUser),
                 QFile::ReadOwner | QFile::WriteOwner);
    }

    void writeThatRunsOutOfRoomKeepsTheFileAndSaysWhy_data() {
        QTest::addColumn<int>("room");
        // The write below is 65536 bytes. With 4096 the first part fits and a later write fails;
        // with 0 the very first one fails.
        QTest::newRow("room for a part") << 4096;
        QTest::newRow("no room") << 0;
    }
    void writeThatRunsOutOfRoomKeepsTheFileAndSaysWhy() {
        QFETCH(int, room);
        QTemporaryDir root;
        const QString path = root.filePath(QStringLiteral("config.yaml"));
        FileExt::safeWriteAsString(path, QStringLiteral("old content"));
        std::optional<QString> failure;
        {
            // The limit applies to the whole process, test output included, so it is confined to
            // this block and lifted before the checks run.
            const FileSizeLimit limit(room);
            try {
                FileExt::safeWriteAsBytes(path, QByteArray(64 * 1024, 'x'));
            } catch (const FileError& error) {
                failure = QString::fromUtf8(error.what());
            }
        }
        QVERIFY2(failure, "a write cut short must fail");
        // The message names the requested path, not a helper file, and the reason must still be
        // that of the failed write, not of some later cleanup call. strerror keeps the comparison
        // independent of the locale.
        QCOMPARE(*failure,
                 QStringLiteral("Cannot write %1: %2").arg(path, QString::fromLocal8Bit(strerror(EFBIG))));
        QCOMPARE(readAll(path), QByteArray("old content"));
        QCOMPARE(QDir(root.path()).entryList(QDir::Files | QDir::Hidden),
                 QStringList{QStringLiteral("config.yaml")});
    }

    void writeBelowAFileFails() {
        QTemporaryDir root;
        const QString file = root.filePath(QStringLiteral("plain"));
        FileExt::safeWriteAsString(file, QStringLiteral("x"));
        // "plain" is a file, so the folder needed for "plain/inner" cannot be created.
        QVERIFY_THROWS_EXCEPTION(FileError, FileExt::safeWriteAsString(file + QStringLiteral("/inner"), {}));
    }

    void copy() {
        QTemporaryDir root;
        const QString source = root.filePath(QStringLiteral("old.yaml"));
        const QString destination = root.filePath(QStringLiteral("profiles/new.yaml"));
        // A missing source is not an error, and no empty destination may appear.
        FileExt::safeCopy(source, destination);
        QVERIFY2(!QFile::exists(destination), "a missing source copies nothing");
        FileExt::safeWriteAsString(source, QStringLiteral("proxies: []"));
        FileExt::safeWriteAsString(destination, QStringLiteral("stale"));
        // The destination exists by now and must be replaced; QFile::copy alone refuses to
        // overwrite.
        FileExt::safeCopy(source, destination);
        QCOMPARE(readAll(destination), QByteArray("proxies: []"));
    }

    void deleteMissingIsNoError() {
        QTemporaryDir root;
        FileSystemEntityExt::safeDelete(root.filePath(QStringLiteral("missing")));
        FileSystemEntityExt::safeDelete(root.filePath(QStringLiteral("missing")), true);
    }

    void deleteDirectory() {
        QTemporaryDir root;
        const QString dir = root.filePath(QStringLiteral("providers"));
        FileExt::safeWriteAsString(dir + QStringLiteral("/1/a.yaml"), QStringLiteral("x"));
        // Without the second argument a folder with content is refused and stays complete; with
        // true the whole tree goes.
        QVERIFY_THROWS_EXCEPTION(FileError, FileSystemEntityExt::safeDelete(dir));
        QVERIFY(QFile::exists(dir + QStringLiteral("/1/a.yaml")));
        FileSystemEntityExt::safeDelete(dir, true);
        QVERIFY(!QFile::exists(dir));
    }

    // A link is removed itself; what it points to stays.
    void deleteLink() {
        QTemporaryDir root;
        const QString target = root.filePath(QStringLiteral("target"));
        const QString link = root.filePath(QStringLiteral("link"));
        FileExt::safeWriteAsString(target, QStringLiteral("x"));
        QVERIFY(QFile::link(target, link));
        FileSystemEntityExt::safeDelete(link, true);
        // isSymLink asks about the link itself, whereas QFile::exists follows it and would also be
        // false for a link left dangling.
        QVERIFY(!QFileInfo(link).isSymLink());
        QVERIFY(QFile::exists(target));
    }
};

QTEST_GUILESS_MAIN(TestFileExt)
#include "tst_file_ext.moc"
