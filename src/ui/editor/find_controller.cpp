/*
 * Searches a document block by block on the main thread, in timed slices, and keeps one match
 * current. The setters, open, close and the pause after an edit all lead to restart, which drops
 * the old result and runs the first slice. searchSlice re-arms a zero-interval timer until the
 * blocks run out or the cap is reached, and finish then picks the current match. The slices share
 * m_nextBlock and m_matches, which hold good only for the text they were started on, so a change
 * of text stops the slices before a new search begins.
 */
#include "ui/editor/find_controller.h"

#include "l10n/app_localizations.h"
#include "ui/editor/packed_lines.h"
#include "ui/kit/locale_follow.h"

#include <QTextBlock>
#include <QTextDocument>

namespace nelmo {

namespace {

// How long after the last edit an open search runs again.
constexpr int kEditPauseMs = 200;

} // namespace

FindController::FindController(QObject* parent)
    : QObject(parent) {
    // The counter's "none".
    onLocaleChange(this, [this] { Q_EMIT resultChanged(); });
    m_slice.setSingleShot(true);
    m_slice.setInterval(0);
    connect(&m_slice, &QTimer::timeout, this, &FindController::searchSlice);
    m_editPause.setSingleShot(true);
    m_editPause.setInterval(kEditPauseMs);
    connect(&m_editPause, &QTimer::timeout, this, [this] { restart(false); });
    m_reveal.setSingleShot(true);
    m_reveal.setInterval(0);
    connect(&m_reveal, &QTimer::timeout, this, &FindController::currentMatchMoved);
}

void FindController::setTextDocument(QQuickTextDocument* document) {
    if (m_textDocument == document) {
        return;
    }
    // The QPointer is null if the old document was destroyed. Otherwise every connection from its
    // text to this object goes, so that edits there no longer start a search here.
    if (m_textDocument && m_textDocument->textDocument()) {
        disconnect(m_textDocument->textDocument(), nullptr, this, nullptr);
    }
    m_textDocument = document;
    if (QTextDocument* text = document ? document->textDocument() : nullptr) {
        // Only a change of the text: selecting text next to an emoji reports the contents changed with
        // nothing changed, and a search started again for it took the user back to the match at the caret.
        connect(text, &QTextDocument::contentsChange, this, [this](int, int removed, int added) {
            if (removed == 0 && added == 0) {
                return;
            }
            // Pending slices stop at once because m_nextBlock and the offsets found so far belong
            // to the text before the edit. Starting a running timer begins its wait anew: edits at
            // 0, 150 and 300 ms give one search, at 500 ms.
            if (m_active && !m_pattern.isEmpty()) {
                m_slice.stop();
                m_reveal.stop();
                m_editPause.start();
            }
        });
    }
    Q_EMIT textDocumentChanged();
    restart();
}

void FindController::setPattern(const QString& pattern) {
    if (m_pattern == pattern) {
        return;
    }
    m_pattern = pattern;
    Q_EMIT patternChanged();
    restart();
}

void FindController::setCaseSensitive(bool on) {
    if (m_caseSensitive != on) {
        m_caseSensitive = on;
        Q_EMIT optionsChanged();
        restart();
    }
}

void FindController::setRegularExpression(bool on) {
    if (m_regularExpression != on) {
        m_regularExpression = on;
        Q_EMIT optionsChanged();
        restart();
    }
}

void FindController::setWholeWord(bool on) {
    if (m_wholeWord != on) {
        m_wholeWord = on;
        Q_EMIT optionsChanged();
        restart();
    }
}

int FindController::currentStart() const {
    return m_current >= 0 ? m_matches.at(m_current).start : -1;
}

int FindController::currentEnd() const {
    // The end is exclusive: a match at 10 of length 3 ends at 13.
    return m_current >= 0 ? m_matches.at(m_current).start + m_matches.at(m_current).length : -1;
}

QString FindController::counterText() const {
    if (m_current < 0) {
        return AppLocalizations::current().none();
    }
    return QStringLiteral("%1/%2%3").arg(m_current + 1).arg(m_matches.size()).arg(m_capped ? u"+" : u"");
}

QRegularExpression FindController::expressionFor(const QString& pattern, bool caseSensitive,
                                                 bool regularExpression, bool wholeWord) {
    QString source = regularExpression ? pattern : QRegularExpression::escape(pattern);
    // The group keeps an alternation between both boundaries: without it "cat|dog" would become
    // \bcat|dog\b and find the "cat" of "category".
    if (wholeWord) {
        source = QStringLiteral("\\b(?:") + source + QStringLiteral(")\\b");
    }
    QRegularExpression expression(source, caseSensitive ? QRegularExpression::NoPatternOption
                                                        : QRegularExpression::CaseInsensitiveOption);
    expression.optimize();
    return expression;
}

void FindController::open() {
    if (!m_active) {
        m_active = true;
        Q_EMIT activeChanged();
        restart();
    }
}

void FindController::close() {
    if (m_active) {
        m_active = false;
        Q_EMIT activeChanged();
        // With m_active off, restart starts no search and only stops the timers and empties the
        // result.
        restart();
    }
}

void FindController::next() {
    // A current match exists only after finish has found matches, so this check also keeps the
    // remainder from dividing by zero, and a step during a search does nothing.
    if (m_current >= 0) {
        m_current = (m_current + 1) % int(m_matches.size());
        Q_EMIT resultChanged();
        Q_EMIT currentMatchMoved();
    }
}

void FindController::previous() {
    if (m_current >= 0) {
        // The size is added first because the remainder of a negative number is negative in C++:
        // from index 0 of 12 this gives 11, where -1 would read as no result.
        m_current = (m_current + int(m_matches.size()) - 1) % int(m_matches.size());
        Q_EMIT resultChanged();
        Q_EMIT currentMatchMoved();
    }
}

void FindController::clearResult() {
    m_matches.clear();
    m_current = -1;
    m_capped = false;
    m_nextBlock = 0;
}

void FindController::restart(bool selectsMatch) {
    m_selectsMatch = selectsMatch;
    // The timers stop before the result is cleared, so that no slice or reveal of the previous
    // search acts on the new one.
    m_slice.stop();
    m_editPause.stop();
    m_reveal.stop();
    clearResult();
    m_patternValid = true;
    m_searching = false;
    const bool searchable =
        m_active && !m_pattern.isEmpty() && m_textDocument && m_textDocument->textDocument();
    if (searchable) {
        m_expression = expressionFor(m_pattern, m_caseSensitive, m_regularExpression, m_wholeWord);
        m_patternValid = m_expression.isValid();
        m_searching = m_patternValid;
    }
    // Listeners see the emptied result first; a short search then ends within this same call and
    // reports again from finish.
    Q_EMIT resultChanged();
    if (m_searching) {
        searchSlice();
    }
}

void FindController::searchSlice() {
    QTextDocument* document = m_textDocument ? m_textDocument->textDocument() : nullptr;
    // The document can go away between two slices; finish then takes m_searching back to false.
    if (!document) {
        finish();
        return;
    }
    QElapsedTimer clock;
    clock.start();
    QTextBlock block = document->findBlockByNumber(m_nextBlock);
    while (block.isValid()) {
        const QString text = block.text();
        for (const QStringView line : linesOf(text)) {
            // The line is a view into `text`, so the pointer difference is its offset in the
            // block: a block at 100, a line at 20 and a match at 5 give position 125. Each line is
            // matched by itself, so ^ and $ mean its ends and no match spans two lines.
            const int lineStart = block.position() + int(line.data() - text.constData());
            QRegularExpressionMatchIterator it = m_expression.globalMatch(line);
            while (it.hasNext()) {
                const QRegularExpressionMatch match = it.next();
                // An empty match (a pattern like "x*") marks no text to show.
                if (match.capturedLength() == 0) {
                    continue;
                }
                m_matches.append({lineStart + int(match.capturedStart()), int(match.capturedLength())});
                if (m_matches.size() >= kMatchCap) {
                    m_capped = true;
                    finish();
                    return;
                }
            }
        }
        block = block.next();
        ++m_nextBlock;
        // The clock is read after a whole block, so each slice moves on by at least one block, and
        // a long block can take a slice past kSliceMs.
        if (clock.elapsed() >= kSliceMs) {
            break;
        }
    }
    if (block.isValid()) {
        m_slice.start();
    } else {
        finish();
    }
}

void FindController::finish() {
    m_searching = false;
    if (!m_matches.isEmpty()) {
        // Matches are stored in document order, so the first hit is the nearest one onward: with
        // starts 5, 40 and 90, a caret at 50 picks index 2, and one at 95 wraps to 0.
        const auto atCaret = std::find_if(m_matches.cbegin(), m_matches.cend(),
                                          [this](const Match& match) { return match.start >= m_caret; });
        m_current = atCaret == m_matches.cend() ? 0 : int(atCaret - m_matches.cbegin());
    }
    Q_EMIT resultChanged();
    if (m_current >= 0 && m_selectsMatch) {
        m_reveal.start();
    }
}

} // namespace nelmo
