#pragma once

// The document of the file editor page (QML `CodeDocument`): takes the text the page opens with into
// the text area's document, many lines to a block (packed_lines.h) laid out by the editor's own layout
// (code_document_layout.h), colours it in the first of the page's languages, tells whether the text
// differs from the opening text, and replaces the whole text from a file or an address as one undoable
// step. A file or download that is not UTF-8 text, and a failed download, leave the text as it was and
// say so in a status message.

#include "enum/enums.h"

#include <QColor>
#include <QCoroTask>
#include <QObject>
#include <QPointer>
#include <QQuickTextDocument>
#include <QStringList>
#include <QTimer>
#include <QtQml/qqmlregistration.h>
#include <memory>
#include <optional>

namespace nelmo {

class CodeHighlighter;
class UserFeedback;

class CodeDocument : public QObject {
    Q_OBJECT
    QML_ELEMENT
    // The text area's document; the opening text is put into it once both are given.
    Q_PROPERTY(
        QQuickTextDocument* textDocument READ textDocument WRITE setTextDocument NOTIFY textDocumentChanged)
    Q_PROPERTY(QString initialText READ initialText WRITE setInitialText NOTIFY initialTextChanged)
    // Mode names "yaml", "javascript", "json"; the first one known colours the text.
    Q_PROPERTY(QStringList languages READ languages WRITE setLanguages NOTIFY languagesChanged)
    // The text differs from the opening text.
    Q_PROPERTY(bool modified READ modified NOTIFY modifiedChanged)
    Q_PROPERTY(QColor background READ background CONSTANT)
    Q_PROPERTY(QColor textColor READ textColor CONSTANT)
    Q_PROPERTY(QColor lineNumberColor READ lineNumberColor CONSTANT)

public:
    // With the installed editor links' feedback.
    explicit CodeDocument(QObject* parent = nullptr);
    // `feedback` must outlive the document and its imports.
    explicit CodeDocument(UserFeedback& feedback, QObject* parent = nullptr);
    ~CodeDocument() override;

    QQuickTextDocument* textDocument() const { return m_textDocument; }
    void setTextDocument(QQuickTextDocument* document);
    QString initialText() const { return m_initialText; }
    void setInitialText(const QString& text);
    QStringList languages() const { return m_languages; }
    void setLanguages(const QStringList& languages);
    bool modified() const { return m_modified; }
    static QColor background();
    static QColor textColor();
    static QColor lineNumberColor();

    // The language a mode name stands for; none for another name.
    static std::optional<Language> languageOf(const QString& mode);
    // The text of `bytes` when they are UTF-8; none otherwise.
    static std::optional<QString> decodeUtf8(const QByteArray& bytes);

    // The address dialog's check of `url`: the error text, or empty for an address to fetch.
    Q_INVOKABLE static QString urlError(const QString& url);
    // The whole text.
    Q_INVOKABLE QString text() const;
    // Replaces the whole text as one step that a single undo takes back.
    Q_INVOKABLE void replaceAll(const QString& text);
    // Replaces the text by a file the user picks, or by the text at `url`.
    Q_INVOKABLE void importFile();
    Q_INVOKABLE void importUrl(const QString& url);
    // Replaces the text by `bytes` when they are UTF-8; otherwise says so and keeps the text.
    bool importBytes(const QByteArray& bytes);

Q_SIGNALS:
    void textDocumentChanged();
    void initialTextChanged();
    void languagesChanged();
    void modifiedChanged();
    // An import replaced the text.
    void imported();

private:
    QTextDocument* document() const;
    void loadWhenReady();
    void attachHighlighter();
    void contentsChanged();
    void compareWithInitial();
    void setModified(bool modified);
    static QCoro::Task<void> importFileInto(QPointer<CodeDocument> self, UserFeedback& feedback);
    static QCoro::Task<void> importUrlInto(QPointer<CodeDocument> self, UserFeedback& feedback, QString url);

    UserFeedback& m_feedback;
    QPointer<QQuickTextDocument> m_textDocument;
    QString m_initialText;
    QStringList m_languages;
    bool m_initialSet = false;
    bool m_loaded = false;
    bool m_modified = false;
    // Lives with the text document, which may go first.
    QPointer<CodeHighlighter> m_highlighter;
    // Comparing a long text with the opening text waits for a pause in the typing.
    QTimer m_compare;
};

} // namespace nelmo
