// Switching TUN on without rights, as the running application does it: the window shows the password
// prompt (offscreen, the kit's input dialog through the feedback host), and what the user types reaches
// sudo on its standard input only.

#include "app/administrator_password_prompt.h"
#include "l10n/app_localizations.h"
#include "l10n/locale_resolver.h"
#include "support/fake_sudo.h"
#include "support/fake_system_host.h"
#include "support/feedback_window.h"
#include "support/log_capture.h"
#include "support/quick_items.h"
#include "support/wait.h"

#include <QFileInfo>
#include <QPointer>
#include <QTest>
#include <unistd.h>

using namespace nelmo;

namespace {

constexpr auto kAdminPassword = "p \"w' $(x)";

// The rights grant of the core asking through the window's prompt, with `sudo` played by a fake that
// knows the password; the notices it shows are kept.
struct PromptedGrant {
    test::FakeSudo sudo{kAdminPassword};
    test::FakeWindow window;
    AdministratorPasswordPrompt prompt{window};
    ProcessCommandRunner runner;
    QStringList notices;
    CoreRightsGrant grant{sudo.corePath(), prompt, runner,
                          [this](const QString& text) { notices.append(text); }};
};

} // namespace

class TestAdministratorPassword : public QObject {
    Q_OBJECT

    std::unique_ptr<test::FeedbackWindow> m_view;

private Q_SLOTS:
    void initTestCase() {
        if (::geteuid() != 0) {
            QSKIP("changing a file's owner to root needs root");
        }
        AppLocalizations::load(resolveApplicationLocale(QStringLiteral("en")));
        m_view = std::make_unique<test::FeedbackWindow>();
        QVERIFY2(m_view->isShown(), qPrintable(m_view->errors()));
    }
    void cleanupTestCase() { m_view.reset(); }

    void typedPasswordReachesSudoOnItsInputOnly_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<AuthorizeCode>("code");
        QTest::addColumn<QStringList>("sudoCalls");
        QTest::newRow("accepted") << QString(kAdminPassword) << AuthorizeCode::success
                                  << QStringList{"chown", "chmod"};
        QTest::newRow("refused") << QStringLiteral("wrong") << AuthorizeCode::error << QStringList{"chown"};
    }
    void typedPasswordReachesSudoOnItsInputOnly() {
        QFETCH(QString, typed);
        QFETCH(AuthorizeCode, code);
        QFETCH(QStringList, sudoCalls);
        test::LogCapture log;
        PromptedGrant granting;
        auto& [sudo, window, prompt, runner, notices, grant] = granting;

        auto authorizing = grant.authorizeCore();
        QQuickItem* dialog = m_view->openDialog();
        QVERIFY(dialog);
        QCOMPARE(window.shows, 1);
        QCOMPARE(dialog->property("title").toString(),
                 AppLocalizations::current().pleaseInputAdminPassword());
        QVERIFY(dialog->property("obscureText").toBool());
        // The prompt names the file that is to run as root.
        QCOMPARE(dialog->property("message").toString(), AppLocalizations::current().adminPasswordGrantsCore(
                                                             QFileInfo(sudo.corePath()).canonicalFilePath()));
        const QPointer<QQuickItem> editor = test::itemOfClass(dialog, "QQuickTextInput");
        QVERIFY(editor);
        QVERIFY(test::waitUntil([&] { return editor->hasActiveFocus(); }));
        for (const QChar character : typed) {
            QTest::keyClick(m_view->window(), character.toLatin1());
        }
        QTest::keyClick(m_view->window(), Qt::Key_Return);

        QCOMPARE(test::await(std::move(authorizing)), code);
        // The field lets go of the password once the dialog has answered, while it is still closing.
        QVERIFY(!editor || editor->property("text").toString().isEmpty());
        QCOMPARE(hasCoreRights(sudo.corePath()), code == AuthorizeCode::success);
        QStringList commands;
        for (const QByteArray& line : sudo.argv().split('\n')) {
            if (line == "chown" || line == "chmod") {
                commands.append(QString::fromLatin1(line));
            }
        }
        QCOMPARE(commands, sudoCalls);
        QCOMPARE(notices.size(), code == AuthorizeCode::success ? 0 : 1);
        QVERIFY(!log.lines().join(u'\n').contains(typed));
        QVERIFY(!notices.join(u'\n').contains(typed));
    }

    void dismissedPromptRunsNoSudo() {
        PromptedGrant granting;
        auto& [sudo, window, prompt, runner, notices, grant] = granting;

        auto authorizing = grant.authorizeCore();
        QVERIFY(m_view->openDialog());
        // A click beside the dialog dismisses it.
        QTest::mouseClick(m_view->window(), Qt::LeftButton, {}, QPoint(5, 5));
        QCOMPARE(test::await(std::move(authorizing)), AuthorizeCode::error);
        QVERIFY(sudo.argv().isEmpty());
        QCOMPARE(notices.size(), 1);
    }
};

QTEST_MAIN(TestAdministratorPassword)
#include "tst_administrator_password.moc"
