/*
 * Finds the id of a JSON line by walking the members of its outermost object from left to right
 * with a single cursor. Keys and values are cut out or stepped over as raw bytes, and only keys
 * and a textual id go through the JSON parser, one short token at a time. Whatever stops the walk
 * early, the id found up to then is still given.
 */
#include "core/service/reply_id.h"

#include "common/json.h"

namespace nelmo {

namespace {

constexpr QByteArrayView kBlanks(" \t\n\r");
constexpr QByteArrayView kWordEnds(",}]");

class MemberReader {
public:
    explicit MemberReader(QByteArrayView text)
        : m_text(text) {}

    // Each early return hands back `found` rather than none, so `{"id":"7","data":[1,2` still
    // gives 7 although the array never closes. The loop ends at the first byte after a value that
    // is not a comma, and what follows is not looked at.
    std::optional<QString> id() {
        std::optional<QString> found;
        skipBlanks();
        if (!take('{')) {
            return found;
        }
        do {
            skipBlanks();
            const std::optional<QByteArrayView> key = stringToken();
            skipBlanks();
            if (!key || !take(':')) {
                return found;
            }
            skipBlanks();
            if (decodedString(*key) != QStringLiteral("id")) {
                if (!skipValue()) {
                    return found;
                }
            } else if (peek('"')) {
                const std::optional<QByteArrayView> value = stringToken();
                if (!value) {
                    return found;
                }
                found = decodedString(*value);
            } else {
                // Cleared before the value is skipped: an id that is not text overrides an earlier
                // one even when the line breaks off inside it, so `{"id":"a","id":5}` gives none.
                found.reset();
                if (!skipValue()) {
                    return found;
                }
            }
            skipBlanks();
        } while (take(','));
        return found;
    }

private:
    bool atEnd() const { return m_at >= m_text.size(); }
    bool peek(char c) const { return !atEnd() && m_text[m_at] == c; }

    bool take(char c) {
        if (!peek(c)) {
            return false;
        }
        ++m_at;
        return true;
    }

    void skipBlanks() {
        while (!atEnd() && kBlanks.contains(m_text[m_at])) {
            ++m_at;
        }
    }

    // A whole string token with its quotes; none when the text ends inside it.
    std::optional<QByteArrayView> stringToken() {
        const qsizetype start = m_at;
        if (!take('"')) {
            return std::nullopt;
        }
        while (!atEnd()) {
            const char c = m_text[m_at++];
            if (c == '\\') {
                // Skips the escaped character, so that `\"` does not end the token. After a
                // backslash that is the last byte the cursor lies one past the end, which is why
                // atEnd() tests with >=.
                ++m_at;
            } else if (c == '"') {
                return m_text.sliced(start, m_at - start);
            }
        }
        return std::nullopt;
    }

    // Steps over one value: a string, a bracketed value to its matching close, or a bare word.
    bool skipValue() {
        if (peek('"')) {
            return stringToken().has_value();
        }
        if (!peek('[') && !peek('{')) {
            const qsizetype start = m_at;
            while (!atEnd() && !kBlanks.contains(m_text[m_at]) && !kWordEnds.contains(m_text[m_at])) {
                ++m_at;
            }
            // An empty word, as in `{"a":,`, is no value and stops the walk.
            return m_at > start;
        }
        // Counts both kinds of bracket together, without checking that they match. For
        // `[1,{"b":2}]` the count goes 1, 2, 1, 0 and the cursor stops after the last bracket.
        // Strings are stepped over whole, since brackets inside them must not count.
        qsizetype open = 0;
        while (!atEnd()) {
            if (peek('"')) {
                if (!stringToken()) {
                    return false;
                }
                continue;
            }
            const char c = m_text[m_at++];
            if (c == '[' || c == '{') {
                ++open;
            } else if ((c == ']' || c == '}') && --open == 0) {
                return true;
            }
        }
        return false;
    }

    // Expects the token with its quotes, which make it a complete JSON document; the parser then
    // resolves the escapes.
    static std::optional<QString> decodedString(QByteArrayView token) {
        try {
            const json::value value = parseJson(std::string_view(token.data(), std::size_t(token.size())));
            return toQString(value.get_string());
        } catch (const JsonError&) {
            return std::nullopt;
        }
    }

    QByteArrayView m_text;
    qsizetype m_at = 0;
};

} // namespace

std::optional<QString> replyIdOf(QByteArrayView line) {
    return MemberReader(line).id();
}

} // namespace nelmo
