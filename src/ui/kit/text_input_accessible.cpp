/*
 * Gives Qt's accessibility layer its own interface object for single-line Qt Quick text inputs.
 * Once installed, textInputFactory is asked about objects as Qt needs them; it makes a
 * TextInputAccessible for those it accepts and returns null for the rest, so that another factory
 * can answer. State, text and caret are read from the item's properties at the time of the call,
 * and edits go back as property writes and invoked methods. The value, character count and
 * substrings all come from shownText(), so they agree with each other.
 */
#include "ui/kit/text_input_accessible.h"

#include "ui/kit/accessible_attachment.h"

#include <QAccessible>
#include <QAccessibleObject>
#include <QQuickItem>
#include <QQuickWindow>

namespace nelmo {

namespace {

class TextInputAccessible final : public QAccessibleObject, public QAccessibleTextInterface {
public:
    explicit TextInputAccessible(QQuickItem* item)
        : QAccessibleObject(item) {}

    // The cast is unchecked because textInputFactory builds this class only for an object that
    // passed qobject_cast to QQuickItem.
    QQuickItem* item() const { return static_cast<QQuickItem*>(object()); }

    // Clients reach the text methods below through this cast; a null answer tells them an
    // interface is not supported.
    void* interface_cast(QAccessible::InterfaceType type) override {
        return type == QAccessible::TextInterface ? static_cast<QAccessibleTextInterface*>(this) : nullptr;
    }

    QWindow* window() const override { return item()->window(); }
    QRect rect() const override {
        const QQuickWindow* shown = item()->window();
        if (!shown) {
            return {};
        }
        const QRectF scene = item()->mapRectToScene(item()->boundingRect());
        return QRect(shown->mapToGlobal(scene.topLeft().toPoint()), scene.size().toSize());
    }
    QAccessible::Role role() const override { return QAccessible::EditableText; }
    QAccessible::State state() const override {
        QAccessible::State state;
        state.focusable = true;
        state.editable = true;
        state.focused = item()->hasActiveFocus();
        state.invisible = !item()->isVisible();
        state.disabled = !item()->isEnabled();
        state.readOnly = item()->property("readOnly").toBool();
        state.passwordEdit = isHidden();
        return state;
    }
    QString text(QAccessible::Text kind) const override {
        const QObject* attachment = accessibleAttachmentOf(*item());
        switch (kind) {
        case QAccessible::Name:
            return attachment ? attachment->property("name").toString() : QString();
        case QAccessible::Description:
            return attachment ? attachment->property("description").toString() : QString();
        case QAccessible::Value:
            return shownText();
        default:
            return {};
        }
    }
    void setText(QAccessible::Text kind, const QString& text) override {
        // Only the value is writable, and a read-only field ignores the write.
        if (kind == QAccessible::Value && !state().readOnly) {
            item()->setProperty("text", text);
        }
    }

    // The nearest item around it that is in the accessible tree, else the window.
    QAccessibleInterface* parent() const override {
        QQuickWindow* shown = item()->window();
        // Wrapper items without an accessible interface are passed over. The walk ends at the
        // window's content item, for which the window itself answers; with no window it runs past
        // the topmost item and gives null.
        for (QQuickItem* around = item()->parentItem(); around && (!shown || around != shown->contentItem());
             around = around->parentItem()) {
            if (QAccessibleInterface* found = QAccessible::queryAccessibleInterface(around)) {
                return found;
            }
        }
        return shown ? QAccessible::queryAccessibleInterface(shown) : nullptr;
    }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }

    // The text interface, over the shown text.
    void selection(int index, int* start, int* end) const override {
        *start = *end = 0;
        // Equal ends mean no selection, and an index other than 0 is out of range; both report 0,
        // 0.
        if (index == 0 && selectionCount() == 1) {
            *start = item()->property("selectionStart").toInt();
            *end = item()->property("selectionEnd").toInt();
        }
    }
    int selectionCount() const override {
        return item()->property("selectionStart").toInt() != item()->property("selectionEnd").toInt() ? 1 : 0;
    }
    // A text input holds one selection, so adding one replaces it and the index is ignored.
    void addSelection(int start, int end) override { setSelection(0, start, end); }
    void removeSelection(int) override { QMetaObject::invokeMethod(item(), "deselect"); }
    void setSelection(int, int start, int end) override {
        QMetaObject::invokeMethod(item(), "select", Q_ARG(int, start), Q_ARG(int, end));
    }
    int cursorPosition() const override { return item()->property("cursorPosition").toInt(); }
    void setCursorPosition(int position) override { item()->setProperty("cursorPosition", position); }
    // The end is exclusive: 2 and 5 give the three characters at 2, 3 and 4.
    QString text(int start, int end) const override { return shownText().mid(start, end - start); }
    int characterCount() const override { return int(shownText().size()); }
    QRect characterRect(int) const override { return {}; }
    int offsetAtPoint(const QPoint&) const override { return -1; }
    void scrollToSubstring(int, int) override {}
    QString attributes(int, int* start, int* end) const override {
        *start = *end = 0;
        return {};
    }

private:
    bool isHidden() const {
        // TextInput.Normal is 0; NoEcho, Password and PasswordEchoOnEdit hide the text.
        return item()->property("echoMode").toInt() != 0;
    }
    // What the field shows: its mask characters while hidden.
    QString shownText() const { return item()->property(isHidden() ? "displayText" : "text").toString(); }
};

QAccessibleInterface* textInputFactory(const QString& className, QObject* object) {
    auto* item = qobject_cast<QQuickItem*>(object);
    // Qt asks first with the object's own class name and then with those of its base classes.
    // Accepting only the own name answers in the first round, before a factory that waits for the
    // name QQuickItem gets its turn; inherits() lets derived types in, whatever they are called.
    if (!item || !object->inherits("QQuickTextInput") ||
        (className != QLatin1String(object->metaObject()->className()))) {
        return nullptr;
    }
    // As Qt Quick's own: only fields that are in the accessible tree.
    if (!item->inherits("QQuickTextField") && !accessibleAttachmentOf(*item)) {
        return nullptr;
    }
    // Ownership passes to Qt's accessibility cache.
    return new TextInputAccessible(item);
}

} // namespace

void installTextInputAccessible() {
    // The static's initializer runs once, so later calls skip the lambda.
    static const bool installed = [] {
        QAccessible::installFactory(textInputFactory);
        return true;
    }();
    Q_UNUSED(installed);
}

} // namespace nelmo
