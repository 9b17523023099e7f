#include "profile/yaml.h"

#include <array>
#include <charconv>
#include <string_view>

namespace nelmo {

namespace {

bool isSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// The escape of a character that may not stand as it is inside a double-quoted scalar (control
// characters, DEL and the Unicode line and paragraph separators), else an empty view. `length` is
// the number of bytes the character takes.
std::string_view escapeOf(std::string_view text, std::size_t at, std::size_t& length) {
    static constexpr std::array<std::string_view, 32> control{
        "\\0",   "\\x01", "\\x02", "\\x03", "\\x04", "\\x05", "\\x06", "\\a",   "\\b",   "\\t",   "\\n",
        "\\v",   "\\f",   "\\r",   "\\x0E", "\\x0F", "\\x10", "\\x11", "\\x12", "\\x13", "\\x14", "\\x15",
        "\\x16", "\\x17", "\\x18", "\\x19", "\\x1A", "\\e",   "\\x1C", "\\x1D", "\\x1E", "\\x1F"};
    const auto c = static_cast<unsigned char>(text[at]);
    length = 1;
    if (c < 0x20) {
        return control[c];
    }
    if (c == 0x7F) {
        return "\\x7F";
    }
    const std::string_view rest = text.substr(at);
    if (rest.starts_with("\xC2\x85")) {
        length = 2;
        return "\\u0085";
    }
    if (rest.starts_with("\xE2\x80\xA8")) {
        length = 3;
        return "\\u2028";
    }
    if (rest.starts_with("\xE2\x80\xA9")) {
        length = 3;
        return "\\u2029";
    }
    if (rest.starts_with("\xEF\xBB\xBF")) {
        length = 3;
        return "\\uFEFF";
    }
    return {};
}

// The bytes that may begin something escapeOf escapes, or a quote or backslash: every other byte stands
// as it is in a double-quoted scalar, so most bytes of a text are passed over with one look-up.
constexpr std::array<bool, 256> kMaybeEscaped = [] {
    std::array<bool, 256> maybe{};
    for (std::size_t c = 0; c < 0x20; ++c) {
        maybe[c] = true;
    }
    for (const unsigned char c : {'"', '\\', '\x7F', '\xC2', '\xE2', '\xEF'}) {
        maybe[c] = true;
    }
    return maybe;
}();

bool maybeEscaped(char c) {
    return kMaybeEscaped[static_cast<unsigned char>(c)];
}

bool needsEscape(std::string_view text, std::size_t at) {
    std::size_t length = 0;
    return maybeEscaped(text[at]) && !escapeOf(text, at, length).empty();
}

void writeQuoted(std::string& out, std::string_view text) {
    out += '"';
    std::size_t plainFrom = 0;
    for (std::size_t i = 0; i < text.size();) {
        const char c = text[i];
        if (!maybeEscaped(c)) {
            ++i;
            continue;
        }
        std::size_t length = 1;
        std::string_view escape;
        if (c == '"') {
            escape = "\\\"";
        } else if (c == '\\') {
            escape = "\\\\";
        } else {
            escape = escapeOf(text, i, length);
        }
        if (escape.empty()) {
            ++i;
            continue;
        }
        out.append(text.substr(plainFrom, i - plainFrom));
        out += escape;
        i += length;
        plainFrom = i;
    }
    out.append(text.substr(plainFrom));
    out += '"';
}

// YAML 1.1 and 1.2 numbers in any of their spellings: decimal with underscores and exponents, hex,
// octal, binary, sexagesimal, infinities and NaN.
bool looksLikeNumber(std::string_view text) {
    if (text == ".nan" || text == ".NaN" || text == ".NAN") {
        return true;
    }
    if (!text.empty() && (text.front() == '-' || text.front() == '+')) {
        text.remove_prefix(1);
    }
    if (text == ".inf" || text == ".Inf" || text == ".INF") {
        return true;
    }
    if (text.size() > 2 && text[0] == '0' &&
        std::string_view("xXoObB").find(text[1]) != std::string_view::npos) {
        return text.substr(2).find_first_not_of("0123456789abcdefABCDEF_") == std::string_view::npos;
    }
    if (text.find(':') != std::string_view::npos) {
        return !text.empty() && isDigit(text.front()) &&
               text.find_first_not_of("0123456789_:.") == std::string_view::npos;
    }
    std::size_t i = 0;
    bool digits = false;
    for (; i < text.size() && (isDigit(text[i]) || text[i] == '_'); ++i) {
        digits = digits || isDigit(text[i]);
    }
    if (i < text.size() && text[i] == '.') {
        for (++i; i < text.size() && (isDigit(text[i]) || text[i] == '_'); ++i) {
            digits = digits || isDigit(text[i]);
        }
    }
    if (!digits) {
        return false;
    }
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        if (i < text.size() && (text[i] == '-' || text[i] == '+')) {
            ++i;
        }
        const std::size_t exponent = i;
        while (i < text.size() && isDigit(text[i])) {
            ++i;
        }
        if (i == exponent) {
            return false;
        }
    }
    return i == text.size();
}

bool isReservedWord(std::string_view text) {
    static constexpr std::array<std::string_view, 9> words{"true", "false", "null", "yes", "no",
                                                           "on",   "off",   "~",    "<<"};
    if (text.size() > 5) {
        return false;
    }
    std::array<char, 5> lower{};
    for (std::size_t i = 0; i < text.size(); ++i) {
        lower[i] = (text[i] >= 'A' && text[i] <= 'Z') ? char(text[i] - 'A' + 'a') : text[i];
    }
    const std::string_view folded(lower.data(), text.size());
    for (const auto word : words) {
        if (folded == word) {
            return true;
        }
    }
    return false;
}

bool looksLikeDate(std::string_view text) {
    return text.size() >= 8 && isDigit(text[0]) && isDigit(text[1]) && isDigit(text[2]) && isDigit(text[3]) &&
           text[4] == '-' && isDigit(text[5]);
}

// A key may stand plain only when a YAML 1.1 or 1.2 reader takes it back as this very text.
bool keyNeedsQuotes(std::string_view key) {
    if (key.empty() || key == "?" || key == ":" || key == "-" || key == "=" || isReservedWord(key) ||
        looksLikeNumber(key) || looksLikeDate(key)) {
        return true;
    }
    if (isSpace(key.front()) || isSpace(key.back())) {
        return true;
    }
    if (std::string_view("{}[]>,&*#|@%!'\"`").find(key.front()) != std::string_view::npos) {
        return true;
    }
    if (key.size() >= 2 && (key[0] == '-' || key[0] == '?' || key[0] == ':') && isSpace(key[1])) {
        return true;
    }
    for (std::size_t i = 0; i < key.size(); ++i) {
        const char c = key[i];
        if (needsEscape(key, i)) {
            return true;
        }
        if (c == ':' && (i + 1 == key.size() || isSpace(key[i + 1]))) {
            return true;
        }
        if (c == '#' && isSpace(key[i - 1])) {
            return true;
        }
    }
    return false;
}

void writeKey(std::string& out, std::string_view key) {
    if (keyNeedsQuotes(key)) {
        writeQuoted(out, key);
    } else {
        out += key;
    }
}

void writeDouble(std::string& out, double value) {
    QString text;
    writeDoubleText(text, value);
    out += text.toStdString();
}

template <class Number>
void writeInteger(std::string& out, Number value) {
    std::array<char, 24> buffer{};
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
    out.append(buffer.data(), result.ptr);
}

// A text with a line break goes into a literal block unless it holds characters that only the
// double-quoted form can carry.
bool isLiteral(std::string_view text) {
    if (text.find('\n') == std::string_view::npos) {
        return false;
    }
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\n' && text[i] != '\t' && needsEscape(text, i)) {
            return false;
        }
    }
    return true;
}

