// The controller's feedback reaches the user through the window's QML: a failing operation's message,
// the administrator-password prompt, and the save dialog of the log export, in a real window offscreen.

#include "controller/app_controller.h"
#include "controller/global_state.h"
#include "controller/log_export.h"
#include "core/controller/core_controller.h"
#include "desktop/picker.h"
#include "l10n/app_localizations.h"
#include "l10n/locale_resolver.h"
#include "l10n/localization.h"
#include "support/scripted_core_link.h"
#include "support/temp_home.h"
#include "support/wait.h"

#include <QFile>
#include <QFileInfo>
#include <QQmlApplicationEngine>
#include <QQmlComponent>
#include <QQuickItem>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QTest>

void qml_register_types_Nelmo();

using namespace nelmo;

namespace {

// The window as start-up will make it: the page, the host of dialogs and sheets, the feedback host.
constexpr auto kWindow = R"(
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
    FeedbackHost {
        objectName: "feedback"
    }
}
)";

// The first visible item under `item` whose property `name` holds `value`.
QQuickItem* findItem(QQuickItem* item, const char* name, const QVariant& value) {
    const QVariant held = item->property(name);
    if (item->isVisible() && held.isValid() && held.toString() == value.toString()) {
        return item;
    }
    for (QQuickItem* child : item->childItems()) {
        if (QQuickItem* found = findItem(child, name, value)) {
            return found;
        }
    }
    return nullptr;
}

QObject* findNamed(QQuickItem* item, const QString& name) {
    if (item->objectName() == name) {
        return item;
    }
    for (QQuickItem* child : item->childItems()) {
        if (QObject* found = findNamed(child, name)) {
            return found;
        }
    }
    return nullptr;
}

// The first visible item under `item` of the class `className`.
QQuickItem* findOfClass(QQuickItem* item, const char* className) {
    if (item->isVisible() && item->inherits(className)) {
        return item;
    }
    for (QQuickItem* child : item->childItems()) {
        if (QQuickItem* found = findOfClass(child, className)) {
            return found;
        }
    }
    return nullptr;
}

void click(QQuickItem* item) {
    QVERIFY(item);
    QTest::mouseClick(item->window(), Qt::LeftButton, {},
                      item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint());
}

} // namespace

class TestFeedbackEndToEnd : public QObject {
    Q_OBJECT

    test::TempHome m_home;
    QQmlApplicationEngine m_engine;
    std::unique_ptr<QObject> m_windowObject;
    QQuickWindow* m_window = nullptr;
    QObject* m_overlays = nullptr;

    // The dialog of the route on top, once it is fully open.
    QQuickItem* openDialog() {
        QQuickItem* dialog = nullptr;
        const bool shown = QTest::qWaitFor(
            [&] {
                auto* route = m_overlays->property("topRoute").value<QObject*>();
                if (!route || !route->property("opened").toBool()) {
                    return false;
                }
                dialog = route->property("dialog").value<QQuickItem*>();
                return dialog != nullptr;
            },
            5000);
        return shown ? dialog : nullptr;
    }
    bool noDialogLeft() {
        return QTest::qWaitFor([&] { return !m_overlays->property("topRoute").value<QObject*>(); }, 5000);
    }

private Q_SLOTS:
    void initTestCase() {
        AppLocalizations::load(resolveApplicationLocale(QStringLiteral("en")));
        qml_register_types_Nelmo();
        QQuickStyle::setStyle(QStringLiteral("Material"));
        Localization::attach(m_engine);
        m_engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
        QQmlComponent component(&m_engine);
        component.setData(kWindow, QUrl(QStringLiteral("qrc:/end_to_end/Window.qml")));
        m_windowObject.reset(component.create());
        QVERIFY2(m_windowObject, qPrintable(component.errorString()));
        m_window = qobject_cast<QQuickWindow*>(m_windowObject.get());
        QVERIFY(QTest::qWaitForWindowExposed(m_window));
        m_overlays = m_windowObject->findChild<QObject*>(QStringLiteral("overlays"));
        QVERIFY(m_overlays);
        QVERIFY(globalState().interfaceBridge);
    }
    void cleanupTestCase() {
        m_windowObject.reset();
        QVERIFY(!globalState().interfaceBridge);
    }

