// Store pruning as the controller runs it: the owners come from the state container, the deletions
// go to the core.

#include "storage/app_path.h"
#include "support/controller_world.h"
#include "support/fake_profiles_access.h"
#include "support/temp_home.h"
#include "support/wait.h"

#include <QDir>
#include <QFile>
#include <QTest>

using namespace nelmo;

namespace {

QString homeFile(const QString& relative) {
    return QDir(AppPath::instance().homeDirPath()).filePath(relative);
}

// Makes an empty file along with its missing parent folders; the file closes when it goes out of
// scope.
void touch(const QString& relative) {
    const QString path = homeFile(relative);
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    file.open(QIODevice::WriteOnly);
}

Profile profile(qint64 id) {
    Profile p;
    p.id = id;
    return p;
}

Script script(qint64 id) {
    Script s;
    s.id = id;
    return s;
}

} // namespace

class TestBackupControllerExt : public QObject {
    Q_OBJECT

    test::TempHome m_home;
    // Declared before the world, which holds a pointer to it, so that it is destroyed after it.
    test::FakeProfilesAccess m_stored;
    std::optional<test::ControllerWorld> m_world;

    // The paths the core was asked to delete, in order.
    QStringList deletedPaths() const {
        QStringList paths;
        for (const test::SentAction& action : m_world->link.sent) {
            if (action.method == ActionMethod::deleteFile) {
                paths.append(fromJson<QString>(action.data));
            }
        }
        return paths;
    }

private Q_SLOTS:
    // The home folder is shared by the tests, so files left by an earlier one would show up as
    // further deletions. Removing a folder that does not exist also succeeds.
    void init() {
        for (const char* folder : {"profiles", "scripts"}) {
            QVERIFY(QDir(homeFile(QString::fromLatin1(folder))).removeRecursively());
        }
        m_stored = test::FakeProfilesAccess();
        m_world.emplace(ControllerState{.profiles = &m_stored});
    }
    void cleanup() { m_world.reset(); }

    void theCoreDeletesWhatNoStoredProfileOrScriptOwns() {
        m_stored.profileList = {profile(1), profile(2)};
        m_stored.scriptList = {script(7)};
        // Profile 1 owns 1.yaml, profile 2 owns its provider folder and script 7 owns 7.js. That
        // leaves 3.yaml and 8.js without an owner.
        for (const char* file : {"profiles/1.yaml", "profiles/3.yaml", "profiles/providers/2/a.yaml",
                                 "scripts/7.js", "scripts/8.js"}) {
            touch(QString::fromLatin1(file));
        }
        // An empty reply stands for success; any text is taken as the core's complaint, as the
        // next test shows.
        m_world->link.reply(ActionMethod::deleteFile, json::value(""));
        test::await(m_world->controller.shakingStore());
        // The order counts too: profiles are pruned before scripts. The paths sent are absolute.
        QCOMPARE(deletedPaths(), (QStringList{homeFile("profiles/3.yaml"), homeFile("scripts/8.js")}));
    }

    void theCoresComplaintFailsPruning() {
        // No script is stored after init, so this file is up for deletion and the core does get
        // asked.
        touch(QStringLiteral("scripts/8.js"));
        m_world->link.reply(ActionMethod::deleteFile, json::value("denied"));
        // Caught by hand rather than with a macro because the message matters: it must be the
        // core's own text.
        try {
            test::await(m_world->controller.shakingStore());
            QFAIL("the core's complaint must fail pruning");
        } catch (const std::runtime_error& error) {
            QCOMPARE(QString::fromUtf8(error.what()), QStringLiteral("denied"));
        }
    }
};

QTEST_GUILESS_MAIN(TestBackupControllerExt)
#include "tst_backup_controller_ext.moc"
