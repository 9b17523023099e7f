/*
 * Puts a file through the grant of root's ownership and the set-user-ID bit, with a fake sudo in
 * place of the real one, and checks both the outcome and what happened to the file. A test sets
 * the prompt's answer, calls SudoWorld::authorize, then reads the returned code, the recorded sudo
 * arguments, the notices and the file's mode. Refusals are checked to come before the password is
 * asked for, so the prompt's counter matters as much as the code. Changing owners needs root, so
 * without it the whole class is skipped.
 */
#include "desktop/core_rights.h"
#include "l10n/app_localizations.h"
#include "support/fake_sudo.h"
#include "support/log_capture.h"
#include "support/wait.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>
#include <sys/stat.h>
#include <unistd.h>

using namespace nelmo;

namespace {

// An unset answer stands for a dismissed prompt. The counter goes up either way, which tells a
// dismissed prompt from one that was not shown.
class FakePasswordPrompt final : public PasswordPrompt {
public:
    std::optional<QString> answer;
    int asked = 0;
    QString elevatedFile;
    QCoro::Task<std::optional<QString>> askAdministratorPassword(const QString& file) override {
        ++asked;
        elevatedFile = file;
        co_return answer;
    }
};

QString writeFile(const QString& path, const QByteArray& data, QFile::Permissions permissions) {
    QFile file(path);
    if (file.open(QIODevice::WriteOnly)) {
        file.write(data);
        // Permissions come after the write, through the open file, so a mode without write access,
        // such as ReadOwner alone, does not stop the data from being written.
        file.setPermissions(permissions);
    }
    return path;
}

// The fake sudo first on PATH, and a prompt that answers as set.
struct SudoWorld {
    // The password holds a double quote, an apostrophe, a space and a command substitution, so
    // passing it through a shell or quoting it wrongly would change it and the fake sudo would
    // refuse it.
    test::FakeSudo sudo{"p \"w' $(x)"};
    // Initialised from sudo, so it has to be declared after it.
    QString core = sudo.corePath();
    FakePasswordPrompt prompt;
    ProcessCommandRunner runner;
    QStringList notices;

    AuthorizeCode authorize() { return authorize(core); }
    AuthorizeCode authorize(const QString& path) {
        // Each call gets a new grant. It borrows the prompt and the runner, which is fine because
        // the await below finishes before the grant goes out of scope.
        CoreRightsGrant grant(path, prompt, runner, [this](const QString& text) { notices.append(text); });
        return test::await(grant.authorizeCore());
    }
    QByteArray argv() const { return sudo.argv(); }
};

} // namespace

