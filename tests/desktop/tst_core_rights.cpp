#include "desktop/core_rights.h"
#include "l10n/app_localizations.h"
#include "support/fake_sudo.h"
#include "support/log_capture.h"
#include "support/wait.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <sys/stat.h>
#include <unistd.h>

using namespace nelmo;

namespace {

class FakePasswordPrompt final : public PasswordPrompt {
public:
    std::optional<QString> answer;
    int asked = 0;
    QCoro::Task<std::optional<QString>> askAdministratorPassword() override {
        ++asked;
        co_return answer;
    }
};

QString writeFile(const QString& path, const QByteArray& data, QFile::Permissions permissions) {
    QFile file(path);
    if (file.open(QIODevice::WriteOnly)) {
        file.write(data);
        file.setPermissions(permissions);
    }
    return path;
}

// The fake sudo first on PATH, and a prompt that answers as set.
struct SudoWorld {
    test::FakeSudo sudo{"p \"w' $(x)"};
    QString core = sudo.corePath();
    FakePasswordPrompt prompt;
    ProcessCommandRunner runner;
    QStringList notices;

    AuthorizeCode authorize() {
        CoreRightsGrant grant(core, prompt, runner, [this](const QString& text) { notices.append(text); });
        return test::await(grant.authorizeCore());
    }
    QByteArray argv() const { return sudo.argv(); }
};

} // namespace

class TestCoreRights : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() {
        if (::geteuid() != 0) {
            QSKIP("changing a file's owner to root needs root");
        }
        // The notices in the user's language, not in the English of the code.
        AppLocalizations::load(LocaleId::of(QStringLiteral("ru")));
    }
    void cleanupTestCase() { AppLocalizations::load(LocaleId::of(QStringLiteral("en"))); }

    void rightsComeFromTheOwnerAndItsSetUidBit_data() {
        QTest::addColumn<uid_t>("owner");
        QTest::addColumn<int>("mode");
        QTest::addColumn<bool>("rights");
        QTest::newRow("root 4755") << uid_t(0) << 04755 << true;
        QTest::newRow("root 4750") << uid_t(0) << 04750 << true;
        QTest::newRow("root 0755") << uid_t(0) << 0755 << false;
        QTest::newRow("root set-gid only 2775") << uid_t(0) << 02775 << false;
        QTest::newRow("root set-uid not executable") << uid_t(0) << 04644 << false;
        QTest::newRow("nobody 4755") << uid_t(65534) << 04755 << false;
    }
    void rightsComeFromTheOwnerAndItsSetUidBit() {
        QFETCH(uid_t, owner);
        QFETCH(int, mode);
        QFETCH(bool, rights);
        QTemporaryDir dir;
        const QString core = writeFile(dir.filePath("NelmoCore"), "#!/bin/sh\n", QFile::ReadOwner);
        QCOMPARE(::chown(QFile::encodeName(core).constData(), owner, 0), 0);
        QCOMPARE(::chmod(QFile::encodeName(core).constData(), mode_t(mode)), 0);
        QCOMPARE(hasCoreRights(core), rights);
        QVERIFY(!hasCoreRights(dir.filePath("missing")));
    }

    void coreWithRightsNeedsNoPassword() {
        SudoWorld world;
        QCOMPARE(::chmod(QFile::encodeName(world.core).constData(), 04755), 0);
        QCOMPARE(world.authorize(), AuthorizeCode::none);
        QCOMPARE(world.prompt.asked, 0);
    }

    void dismissedPromptRunsNothing() {
        SudoWorld world;
        QCOMPARE(world.authorize(), AuthorizeCode::error);
        QCOMPARE(world.prompt.asked, 1);
        QVERIFY(world.argv().isEmpty());
        QCOMPARE(world.notices, QStringList{AppLocalizations::current().tunNoAdminPassword()});
    }

    void passwordOnStandardInputGrantsRootAndGroupOnly() {
        test::LogCapture log;
        SudoWorld world;
        world.prompt.answer = QStringLiteral("p \"w' $(x)");
        QCOMPARE(world.authorize(), AuthorizeCode::success);
        const QByteArray core = QFile::encodeName(world.core);
        QCOMPARE(world.argv(), "chown\nroot:" + primaryGroupName().toUtf8() + '\n' + core +
                                   "\nchmod\n4750\n" + core + '\n');
        struct stat status {};
        QCOMPARE(::stat(core.constData(), &status), 0);
        QCOMPARE(status.st_uid, uid_t(0));
        QCOMPARE(status.st_gid, ::getgid());
        QCOMPARE(status.st_mode & 07777, mode_t(04750));
        QVERIFY(hasCoreRights(world.core));
        QVERIFY(!log.lines().join('\n').contains("$(x)"));
    }

    void wrongPasswordKeepsTheCoreAsItWas() {
        SudoWorld world;
        world.prompt.answer = QStringLiteral("wrong");
        QCOMPARE(world.authorize(), AuthorizeCode::error);
        // The set-user-ID step is not tried after a refused change of owner.
        QCOMPARE(world.argv(),
                 "chown\nroot:" + primaryGroupName().toUtf8() + '\n' + QFile::encodeName(world.core) + '\n');
        QVERIFY(!hasCoreRights(world.core));
        QCOMPARE(world.notices, QStringList{AppLocalizations::current().tunAdminPasswordRefused()});
    }
};

QTEST_GUILESS_MAIN(TestCoreRights)
#include "tst_core_rights.moc"