// The header ("|", "|-", "|+", with an indentation indicator when the first line that is not empty
// starts with a space) and the lines of a literal block, each line indented.
void writeLiteral(std::string& out, std::string_view text, std::size_t indent) {
    std::string_view body = text;
    const bool endsWithBreak = body.ends_with('\n');
    if (endsWithBreak) {
        body.remove_suffix(1);
    }
    out += '|';
    const std::size_t firstText = body.find_first_not_of('\n');
    if (firstText != std::string_view::npos && body[firstText] == ' ') {
        out += '2';
    }
    // Clipping keeps one final line break only after some content; keep everything otherwise.
    if (!endsWithBreak) {
        out += '-';
    } else if (body.ends_with('\n') || body.empty()) {
        out += '+';
    }
    out += '\n';
    std::size_t start = 0;
    while (true) {
        const std::size_t end = body.find('\n', start);
        const std::string_view line =
            body.substr(start, end == std::string_view::npos ? body.npos : end - start);
        if (!line.empty()) {
            out.append(indent, ' ');
            out += line;
        }
        out += '\n';
        if (end == std::string_view::npos) {
            break;
        }
        start = end + 1;
    }
}

// What the writer gathers before it hands a piece to its device.
constexpr std::size_t kPieceBytes = 64 * 1024;

