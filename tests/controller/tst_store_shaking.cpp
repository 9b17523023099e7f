/*
 * Checks the search for files that no stored profile or script owns, and their removal.
 * shakingProfileTask lists the orphans for the given profile and script ids; shakingStore hands
 * each of them to a delete callback and throws the text the callback returns, where an empty
 * string means success. The tests run on real files in a temporary home that is emptied before
 * each one.
 */
#include "controller/store_shaking.h"
#include "storage/app_path.h"
#include "support/wait.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace nelmo;

namespace {

// Creates the parent folders first, since opening a file for writing does not create them.
void touch(const QString& path) {
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    file.open(QIODevice::WriteOnly);
}

} // namespace

class TestStoreShaking : public QObject {
    Q_OBJECT

    QTemporaryDir m_home;
    std::unique_ptr<AppPath> m_paths;

    QString at(const QString& relative) const { return m_home.filePath(relative); }

private Q_SLOTS:
    void init() {
        // removeRecursively() deletes the home folder itself too, so it has to be made again.
        QVERIFY(QDir(m_home.path()).removeRecursively() && QDir().mkpath(m_home.path()));
        m_paths = std::make_unique<AppPath>(AppDirs{.home = m_home.path(), .temp = m_home.path()});
    }

    void orphansAreCollectedFolderByFolder() {
        for (const char* file : {"profiles/1.yaml", "profiles/2.backup", "profiles/3.yaml",
                                 "profiles/notes.txt", "profiles/providers/3/proxies/a",
                                 "profiles/providers/9.yaml", "scripts/7.js", "scripts/8.js"}) {
            touch(at(QString::fromLatin1(file)));
        }
        QVERIFY(QFile::link(at("profiles/1.yaml"), at("profiles/5.yaml"))); // links are not followed
        // Profiles 1 and 2 and script 7 are kept. The nested providers/3/proxies/a is not listed
        // although profile 3 is gone.
        const QStringList orphans = test::await(shakingProfileTask(*m_paths, {1, 2}, {7}));
        QCOMPARE(orphans, (QStringList{at("profiles/3.yaml"), at("profiles/notes.txt"),
                                       at("profiles/providers/9.yaml"), at("scripts/8.js")}));
    }

    void missingFoldersYieldNothing() {
        // This creates the profiles folder alone; providers and scripts do not exist.
        touch(at("profiles/4.yaml"));
        QCOMPARE(test::await(shakingProfileTask(*m_paths, {}, {})), QStringList{at("profiles/4.yaml")});
    }

    void coreDeletesEveryOrphanAndItsComplaintFails() {
        touch(at("profiles/3.yaml"));
        touch(at("scripts/8.js"));
        QStringList asked;
        auto deleteFile = [&](QString path) -> QCoro::Task<QString> {
            asked.append(path);
            co_return path.endsWith(QStringLiteral("8.js")) ? QStringLiteral("denied") : QString();
        };
        try {
            test::await(shakingStore(*m_paths, {}, {}, deleteFile));
            QFAIL("the core's complaint must fail pruning");
        } catch (const std::runtime_error& error) {
            QCOMPARE(QString::fromUtf8(error.what()), QStringLiteral("denied"));
        }
        // The profile's file was asked for before the script's, and the refusal came with the last
        // one.
        QCOMPARE(asked, (QStringList{at("profiles/3.yaml"), at("scripts/8.js")}));
    }

    void nothingToPruneAsksNothing() {
        touch(at("profiles/1.yaml"));
        bool asked = false;
        test::await(shakingStore(*m_paths, {1}, {}, [&](QString) -> QCoro::Task<QString> {
            asked = true;
            co_return QString();
        }));
        QVERIFY(!asked);
    }
};

QTEST_GUILESS_MAIN(TestStoreShaking)
#include "tst_store_shaking.moc"
