// What the accessibility bus reads of text fields: a hidden password only as its mask, under its name,
// whether it was hidden from the start or by its eye button later; a shown text as it is; a screen
// reader's write still reaches the field.

#include "support/quick_items.h"
#include "ui/kit/text_input_accessible.h"
#include "ui/shell/accessible_tree_dump.h"

#include <QAccessible>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include <memory>

using namespace nelmo;

namespace {

const QString kSecret = QStringLiteral("Secret-Pass-42");

constexpr char kFields[] = R"(
import QtQuick
import QtQuick.Templates as T
Window {
    width: 300
    height: 200
    visible: true
    Column {
        T.TextField {
            objectName: "control"
            width: 200
            echoMode: TextInput.Password
            text: "Secret-Pass-42"
            Accessible.name: "Password"
        }
        TextInput {
            objectName: "plain"
            width: 200
            echoMode: TextInput.Password
            text: "Secret-Pass-42"
            Accessible.name: "Administrator password"
        }
        T.TextField {
            objectName: "shown"
            width: 200
            text: "Shown-Pass-42"
            Accessible.name: "Shown"
        }
    }
}
)";

} // namespace

class TestTextInputAccessible : public QObject {
    Q_OBJECT

    QQmlEngine m_engine;
    std::unique_ptr<QQuickWindow> m_window;

    QQuickItem* field(const QString& name) const { return test::itemNamed(m_window->contentItem(), name); }
    static QAccessibleInterface* accessibleOf(QQuickItem* item) {
        return QAccessible::queryAccessibleInterface(item);
    }
    static QString readBack(QAccessibleInterface* element) {
        QAccessibleTextInterface* text = element->textInterface();
        return element->text(QAccessible::Value) + u'|' +
               (text ? text->text(0, text->characterCount()) : QString());
    }

private Q_SLOTS:
    void initTestCase() { installTextInputAccessible(); }
    void init() {
        QQmlComponent component(&m_engine);
        component.setData(kFields, QUrl(QStringLiteral("file:fields.qml")));
        m_window.reset(qobject_cast<QQuickWindow*>(component.create()));
        QVERIFY2(m_window, qPrintable(component.errorString()));
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    }
    void cleanup() { m_window.reset(); }

    void aHiddenPasswordReadsAsItsMaskUnderItsName_data() {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("name");
        QTest::newRow("a text field") << "control"
                                      << "Password";
        QTest::newRow("a plain text input") << "plain"
                                            << "Administrator password";
    }
    void aHiddenPasswordReadsAsItsMaskUnderItsName() {
        QFETCH(QString, field);
        QFETCH(QString, name);
        QAccessibleInterface* element = accessibleOf(this->field(field));
        QVERIFY(element);
        QCOMPARE(element->role(), QAccessible::EditableText);
        QCOMPARE(element->text(QAccessible::Name), name);
        QVERIFY(element->state().passwordEdit);
        QVERIFY2(!readBack(element).contains(kSecret), qPrintable(readBack(element)));
        QCOMPARE(element->textInterface()->characterCount(), kSecret.size());
        QVERIFY(!AccessibleTreeDump::treeOf(*m_window).contains(kSecret));
    }

    void theEyeButtonsChoiceIsFollowed() {
        QQuickItem* shown = field(QStringLiteral("shown"));
        QAccessibleInterface* element = accessibleOf(shown);
        const QString text = QStringLiteral("Shown-Pass-42");
        QCOMPARE(element->text(QAccessible::Value), text);
        QVERIFY(!element->state().passwordEdit);
        shown->setProperty("echoMode", 2);
        QVERIFY(!readBack(element).contains(text));
        QVERIFY(element->state().passwordEdit);
    }

    void aWriteReachesTheHiddenField() {
        QQuickItem* control = field(QStringLiteral("control"));
        accessibleOf(control)->setText(QAccessible::Value, QStringLiteral("typed"));
        QCOMPARE(control->property("text").toString(), QStringLiteral("typed"));
    }
};

QTEST_MAIN(TestTextInputAccessible)
#include "tst_text_input_accessible.moc"
