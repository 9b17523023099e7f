/*
 * Describes chosen text areas to accessibility tools in place of the description Qt Quick would
 * give. describeAsCodeText() enters an area in a shared set, and the factory it installs makes a
 * CodeTextAccessible for the areas found there and leaves other objects to other factories. The
 * description keeps no copy of the text: it reads the area's properties and its document when
 * asked. Readers get the text by pieces, with pieceAt() finding the bounds of a character, word or
 * line and textOf() cutting it out.
 */
#include "ui/editor/code_text_accessible.h"

#include "ui/kit/accessible_attachment.h"

#include <QAccessible>
#include <QAccessibleObject>
#include <QPointer>
#include <QQuickItem>
#include <QQuickTextDocument>
#include <QQuickWindow>
#include <QSet>
#include <QTextBlock>
#include <QTextBoundaryFinder>
#include <QTextCursor>
#include <QTextDocument>

namespace nelmo {

namespace {

// The text areas described this way.
QSet<const QObject*>& codeTexts() {
    // The pointers serve as keys and are not followed; describeAsCodeText() sees to it that each
    // is taken out when its object is destroyed.
    static QSet<const QObject*> items;
    return items;
}

// A piece of the text: [start, end) in document positions.
struct Span {
    int start = 0;
    int end = 0;
};

// Reaches the area through QQuickItem and, for what belongs to text, through properties and
// methods called by name. The names are not checked at build time: a wrong property reads as 0 or
// empty, and a wrong method is not called.
class CodeTextAccessible final : public QAccessibleObject, public QAccessibleTextInterface {
public:
    explicit CodeTextAccessible(QQuickItem* item)
        : QAccessibleObject(item) {}

    QQuickItem* item() const { return static_cast<QQuickItem*>(object()); }

    void* interface_cast(QAccessible::InterfaceType type) override {
        // The cast moves the pointer to the second base before it turns into void*, which no
        // longer knows the type.
        return type == QAccessible::TextInterface ? static_cast<QAccessibleTextInterface*>(this) : nullptr;
    }

    QWindow* window() const override { return item()->window(); }
    // The part of the text area that shows: the area itself is as large as the whole document.
    QRect rect() const override {
        const QQuickWindow* shown = item()->window();
        if (!shown) {
            return {};
        }
        // Cut by each clipping ancestor in turn: an area 5000 high in a clipping view 600 high
        // gives at most 600.
        QRectF scene = item()->mapRectToScene(item()->boundingRect());
        for (const QQuickItem* around = item()->parentItem(); around; around = around->parentItem()) {
            if (around->clip()) {
                scene &= around->mapRectToScene(around->boundingRect());
            }
        }
        return QRect(shown->mapToGlobal(scene.topLeft().toPoint()), scene.size().toSize());
    }
    QAccessible::Role role() const override { return QAccessible::EditableText; }
    QAccessible::State state() const override {
        QAccessible::State state;
        state.focusable = true;
        state.editable = true;
        state.multiLine = true;
        state.selectableText = true;
        state.focused = item()->hasActiveFocus();
        state.invisible = !item()->isVisible();
        state.disabled = !item()->isEnabled();
        state.readOnly = item()->property("readOnly").toBool();
        return state;
    }
    QString text(QAccessible::Text kind) const override {
        const QObject* attachment = accessibleAttachmentOf(*item());
        switch (kind) {
        case QAccessible::Name:
            return attachment ? attachment->property("name").toString() : QString();
        case QAccessible::Description:
            return attachment ? attachment->property("description").toString() : QString();
        case QAccessible::Value: {
            const Span line = lineAt(cursorPosition());
            return text(line.start, line.end);
        }
        default:
            return {};
        }
    }
    void setText(QAccessible::Text kind, const QString& text) override {
        if (kind == QAccessible::Value && !state().readOnly) {
            item()->setProperty("text", text);
        }
    }