class Writer {
public:
    // Without a device the whole text stays in `out`.
    explicit Writer(std::string& out, QIODevice* device = nullptr)
        : m_out(out)
        , m_device(device) {}

    void writeDocument(const json::value& value) {
        if (isBlock(value)) {
            writeBlock(value, 0, false);
        } else {
            writeInline(value, 2);
        }
        handOver();
    }

private:
    static bool isBlock(const json::value& value) {
        return (value.is_object() && !value.get_object().empty()) ||
               (value.is_array() && !value.get_array().empty());
    }

    // A value that starts on the current line and ends its last line; further lines at `indent`.
    void writeInline(const json::value& value, std::size_t indent) {
        switch (value.kind()) {
        case json::kind::null:
            m_out += "null";
            break;
        case json::kind::bool_:
            m_out += value.get_bool() ? "true" : "false";
            break;
        case json::kind::int64:
            writeInteger(m_out, value.get_int64());
            break;
        case json::kind::uint64:
            writeInteger(m_out, value.get_uint64());
            break;
        case json::kind::double_:
            writeDouble(m_out, value.get_double());
            break;
        case json::kind::string: {
            const std::string_view text = value.get_string();
            if (isLiteral(text)) {
                writeLiteral(m_out, text, indent);
                return;
            }
            writeQuoted(m_out, text);
            break;
        }
        case json::kind::array:
            m_out += "[]";
            break;
        case json::kind::object:
            m_out += "{}";
            break;
        }
        m_out += '\n';
    }

    // A non-empty map or list whose lines sit at `indent`; the first one continues the current line
    // when `continuesLine` (a list item's "- ").
    void writeBlock(const json::value& value, std::size_t indent, bool continuesLine) {
        bool first = true;
        if (value.is_object()) {
            for (const auto& entry : value.get_object()) {
                startLine(indent, first && continuesLine);
                first = false;
                writeKey(m_out, entry.key());
                if (isBlock(entry.value())) {
                    m_out += ":\n";
                    writeBlock(entry.value(), indent + 2, false);
                } else {
                    m_out += ": ";
                    writeInline(entry.value(), indent + 2);
                }
            }
            return;
        }
        for (const auto& item : value.get_array()) {
            startLine(indent, first && continuesLine);
            first = false;
            m_out += "- ";
            if (isBlock(item)) {
                writeBlock(item, indent + 2, true);
            } else {
                writeInline(item, indent + 2);
            }
        }
    }

    void startLine(std::size_t indent, bool continuesLine) {
        if (m_out.size() >= kPieceBytes) {
            handOver();
        }
        if (!continuesLine) {
            m_out.append(indent, ' ');
        }
    }

    // The gathered text to the device; the buffer keeps its memory for the next piece.
    void handOver() {
        if (m_device) {
            m_device->write(m_out.data(), qint64(m_out.size()));
            m_out.clear();
        }
    }

    std::string& m_out;
    QIODevice* m_device;
};

} // namespace

std::string Yaml::encodeUtf8(const json::value& value) {
    std::string out;
    Writer(out).writeDocument(value);
    return out;
}

void Yaml::write(const json::value& value, QIODevice& device) {
    std::string piece;
    piece.reserve(2 * kPieceBytes);
    Writer(piece, &device).writeDocument(value);
}

} // namespace nelmo