    void aFailingOperationShowsItsMessage() {
        test::ScriptedCoreLink link;
        CoreController core(link);
        AppController controller(core);
        auto running = controller.safeRun<int>(
            []() -> QCoro::Task<int> { throw std::runtime_error("The subscription could not be reached"); },
            false, QStringLiteral("Update"));
        QVERIFY(!test::await(std::move(running)));

        QQuickItem* dialog = openDialog();
        QVERIFY(dialog);
        QCOMPARE(dialog->property("title").toString(), QStringLiteral("Update"));
        QCOMPARE(dialog->property("message").toString(),
                 QStringLiteral("The subscription could not be reached"));
        QVERIFY(findItem(dialog, "text", QStringLiteral("Cancel")));
        click(findItem(dialog, "text", QStringLiteral("Confirm")));
        QVERIFY(noDialogLeft());
    }

    void aQuestionIsAnsweredThroughTheDialog_data() {
        QTest::addColumn<QString>("button");
        QTest::addColumn<std::optional<bool>>("answer");
        QTest::newRow("confirmed") << "Confirm" << std::optional(true);
        QTest::newRow("cancelled") << "Cancel" << std::optional(false);
        QTest::newRow("dismissed outside") << "" << std::optional<bool>();
    }
    void aQuestionIsAnsweredThroughTheDialog() {
        QFETCH(QString, button);
        QFETCH(std::optional<bool>, answer);
        auto asking = globalState().showMessage(QStringLiteral("Delete the profile?"));
        QQuickItem* dialog = openDialog();
        QVERIFY(dialog);
        QCOMPARE(dialog->property("title").toString(), QStringLiteral("Notice"));
        if (button.isEmpty()) {
            QTest::mouseClick(m_window, Qt::LeftButton, {}, QPoint(5, 5));
        } else {
            click(findItem(dialog, "text", button));
        }
        QCOMPARE(test::await(std::move(asking)), answer);
    }

    void thePasswordPromptHidesWhatIsTyped() {
        auto asking =
            globalState().showInputDialog(QStringLiteral("Please enter the admin password"), {}, true);
        QQuickItem* dialog = openDialog();
        QVERIFY(dialog);
        QVERIFY(dialog->property("obscureText").toBool());
        QQuickItem* editor = findOfClass(dialog, "QQuickTextInput");
        QVERIFY(editor);
        QTRY_VERIFY(editor->hasActiveFocus());
        const QString password = QStringLiteral("p a'ss\"$(x)");
        for (const QChar character : password) {
            QTest::keyClick(m_window, character.toLatin1());
        }
        QCOMPARE(editor->property("displayText").toString(),
                 QString(password.size(), editor->property("passwordCharacter").toString().front()));
        QTest::keyClick(m_window, Qt::Key_Return);
        QCOMPARE(test::await(std::move(asking)), std::optional(password));
    }

    void logExportWritesTheFileChosenInTheSaveDialog() {
        const QString destination = m_home.filePath(QStringLiteral("exported.log"));
        const QList<Log> logs{
            Log{LogLevel::info, QStringLiteral("started"), QStringLiteral("2026-03-01 09:00:00")}};
        auto exporting = exportLogs(logs, picker());
        // The dialog is made at the export's request.
        QObject* dialog = nullptr;
        QVERIFY(QTest::qWaitFor(
            [&] {
                dialog = m_windowObject->findChild<QObject*>(QStringLiteral("pickerDialog"));
                return dialog && dialog->property("visible").toBool();
            },
            5000));
        chooseDestination(*dialog, destination);
        QVERIFY(test::await(std::move(exporting)));
        QFile file(destination);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(),
                 QByteArray("Log(logLevel: LogLevel.info, payload: started, dateTime: 2026-03-01 09:00:00)"));
    }

private:
    // As the user would: opens the destination's folder, types its name and saves.
    void chooseDestination(QObject& dialog, const QString& path) {
        const QFileInfo destination(path);
        dialog.setProperty("currentFolder", QUrl::fromLocalFile(destination.absolutePath()));
        auto* nameField = qobject_cast<QQuickItem*>(
            findNamed(m_window->contentItem(), QStringLiteral("fileNameTextField")));
        QVERIFY(nameField);
        nameField->forceActiveFocus();
        QMetaObject::invokeMethod(nameField, "selectAll");
        for (const QChar character : destination.fileName()) {
            QTest::keyClick(m_window, character.toLatin1());
        }
        // Save.
        QMetaObject::invokeMethod(&dialog, "accept");
    }
};

QTEST_MAIN(TestFeedbackEndToEnd)
#include "tst_feedback_end_to_end.moc"