    QAccessibleInterface* parent() const override {
        QQuickWindow* shown = item()->window();
        // Climbs to the nearest ancestor that has a description, passing those without; the
        // window's content item ends the climb, and the window itself is then the parent.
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

    void selection(int index, int* start, int* end) const override {
        *start = *end = 0;
        // Index 0 is the only selection there is; for others, or with none, both ends stay 0.
        if (index == 0 && selectionCount() == 1) {
            *start = item()->property("selectionStart").toInt();
            *end = item()->property("selectionEnd").toInt();
        }
    }
    int selectionCount() const override {
        return item()->property("selectionStart").toInt() != item()->property("selectionEnd").toInt() ? 1 : 0;
    }
    // There is one selection at most, so adding one replaces it.
    void addSelection(int start, int end) override { setSelection(0, start, end); }
    void removeSelection(int) override { QMetaObject::invokeMethod(item(), "deselect"); }
    void setSelection(int, int start, int end) override {
        QMetaObject::invokeMethod(item(), "select", Q_ARG(int, start), Q_ARG(int, end));
    }
    int cursorPosition() const override { return item()->property("cursorPosition").toInt(); }
    void setCursorPosition(int position) override { item()->setProperty("cursorPosition", position); }
    int characterCount() const override {
        const QTextDocument* text = document();
        // The document counts the closing paragraph separator too: "abc" counts 4 there and 3
        // here.
        return text ? text->characterCount() - 1 : 0;
    }
    QString text(int start, int end) const override {
        QTextDocument* text = document();
        if (!text) {
            return {};
        }
        QTextCursor cursor(text);
        // Clamped because a cursor refuses a position outside the document and would stay where it
        // was.
        cursor.setPosition(std::clamp(start, 0, characterCount()));
        cursor.setPosition(std::clamp(end, 0, characterCount()), QTextCursor::KeepAnchor);
        // Lines packed into one block and the blocks' own ends both read as line breaks.
        return cursor.selectedText()
            .replace(QChar(QChar::LineSeparator), u'\n')
            .replace(QChar(QChar::ParagraphSeparator), u'\n');
    }
    QString textAtOffset(int offset, QAccessible::TextBoundaryType boundary, int* start,
                         int* end) const override {
        return textOf(pieceAt(offset, boundary), start, end);
    }
    QString textBeforeOffset(int offset, QAccessible::TextBoundaryType boundary, int* start,
                             int* end) const override {
        const Span at = pieceAt(offset, boundary);
        return at.start > 0 ? textOf(pieceAt(at.start - 1, boundary), start, end) : textOf({}, start, end);
    }
    QString textAfterOffset(int offset, QAccessible::TextBoundaryType boundary, int* start,
                            int* end) const override {
        const Span at = pieceAt(offset, boundary);
        // A line's end is its break, which belongs to no line.
        const int next = boundary == QAccessible::CharBoundary || boundary == QAccessible::WordBoundary
                             ? at.end
                             : at.end + 1;
        // In "ab", break, "cd" the line at 0 ends at 2, so 3 is next and gives "cd"; after the
        // last line next is 6, past the 5 characters, and the answer is empty.
        return next < characterCount() ? textOf(pieceAt(next, boundary), start, end) : textOf({}, start, end);
    }
    QRect characterRect(int offset) const override {
        QRectF local;
        QMetaObject::invokeMethod(item(), "positionToRectangle", Q_RETURN_ARG(QRectF, local),
                                  Q_ARG(int, offset));
        const QQuickWindow* shown = item()->window();
        if (!shown) {
            return {};
        }
        const QRectF scene = item()->mapRectToScene(local);
        return QRect(shown->mapToGlobal(scene.topLeft().toPoint()), scene.size().toSize());
    }
    int offsetAtPoint(const QPoint& point) const override {
        const QQuickWindow* shown = item()->window();
        if (!shown) {
            return -1;
        }
        const QPointF local = item()->mapFromScene(shown->mapFromGlobal(point));
        // Stays -1, for no position, if the call cannot be made.
        int position = -1;
        QMetaObject::invokeMethod(item(), "positionAt", Q_RETURN_ARG(int, position), Q_ARG(qreal, local.x()),
                                  Q_ARG(qreal, local.y()));
        return position;
    }
    void scrollToSubstring(int, int) override {}
    QString attributes(int, int* start, int* end) const override {
        *start = *end = 0;
        return {};
    }

private:
    QTextDocument* document() const {
        const auto* quick = item()->property("textDocument").value<QQuickTextDocument*>();
        return quick ? quick->textDocument() : nullptr;
    }
    // Sets both ends even for an empty span: the one pieceAt() returns for an offset outside the
    // text gives 0, 0 and no text.
    QString textOf(Span span, int* start, int* end) const {
        *start = span.start;
        *end = span.end;
        return span.end > span.start ? text(span.start, span.end) : QString();
    }
    // The line around `offset`, without its break.
    Span lineAt(int offset) const {
        const QTextDocument* text = document();
        if (!text) {
            return {};
        }
        const QTextBlock block = text->findBlock(std::clamp(offset, 0, characterCount()));
        const QString lines = block.text();
        // A block may hold several lines, so the breaks are sought around the offset. With "ab",
        // break, "cd" in a block at 100, offset 104 is 4 within it; the break at 2 makes the start
        // 103, and with no later break the end is the block's, 105.
        const int inBlock = std::clamp(offset - block.position(), 0, int(lines.size()));
        // (lastIndexOf from -1 would search from the end.)
        const int from =
            inBlock == 0 ? 0 : int(lines.lastIndexOf(QChar(QChar::LineSeparator), inBlock - 1)) + 1;
        const qsizetype to = lines.indexOf(QChar(QChar::LineSeparator), inBlock);
        return {block.position() + from, block.position() + int(to < 0 ? lines.size() : to)};
    }
    Span pieceAt(int offset, QAccessible::TextBoundaryType boundary) const {
        // The position after the last character is valid for a cursor but holds no character, so
        // it gives an empty span.
        if (offset < 0 || offset >= characterCount()) {
            return {};
        }
        switch (boundary) {
        case QAccessible::CharBoundary:
            return {offset, offset + 1};
        case QAccessible::WordBoundary: {
            const Span line = lineAt(offset);
            // The finder sees only this line, so its positions count from the line's start. In
            // "let port = 1" offset 5 lies within "port": back to 4, on to 8.
            const QString words = text(line.start, line.end);
            QTextBoundaryFinder finder(QTextBoundaryFinder::Word, words);
            finder.setPosition(offset - line.start);
            const int from = finder.isAtBoundary() ? finder.position() : int(finder.toPreviousBoundary());
            // The step back may have moved the finder; the end must be sought from the offset
            // again.
            finder.setPosition(offset - line.start);
            const int to = int(finder.toNextBoundary());
            return {line.start + std::max(from, 0), line.start + (to < 0 ? int(words.size()) : to)};
        }
        case QAccessible::SentenceBoundary:
        case QAccessible::ParagraphBoundary:
        case QAccessible::LineBoundary:
        case QAccessible::NoBoundary:
            // Even a reader that asks for the whole text gets a line: never a copy of megabytes.
            return lineAt(offset);
        }
        return {};
    }
};

QAccessibleInterface* codeTextFactory(const QString& className, QObject* object) {
    auto* item = qobject_cast<QQuickItem*>(object);
    // Qt asks with the object's own class name and then with those of its base classes; only the
    // first is answered. A null result lets Qt go on looking.
    if (!item || !codeTexts().contains(object) ||
        className != QLatin1String(object->metaObject()->className())) {
        return nullptr;
    }
    return new CodeTextAccessible(item);
}

} // namespace

void describeAsCodeText(QQuickItem& textEdit) {
    static const bool installed = [] {
        QAccessible::installFactory(codeTextFactory);
        return true;
    }();
    Q_UNUSED(installed);
    if (codeTexts().contains(&textEdit)) {
        return;
    }
    // Entered before the query below, which may itself make the description through
    // codeTextFactory().
    codeTexts().insert(&textEdit);
    // Without this a later object at the same address would pass for a code text.
    QObject::connect(&textEdit, &QObject::destroyed, [](QObject* gone) { codeTexts().remove(gone); });
    // Qt Quick may have described the area already, as it was made: that description gives way to this one.
    QAccessibleInterface* earlier = QAccessible::queryAccessibleInterface(&textEdit);
    // A deleted description leaves Qt's cache, so the next query comes to the factory.
    if (earlier && !dynamic_cast<CodeTextAccessible*>(earlier)) {
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(earlier));
    }
}

} // namespace nelmo
