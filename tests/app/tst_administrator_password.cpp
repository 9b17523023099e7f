// Switching TUN on without rights, as the running application does it: the window shows the password
// prompt (offscreen, the kit's input dialog through the feedback host), and what the user types reaches
// sudo on its standard input only.

#include "app/administrator_password_prompt.h"
#include "l10n/app_localizations.h"
#include "l10n/locale_resolver.h"
#include "l10n/localization.h"
#include "support/fake_sudo.h"
#include "support/fake_system_host.h"
#include "support/log_capture.h"
#include "support/wait.h"

#include <QQmlApplicationEngine>
#include <QQmlComponent>
#include <QQuickItem>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QTest>
#include <unistd.h>

void qml_register_types_Nelmo();

using namespace nelmo;

namespace {

constexpr auto kPromptWindow = R"(
import QtQuick
import QtQuick.Controls
import Nelmo

ApplicationWindow {
    width: 800
    height: 600
    visible: true

    Item {
        id: page
        anchors.fill: parent
    }
    OverlayHost {
        objectName: "overlays"
        anchors.fill: parent
        backdrop: page
    }
    FeedbackHost {}
}
)";

constexpr auto kAdminPassword = "p \"w' $(x)";

// The first visible text input under `item`.
QQuickItem* textInputUnder(QQuickItem* item) {
    if (item->isVisible() && item->inherits("QQuickTextInput")) {
        return item;
    }
    for (QQuickItem* child : item->childItems()) {
        if (QQuickItem* found = textInputUnder(child)) {
            return found;
        }
    }
    return nullptr;
}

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

    QQmlApplicationEngine m_engine;
    std::unique_ptr<QObject> m_windowObject;
    QQuickWindow* m_window = nullptr;
    QObject* m_overlays = nullptr;

    // The dialog of the route on top, once it is fully open.
    QQuickItem* shownDialog() const {
        QQuickItem* dialog = nullptr;
        test::waitUntil([&] {
            auto* route = m_overlays->property("topRoute").value<QObject*>();
            dialog = route && route->property("opened").toBool()
                         ? route->property("dialog").value<QQuickItem*>()
                         : nullptr;
            return dialog != nullptr;
        });
        return dialog;
    }

private Q_SLOTS:
    void initTestCase() {
        if (::geteuid() != 0) {
            QSKIP("changing a file's owner to root needs root");
        }
        AppLocalizations::load(resolveApplicationLocale(QStringLiteral("en")));
        qml_register_types_Nelmo();
        QQuickStyle::setStyle(QStringLiteral("Material"));
        Localization::attach(m_engine);
        m_engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
        QQmlComponent component(&m_engine);
        component.setData(kPromptWindow, QUrl(QStringLiteral("qrc:/administrator_password/Window.qml")));
        m_windowObject.reset(component.create());
        QVERIFY2(m_windowObject, qPrintable(component.errorString()));
        m_window = qobject_cast<QQuickWindow*>(m_windowObject.get());
        QVERIFY(QTest::qWaitForWindowExposed(m_window));
        m_overlays = m_windowObject->findChild<QObject*>(QStringLiteral("overlays"));
        QVERIFY(m_overlays);
    }
    void cleanupTestCase() { m_windowObject.reset(); }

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
        QQuickItem* dialog = shownDialog();
        QVERIFY(dialog);
        QCOMPARE(window.shows, 1);
        QCOMPARE(dialog->property("title").toString(),
                 AppLocalizations::current().pleaseInputAdminPassword());
        QVERIFY(dialog->property("obscureText").toBool());
        QQuickItem* editor = textInputUnder(dialog);
        QVERIFY(editor);
        QVERIFY(test::waitUntil([&] { return editor->hasActiveFocus(); }));
        for (const QChar character : typed) {
            QTest::keyClick(m_window, character.toLatin1());
        }
        QTest::keyClick(m_window, Qt::Key_Return);

        QCOMPARE(test::await(std::move(authorizing)), code);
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
        QVERIFY(shownDialog());
        // A click beside the dialog dismisses it.
        QTest::mouseClick(m_window, Qt::LeftButton, {}, QPoint(5, 5));
        QCOMPARE(test::await(std::move(authorizing)), AuthorizeCode::error);
        QVERIFY(sudo.argv().isEmpty());
        QCOMPARE(notices.size(), 1);
    }
};

QTEST_MAIN(TestAdministratorPassword)
#include "tst_administrator_password.moc"
