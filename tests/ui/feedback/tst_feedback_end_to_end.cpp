// The controller's feedback reaches the user through the window's QML: a failing operation's message,
// the administrator-password prompt, and the save dialog of the log export, in a real window offscreen.

#include "controller/global_state.h"
#include "controller/log_export.h"
#include "controller/safe_run.h"
#include "desktop/picker.h"
#include "l10n/app_localizations.h"
#include "l10n/locale_resolver.h"
#include "support/feedback_window.h"
#include "support/quick_items.h"
#include "support/temp_home.h"
#include "support/wait.h"
#include "ui/kit/text_input_accessible.h"
#include "ui/shell/accessible_tree_dump.h"

#include <QAccessible>
#include <QFile>
#include <QFileInfo>
#include <QTest>

using namespace nelmo;

namespace {

// The first visible item under `item` whose property `name` holds `value`.
QQuickItem* findItem(QQuickItem* item, const char* name, const QVariant& value) {
    // An item without the property gives an invalid variant, which would read as an empty string;
    // the validity check keeps it from matching an empty value. Values are compared as strings,
    // and an item is tried before its children.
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

} // namespace

// Drives one real window through all the tests, so each has to close the dialog it opens before
// the next one looks for its own. Where an operation waits for the user, the test starts it,
// answers the dialog and only then awaits the result; awaiting first would wait for an answer that
// nobody gives.
class TestFeedbackEndToEnd : public QObject {
    Q_OBJECT

    test::TempHome m_home;
    // Held by pointer because the window may be made only after the locale is loaded, and has to
    // be gone before cleanupTestCase checks the bridge.
    std::unique_ptr<test::FeedbackWindow> m_view;

private Q_SLOTS:
    void initTestCase() {
        // Comes before the window is made, since the tests find buttons and titles by their
        // English texts.
        AppLocalizations::load(resolveApplicationLocale(QStringLiteral("en")));
        installTextInputAccessible();
        m_view = std::make_unique<test::FeedbackWindow>();
        QVERIFY2(m_view->isShown(), qPrintable(m_view->errors()));
        // The bridge in the global state is there while the window lives; cleanupTestCase checks
        // that it goes with it.
        QVERIFY(globalState().interfaceBridge);
    }
    void cleanupTestCase() {
        m_view.reset();
        QVERIFY(!globalState().interfaceBridge);
    }

    void aFailingOperationShowsItsMessage() {
        // The lambda contains no co_await or co_return, so it is no coroutine: the exception
        // leaves the call itself, before there is a task to await.
        auto running = safeRun<int>(
            globalState(),
            []() -> QCoro::Task<int> { throw std::runtime_error("The subscription could not be reached"); },
            false, QStringLiteral("Update"));
        // The run ends with a false result while its dialog is still unanswered, so the message
        // does not hold the operation up.
        QVERIFY(!test::await(std::move(running)));

        QQuickItem* dialog = m_view->openDialog();
        QVERIFY(dialog);
        QCOMPARE(dialog->property("title").toString(), QStringLiteral("Update"));
        QCOMPARE(dialog->property("message").toString(),
                 QStringLiteral("The subscription could not be reached"));
        QVERIFY(findItem(dialog, "text", QStringLiteral("Cancel")));
        test::tapOn(findItem(dialog, "text", QStringLiteral("Confirm")));
        QVERIFY(m_view->noDialogLeft());
    }

    void aQuestionIsAnsweredThroughTheDialog_data() {
        QTest::addColumn<QString>("button");
        QTest::addColumn<std::optional<bool>>("answer");
        QTest::newRow("confirmed") << "Confirm" << std::optional(true);
        QTest::newRow("cancelled") << "Cancel" << std::optional(false);
        // An empty button name stands for a click outside the dialog. Its answer is an empty
        // optional, which callers can tell from the false of Cancel.
        QTest::newRow("dismissed outside") << "" << std::optional<bool>();
    }
    void aQuestionIsAnsweredThroughTheDialog() {
        QFETCH(QString, button);
        QFETCH(std::optional<bool>, answer);
        auto asking = globalState().showMessage(QStringLiteral("Delete the profile?"));
        QQuickItem* dialog = m_view->openDialog();
        QVERIFY(dialog);
        // The title shown when the caller gives none.
        QCOMPARE(dialog->property("title").toString(), QStringLiteral("Notice"));
        if (button.isEmpty()) {
            // A point near the window's corner, outside the dialog.
            QTest::mouseClick(m_view->window(), Qt::LeftButton, {}, QPoint(5, 5));
        } else {
            test::tapOn(findItem(dialog, "text", button));
        }
        QCOMPARE(test::await(std::move(asking)), answer);
    }

