#include "ui/editor/code_document.h"

#include "common/string_ext.h"
#include "controller/error_wording.h"
#include "controller/run_detached.h"
#include "controller/user_feedback.h"
#include "desktop/picker.h"
#include "l10n/app_localizations.h"
#include "net/request.h"
#include "ui/editor/code_document_layout.h"
#include "ui/editor/code_highlighter.h"
#include "ui/editor/code_text_accessible.h"
#include "ui/editor/editor_links.h"
#include "ui/editor/packed_lines.h"

#include <QQuickItem>
#include <QStringDecoder>
#include <QTextCursor>
#include <QTextDocument>

namespace nelmo {

namespace {

// Up to this length the text is compared with the opening text at every change; a longer one at the
// first pause in the typing.
constexpr int kInstantCompareLength = 64 * 1024;
constexpr int kComparePauseMs = 150;

} // namespace

CodeDocument::CodeDocument(QObject* parent)
    : CodeDocument(EditorLinks::installed().feedback, parent) {}

CodeDocument::CodeDocument(UserFeedback& feedback, QObject* parent)
    : QObject(parent)
    , m_feedback(feedback) {
    m_compare.setSingleShot(true);
    m_compare.setInterval(kComparePauseMs);
    connect(&m_compare, &QTimer::timeout, this, &CodeDocument::compareWithInitial);
}

CodeDocument::~CodeDocument() = default;

void CodeDocument::setTextDocument(QQuickTextDocument* document) {
    if (m_textDocument == document) {
        return;
    }
    m_textDocument = document;
    if (auto* area = document ? qobject_cast<QQuickItem*>(document->parent()) : nullptr) {
        describeAsCodeText(*area);
    }
    Q_EMIT textDocumentChanged();
    loadWhenReady();
}

void CodeDocument::setInitialText(const QString& text) {
    if (m_initialSet && m_initialText == text) {
        return;
    }
    m_initialText = text;
    m_initialSet = true;
    Q_EMIT initialTextChanged();
    loadWhenReady();
}

void CodeDocument::setLanguages(const QStringList& languages) {
    if (m_languages == languages) {
        return;
    }
    m_languages = languages;
    Q_EMIT languagesChanged();
    if (m_loaded) {
        attachHighlighter();
    }
}

QColor CodeDocument::background() {
    return CodeColours::background();
}

QColor CodeDocument::textColor() {
    return CodeColours::text();
}

QColor CodeDocument::lineNumberColor() {
    return CodeColours::lineNumber();
}

std::optional<Language> CodeDocument::languageOf(const QString& mode) {
    if (mode == u"yaml") {
        return Language::yaml;
    }
    if (mode == u"javascript") {
        return Language::javaScript;
    }
    if (mode == u"json") {
        return Language::json;
    }
    return std::nullopt;
}

std::optional<QString> CodeDocument::decodeUtf8(const QByteArray& bytes) {
    QStringDecoder decoder(QStringDecoder::Utf8);
    QString text = decoder.decode(bytes);
    if (decoder.hasError()) {
        return std::nullopt;
    }
    return text;
}

QString CodeDocument::urlError(const QString& url) {
    const AppLocalizations& texts = AppLocalizations::current();
    if (url.isEmpty()) {
        return texts.valueEmptyTip();
    }
    return isUrl(url) ? QString() : texts.valueUrlTip();
}

QTextDocument* CodeDocument::document() const {
    return m_textDocument ? m_textDocument->textDocument() : nullptr;
}

void CodeDocument::loadWhenReady() {
    QTextDocument* target = document();
    if (m_loaded || !target || !m_initialSet) {
        return;
    }
    m_loaded = true;
    attachHighlighter();
    // The text goes in once the highlighter has settled on the empty document: then each line is
    // coloured as it arrives, before the layout, and the document is laid out once.
    QTimer::singleShot(0, this, [this] {
        QTextDocument* loaded = document();
        if (!loaded) {
            return;
        }
        // The text area builds the nodes of the lines in view only when it observes the viewport. It asks
        // for that itself only when its own text property is set to a long text, which this direct load
        // passes by: without it every keystroke built the nodes of every line again.
        if (auto* edit = qobject_cast<QQuickItem*>(m_textDocument->parent())) {
            edit->setFlag(QQuickItem::ItemObservesViewport);
        }
        CodeDocumentLayout::install(*loaded);
        // Counted before the document tells that its contents changed, which the line numbers' width
        // follows.
        connect(loaded, &QTextDocument::contentsChange, loaded,
                [loaded](int position, int, int added) { countLines(*loaded, position, position + added); });
        loaded->setPlainText(packLines(m_initialText));
        loaded->setModified(false);
        connect(loaded, &QTextDocument::contentsChanged, this, &CodeDocument::contentsChanged);
    });
}

void CodeDocument::attachHighlighter() {
    delete m_highlighter;
    m_highlighter = nullptr;
    for (const QString& mode : std::as_const(m_languages)) {
        if (const std::optional<Language> language = languageOf(mode)) {
            // Owned by the text document it colours: a highlighter that goes before its document takes
            // every line's colours away, which lays a long document out again (seconds at 10 MB) just as
            // the page closes; one that goes with its document has nothing left to undo.
            QTextDocument* target = document();
            m_highlighter = new CodeHighlighter(*language, target ? static_cast<QObject*>(target) : this);
            m_highlighter->setDocument(target);
            return;
        }
    }
}

void CodeDocument::contentsChanged() {
    QTextDocument* current = document();
    if (!current) {
        return;
    }
    if (current->characterCount() - 1 != m_initialText.size()) {
        m_compare.stop();
        setModified(true);
    } else if (m_initialText.size() <= kInstantCompareLength) {
        compareWithInitial();
    } else {
        m_compare.start();
    }
}

void CodeDocument::compareWithInitial() {
    setModified(text() != m_initialText);
}

void CodeDocument::setModified(bool modified) {
    if (m_modified != modified) {
        m_modified = modified;
        Q_EMIT modifiedChanged();
    }
}

QString CodeDocument::text() const {
    QTextDocument* current = document();
    return current ? current->toPlainText() : m_initialText;
}

void CodeDocument::replaceAll(const QString& text) {
    QTextDocument* current = document();
    if (!current) {
        return;
    }
    QTextCursor cursor(current);
    cursor.beginEditBlock();
    cursor.select(QTextCursor::Document);
    cursor.insertText(packLines(text));
    cursor.endEditBlock();
}

bool CodeDocument::importBytes(const QByteArray& bytes) {
    const std::optional<QString> text = decodeUtf8(bytes);
    if (!text) {
        m_feedback.showNotifier(AppLocalizations::current().importNotUtf8());
        return false;
    }
    replaceAll(*text);
    Q_EMIT imported();
    return true;
}

void CodeDocument::importFile() {
    runDetached(importFileInto(this, m_feedback), QStringLiteral("importFile"));
}

void CodeDocument::importUrl(const QString& url) {
    runDetached(importUrlInto(this, m_feedback, url), QStringLiteral("importUrl"));
}

QCoro::Task<void> CodeDocument::importFileInto(QPointer<CodeDocument> self, UserFeedback& feedback) {
    try {
        auto picking = picker().pickerFile(true);
        const std::optional<PickedFile> picked = co_await picking;
        if (picked && self) {
            self->importBytes(picked->bytes.value_or(QByteArray()));
        }
    } catch (...) {
        feedback.showNotifier(describeErrorForUser(std::current_exception()));
    }
}

QCoro::Task<void> CodeDocument::importUrlInto(QPointer<CodeDocument> self, UserFeedback& feedback,
                                              QString url) {
    try {
        auto fetching = Request::instance().getTextResponseForUrl(url);
        const HttpResponse response = co_await fetching;
        if (self) {
            self->importBytes(response.body);
        }
    } catch (...) {
        feedback.showNotifier(describeErrorForUser(std::current_exception()));
    }
}

} // namespace nelmo
