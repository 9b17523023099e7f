// Store pruning as the controller runs it: the owners come from the state container, the deletions
// go to the core.

#include "controller/app_controller.h"
#include "core/controller/core_controller.h"
#include "storage/app_path.h"
#include "support/fake_state_access.h"
#include "support/scripted_core_link.h"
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
    std::unique_ptr<test::ScriptedCoreLink> m_link;
    std::unique_ptr<CoreController> m_core;
    std::unique_ptr<AppController> m_controller;
    test::FakeStateAccess m_state;

    // The paths the core was asked to delete, in order.
    QStringList deletedPaths() const {
        QStringList paths;
        for (const test::SentAction& action : m_link->sent) {
            if (action.method == ActionMethod::deleteFile) {
                paths.append(fromJson<QString>(action.data));
            }
        }
        return paths;
    }

private Q_SLOTS:
    void init() {
        for (const char* folder : {"profiles", "scripts"}) {
            QVERIFY(QDir(homeFile(QString::fromLatin1(folder))).removeRecursively());
        }
        m_link = std::make_unique<test::ScriptedCoreLink>();
        m_core = std::make_unique<CoreController>(*m_link);
        m_controller = std::make_unique<AppController>(*m_core);
        m_state = test::FakeStateAccess();
        test::await(m_controller->attach(nullptr, m_state));
    }
    void cleanup() {
        m_controller.reset();
        m_core.reset();
        m_link.reset();
    }

    void theCoreDeletesWhatNoStoredProfileOrScriptOwns() {
        m_state.profileList = {profile(1), profile(2)};
        m_state.scriptList = {script(7)};
        for (const char* file : {"profiles/1.yaml", "profiles/3.yaml", "profiles/providers/2/a.yaml",
                                 "scripts/7.js", "scripts/8.js"}) {
            touch(QString::fromLatin1(file));
        }
        m_link->reply(ActionMethod::deleteFile, json::value(""));
        test::await(m_controller->shakingStore());
        QCOMPARE(deletedPaths(), (QStringList{homeFile("profiles/3.yaml"), homeFile("scripts/8.js")}));
    }

    void theCoresComplaintFailsPruning() {
        touch(QStringLiteral("scripts/8.js"));
        m_link->reply(ActionMethod::deleteFile, json::value("denied"));
        try {
            test::await(m_controller->shakingStore());
            QFAIL("the core's complaint must fail pruning");
        } catch (const std::runtime_error& error) {
            QCOMPARE(QString::fromUtf8(error.what()), QStringLiteral("denied"));
        }
    }
};

QTEST_GUILESS_MAIN(TestBackupControllerExt)
#include "tst_backup_controller_ext.moc"
