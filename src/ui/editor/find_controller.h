#pragma once

// The find bar's search over a document (QML `FindController`): plain text or a regular expression,
// with or without case and whole words, the matches counted and one of them current, moving forward and
// back around the ends. The search runs on the main thread in slices of a few milliseconds, so a
// document of many megabytes never holds the window up, and it stops at a cap of matches. A pattern that
// is no valid regular expression finds nothing. An edit of the document searches again after a pause.

#include <QElapsedTimer>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QQuickTextDocument>
#include <QRegularExpression>
#include <QTimer>
#include <QtQml/qqmlregistration.h>

namespace nelmo {

class FindController : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(
        QQuickTextDocument* textDocument READ textDocument WRITE setTextDocument NOTIFY textDocumentChanged)
    // The find mode: the bar shows while it is on.
    Q_PROPERTY(bool active READ active NOTIFY activeChanged)
    Q_PROPERTY(QString pattern READ pattern WRITE setPattern NOTIFY patternChanged)
    Q_PROPERTY(bool caseSensitive READ caseSensitive WRITE setCaseSensitive NOTIFY optionsChanged)
    Q_PROPERTY(bool regularExpression READ regularExpression WRITE setRegularExpression NOTIFY optionsChanged)
    Q_PROPERTY(bool wholeWord READ wholeWord WRITE setWholeWord NOTIFY optionsChanged)
    // False while the pattern is no valid regular expression.
    Q_PROPERTY(bool patternValid READ patternValid NOTIFY resultChanged)
    Q_PROPERTY(bool searching READ searching NOTIFY resultChanged)
    Q_PROPERTY(int count READ count NOTIFY resultChanged)
    // The current match counted from 0; -1 without a result.
    Q_PROPERTY(int currentIndex READ currentIndex NOTIFY resultChanged)
    Q_PROPERTY(bool hasResult READ hasResult NOTIFY resultChanged)
    // The search stopped at the cap: there are more matches than counted.
    Q_PROPERTY(bool capped READ capped NOTIFY resultChanged)
    Q_PROPERTY(int currentStart READ currentStart NOTIFY resultChanged)
    Q_PROPERTY(int currentEnd READ currentEnd NOTIFY resultChanged)
    // "3/12" for the third of twelve matches ("3/50000+" past the cap), "none" without a result.
    Q_PROPERTY(QString counterText READ counterText NOTIFY resultChanged)

public:
    static constexpr int kMatchCap = 50000;
    // How long one slice of the search may hold the main thread.
    static constexpr int kSliceMs = 4;

    explicit FindController(QObject* parent = nullptr);

    QQuickTextDocument* textDocument() const { return m_textDocument; }
    void setTextDocument(QQuickTextDocument* document);
    bool active() const { return m_active; }
    QString pattern() const { return m_pattern; }
    void setPattern(const QString& pattern);
    bool caseSensitive() const { return m_caseSensitive; }
    void setCaseSensitive(bool on);
    bool regularExpression() const { return m_regularExpression; }
    void setRegularExpression(bool on);
    bool wholeWord() const { return m_wholeWord; }
    void setWholeWord(bool on);
    bool patternValid() const { return m_patternValid; }
    bool searching() const { return m_searching; }
    int count() const { return int(m_matches.size()); }
    int currentIndex() const { return m_current; }
    bool hasResult() const { return m_current >= 0; }
    bool capped() const { return m_capped; }
    int currentStart() const;
    int currentEnd() const;
    QString counterText() const;

    // The expression a search uses; an invalid one for a pattern that is none.
    static QRegularExpression expressionFor(const QString& pattern, bool caseSensitive,
                                            bool regularExpression, bool wholeWord);

    Q_INVOKABLE void open();
    Q_INVOKABLE void close();
    Q_INVOKABLE void next();
    Q_INVOKABLE void previous();
    // Where the caret stands: the first match at or after it becomes current when a search ends.
    Q_INVOKABLE void setCaret(int position) { m_caret = position; }

Q_SIGNALS:
    void textDocumentChanged();
    void activeChanged();
    void patternChanged();
    void optionsChanged();
    void resultChanged();
    // The current match moved (by next, previous or a new search).
    void currentMatchMoved();

private:
    struct Match {
        int start = 0;
        int length = 0;
    };

    // A search the user asked for selects its current match; one run again after an edit leaves the
    // caret where the user types.
    void restart(bool selectsMatch = true);
    void searchSlice();
    void finish();
    void clearResult();

    QPointer<QQuickTextDocument> m_textDocument;
    bool m_active = false;
    QString m_pattern;
    bool m_caseSensitive = false;
    bool m_regularExpression = false;
    bool m_wholeWord = false;
    bool m_patternValid = true;
    bool m_searching = false;
    bool m_capped = false;
    bool m_selectsMatch = true;
    int m_current = -1;
    int m_caret = 0;
    QList<Match> m_matches;
    QRegularExpression m_expression;
    // The next block to search and the search it belongs to.
    int m_nextBlock = 0;
    QTimer m_slice;
    QTimer m_editPause;
    // Selecting and showing the match a search ends on lays out its lines: a turn of the event loop of
    // its own, not added to the last slice's.
    QTimer m_reveal;
};

} // namespace nelmo