class TestCoreRights : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() {
        // A skip in initTestCase skips the test functions too, not just this step.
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
        // Nobody outside the group may run this core, yet it has its rights: 4750 is the mode the
        // grant itself sets.
        QTest::newRow("root 4750") << uid_t(0) << 04750 << true;
        QTest::newRow("root 0755") << uid_t(0) << 0755 << false;
        // The set-group-ID bit 2000 gives a group's rights, not root's, so it is no substitute for
        // 4000.
        QTest::newRow("root set-gid only 2775") << uid_t(0) << 02775 << false;
        // In 4644 the set-user-ID bit is there but no execute bit, so the file could not run as
        // root.
        QTest::newRow("root set-uid not executable") << uid_t(0) << 04644 << false;
        // Here the bit would hand over the rights of user 65534, not root's.
        QTest::newRow("nobody 4755") << uid_t(65534) << 04755 << false;
    }
    void rightsComeFromTheOwnerAndItsSetUidBit() {
        QFETCH(uid_t, owner);
        QFETCH(int, mode);
        QFETCH(bool, rights);
        QTemporaryDir dir;
        const QString core = writeFile(dir.filePath("NelmoCore"), "#!/bin/sh\n", QFile::ReadOwner);
        // The owner goes first, because on Linux changing the owner of an executable clears its
        // set-user-ID and set-group-ID bits; the other order would wipe the mode under test.
        QCOMPARE(::chown(QFile::encodeName(core).constData(), owner, 0), 0);
        QCOMPARE(::chmod(QFile::encodeName(core).constData(), mode_t(mode)), 0);
        QCOMPARE(hasCoreRights(core), rights);
        // A file that does not exist simply has no rights; asking about it is not an error.
        QVERIFY(!hasCoreRights(dir.filePath("missing")));
    }

    void coreWithRightsNeedsNoPassword() {
        SudoWorld world;
        // The test runs as root and so owns the core already; the set-user-ID bit is all that was
        // lacking.
        QCOMPARE(::chmod(QFile::encodeName(world.core).constData(), 04755), 0);
        // The code is none and not success, since nothing had to be changed.
        QCOMPARE(world.authorize(), AuthorizeCode::none);
        QCOMPARE(world.prompt.asked, 0);
    }

    void dismissedPromptRunsNothing() {
        SudoWorld world;
        // The answer was left unset, so the prompt is shown once and gives no password.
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
        // The prompt names the file by its canonical path, with links in the folders above it
        // resolved.
        QCOMPARE(world.prompt.elevatedFile, QFileInfo(world.core).canonicalFilePath());
        const QByteArray core = QFile::encodeName(world.core);
        // One argument per line, from two sudo calls. The change of owner has to come first, as it
        // would clear a set-user-ID bit set before it.
        QCOMPARE(world.argv(), "chown\nroot:" + primaryGroupName().toUtf8() + '\n' + core +
                                   "\nchmod\n4750\n" + core + '\n');
        struct stat status {};
        QCOMPARE(::stat(core.constData(), &status), 0);
        QCOMPARE(status.st_uid, uid_t(0));
        QCOMPARE(status.st_gid, ::getgid());
        // The mask 07777 drops the file type bits of st_mode and leaves 4750: others get no access
        // at all.
        QCOMPARE(status.st_mode & 07777, mode_t(04750));
        QVERIFY(hasCoreRights(world.core));
        // Looks for a part of the password without quotes in it, so it would be found even if the
        // log had escaped the quotes.
        QVERIFY(!log.lines().join('\n').contains("$(x)"));
    }

    // A link would hand the rights to whatever it points at.
    void linkIsRefusedBeforeAnyPassword() {
        SudoWorld world;
        QTemporaryDir elsewhere;
        const QString scratch = writeFile(elsewhere.filePath("scratch"), "#!/bin/sh\n",
                                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        // The link lies in the core's own folder, so the folder gives no reason to refuse it; that
        // leaves the link itself.
        const QString link = QFileInfo(world.core).absoluteDir().filePath("Linked");
        QVERIFY(QFile::link(scratch, link));
        // The right password is ready, so only the refusal can keep the rights from being granted.
        world.prompt.answer = QStringLiteral("p \"w' $(x)");

        QCOMPARE(world.authorize(link), AuthorizeCode::error);
        QCOMPARE(world.prompt.asked, 0);
        QVERIFY(world.argv().isEmpty());
        struct stat status {};
        QCOMPARE(::stat(QFile::encodeName(scratch).constData(), &status), 0);
        // stat follows links, and this is the target itself: still 0700 as written, with no
        // set-user-ID bit added.
        QCOMPARE(status.st_mode & 07777, mode_t(0700));
        QCOMPARE(world.notices.size(), 1);
        QVERIFY(world.notices.first().contains(link));
    }

    // A set-user-ID file in a folder someone else can change could be swapped; the grant refuses and
    // says how to install the core instead.
    void coreInAFolderOthersCanChangeIsNeverSetUid_data() {
        QTest::addColumn<uid_t>("folderOwner");
        QTest::addColumn<int>("folderMode");
        QTest::newRow("a user's folder") << uid_t(65534) << 0755;
        QTest::newRow("root's folder anyone may write") << uid_t(0) << 0777;
        // Write access for the group is enough to refuse, even with root as the owner: 0775
        // differs from a harmless 0755 only in that bit.
        QTest::newRow("root's folder its group may write") << uid_t(0) << 0775;
    }
    void coreInAFolderOthersCanChangeIsNeverSetUid() {
        QFETCH(uid_t, folderOwner);
        QFETCH(int, folderMode);
        SudoWorld world;
        QTemporaryDir parent;
        const QString folder = parent.filePath("unpacked");
        QVERIFY(QDir().mkpath(folder + "/bin"));
        const QByteArray folderName = QFile::encodeName(folder);
        QCOMPARE(::chown(folderName.constData(), folderOwner, 0), 0);
        QCOMPARE(::chmod(folderName.constData(), mode_t(folderMode)), 0);
        // The nearest folder is root's; one further up is not.
        const QString planted = writeFile(folder + "/bin/NelmoCore", "#!/bin/sh\n",
                                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        world.prompt.answer = QStringLiteral("p \"w' $(x)");

        QCOMPARE(world.authorize(planted), AuthorizeCode::error);
        QCOMPARE(world.prompt.asked, 0);
        QVERIFY(world.argv().isEmpty());
        QVERIFY(!hasCoreRights(planted));
        // The notice has to name the refused path and be the only one shown.
        QCOMPARE(world.notices, QStringList{AppLocalizations::current().tunCoreNeedsInstall(planted)});
    }

    void wrongPasswordKeepsTheCoreAsItWas() {
        SudoWorld world;
        world.prompt.answer = QStringLiteral("wrong");
        QCOMPARE(world.authorize(), AuthorizeCode::error);
        // The set-user-ID step is not tried after a refused change of owner.
        QCOMPARE(world.argv(),
                 "chown\nroot:" + primaryGroupName().toUtf8() + '\n' + QFile::encodeName(world.core) + '\n');
        // The mode is checked as well as the code: a refused password must leave no rights behind.
        QVERIFY(!hasCoreRights(world.core));
        QCOMPARE(world.notices, QStringList{AppLocalizations::current().tunAdminPasswordRefused()});
    }
};

QTEST_GUILESS_MAIN(TestCoreRights)
#include "tst_core_rights.moc"