    void thePasswordPromptHidesWhatIsTyped() {
        auto asking =
            globalState().showInputDialog(QStringLiteral("Please enter the admin password"), {}, true);
        QQuickItem* dialog = m_view->openDialog();
        QVERIFY(dialog);
        QVERIFY(dialog->property("obscureText").toBool());
        QQuickItem* editor = test::itemOfClass(dialog, "QQuickTextInput");
        QVERIFY(editor);
        // Keys sent to the window go to the item with focus, so typing before the field has it
        // would lose characters.
        QTRY_VERIFY(editor->hasActiveFocus());
        // Blanks, quotes and shell signs have to come back exactly as typed.
        const QString password = QStringLiteral("p a'ss\"$(x)");
        for (const QChar character : password) {
            QTest::keyClick(m_view->window(), character.toLatin1());
        }
        // One mask character for each one typed, here 11.
        QCOMPARE(editor->property("displayText").toString(),
                 QString(password.size(), editor->property("passwordCharacter").toString().front()));
        // A screen reader names the unlabelled field by the prompt and never reads the password back.
        QAccessibleInterface* field = QAccessible::queryAccessibleInterface(editor);
        QVERIFY(field);
        QCOMPARE(field->text(QAccessible::Name), QStringLiteral("Please enter the admin password"));
        QVERIFY(field->state().passwordEdit);
        // Looks through the accessible tree of the whole window, not just this field.
        QVERIFY(!AccessibleTreeDump::treeOf(*m_view->window()).contains(password));
        QTest::keyClick(m_view->window(), Qt::Key_Return);
        QCOMPARE(test::await(std::move(asking)), std::optional(password));
    }

    void logExportWritesTheFileChosenInTheSaveDialog_data() {
        QTest::addColumn<bool>("byReturn");
        QTest::newRow("saved by the dialog's button") << false;
        QTest::newRow("saved by Return in the name field") << true;
    }
    void logExportWritesTheFileChosenInTheSaveDialog() {
        QFETCH(bool, byReturn);
        const QString destination = m_home.filePath(QStringLiteral("exported.log"));
        const QList<Log> logs{
            Log{LogLevel::info, QStringLiteral("started"), QStringLiteral("2026-03-01 09:00:00")}};
        // Started but not awaited yet: the export cannot finish until a destination is chosen
        // below.
        auto exporting = exportLogs(logs, picker());
        // The dialog is made at the export's request.
        QObject* dialog = nullptr;
        // Polls for up to five seconds until the dialog both exists and is visible, as being found
        // does not yet mean being shown.
        QVERIFY(QTest::qWaitFor(
            [&] {
                dialog = m_view->root()->findChild<QObject*>(QStringLiteral("pickerDialog"));
                return dialog && dialog->property("visible").toBool();
            },
            5000));
        chooseDestination(*dialog, destination, byReturn);
        QVERIFY(test::await(std::move(exporting)));
        QFile file(destination);
        QVERIFY(file.open(QIODevice::ReadOnly));
        // The whole file is compared, so a single entry is written without a line break after it.
        QCOMPARE(file.readAll(),
                 QByteArray("Log(logLevel: LogLevel.info, payload: started, dateTime: 2026-03-01 09:00:00)"));
    }

private:
    // As the user would: opens the destination's folder, types its name and saves, by the dialog's button
    // or by Return.
    void chooseDestination(QObject& dialog, const QString& path, bool byReturn) {
        const QFileInfo destination(path);
        // The folder is set as a property, so only the bare file name has to be typed.
        dialog.setProperty("currentFolder", QUrl::fromLocalFile(destination.absolutePath()));
        auto* nameField = qobject_cast<QQuickItem*>(
            test::itemNamed(m_view->window()->contentItem(), QStringLiteral("fileNameTextField")));
        QVERIFY(nameField);
        nameField->forceActiveFocus();
        // With any name already in the field selected, the first key typed replaces it instead of
        // adding to it.
        QMetaObject::invokeMethod(nameField, "selectAll");
        // Keys are sent as Latin-1 characters, so the file name has to stay within that set.
        for (const QChar character : destination.fileName()) {
            QTest::keyClick(m_view->window(), character.toLatin1());
        }
        if (byReturn) {
            QTest::keyClick(m_view->window(), Qt::Key_Return);
        } else {
            // Calls the dialog's accept directly; no click on the button is simulated.
            QMetaObject::invokeMethod(&dialog, "accept");
        }
    }
};

QTEST_MAIN(TestFeedbackEndToEnd)
#include "tst_feedback_end_to_end.moc"
