/*
 * Reduces HTML to trimmed, non-empty lines of plain text. The order of the steps carries the
 * result: source line breaks are flattened, block ends become line breaks, the remaining tags go,
 * and references are decoded last. "<p>A</p><p>B &lt; C</p>" gives "A" and "B < C" on two lines.
 */
#include "airport/panel_text.h"

#include <QHash>
#include <QRegularExpression>
#include <QStringList>

namespace nelmo {

namespace {

// A letter must follow the bracket, so "a < b" and "<3" stay text. Comments are matched to their
// end mark, even over several lines or with tags inside.
const QRegularExpression& tagPattern() {
    static const QRegularExpression pattern(QStringLiteral(R"(<!--.*?-->|</?[A-Za-z][^<>]*>)"),
                                            QRegularExpression::DotMatchesEverythingOption);
    return pattern;
}

const QRegularExpression& lineBreakPattern() {
    static const QRegularExpression pattern(QStringLiteral(R"(<br\s*/?>|</(?:p|li|div|h[1-6])\s*>)"),
                                            QRegularExpression::CaseInsensitiveOption);
    return pattern;
}

const QRegularExpression& sourceLineBreakPattern() {
    static const QRegularExpression pattern(QStringLiteral(R"(\s*[\r\n]+\s*)"));
    return pattern;
}

// Seven decimal or six hexadecimal digits reach the last code point, 1114111 or 10FFFF, and never
// overflow the conversion to uint.
const QRegularExpression& referencePattern() {
    static const QRegularExpression pattern(
        QStringLiteral(R"(&(#[0-9]{1,7}|#[xX][0-9A-Fa-f]{1,6}|[A-Za-z]+);)"));
    return pattern;
}

// The named references an editor writes; others stay as they are.
const QHash<QString, QString>& namedReferences() {
    static const QHash<QString, QString> names{
        {QStringLiteral("amp"), QStringLiteral("&")},    {QStringLiteral("lt"), QStringLiteral("<")},
        {QStringLiteral("gt"), QStringLiteral(">")},     {QStringLiteral("quot"), QStringLiteral("\"")},
        {QStringLiteral("apos"), QStringLiteral("'")},   {QStringLiteral("nbsp"), QStringLiteral(" ")},
        {QStringLiteral("middot"), QStringLiteral("·")}, {QStringLiteral("bull"), QStringLiteral("•")},
        {QStringLiteral("mdash"), QStringLiteral("—")},  {QStringLiteral("ndash"), QStringLiteral("–")},
        {QStringLiteral("hellip"), QStringLiteral("…")}, {QStringLiteral("copy"), QStringLiteral("©")},
        {QStringLiteral("reg"), QStringLiteral("®")},    {QStringLiteral("times"), QStringLiteral("×")},
        {QStringLiteral("check"), QStringLiteral("✓")},
    };
    return names;
}

QString decodedReference(const QString& name) {
    if (!name.startsWith(u'#')) {
        // An unknown name is put back with its "&" and ";". The lookup minds case, so "&AMP;"
        // stays as written.
        return namedReferences().value(name, u'&' + name + u';');
    }
    const bool hex = name.size() > 1 && (name[1] == u'x' || name[1] == u'X');
    bool ok = false;
    const uint code = name.mid(hex ? 2 : 1).toUInt(&ok, hex ? 16 : 10);
    // Zero, surrogates and values past the Unicode range name no character and become the
    // replacement character. "#x41" passes as 0x41, the letter A.
    if (!ok || code == 0 || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) {
        return QStringLiteral("\uFFFD");
    }
    const char32_t point = code;
    return QString::fromUcs4(&point, 1);
}

// One pass over the source text, with decoded output never scanned again: "&amp;lt;" gives "&lt;",
// not "<".
QString decodeReferences(const QString& text) {
    QString out;
    qsizetype from = 0;
    for (const QRegularExpressionMatch& match : referencePattern().globalMatch(text)) {
        out += QStringView(text).mid(from, match.capturedStart() - from);
        out += decodedReference(match.captured(1));
        from = match.capturedEnd();
    }
    out += QStringView(text).mid(from);
    return out;
}

} // namespace

QString plainTextOfHtml(const QString& text) {
    if (!text.contains(tagPattern()) && !text.contains(referencePattern())) {
        return text;
    }
    // Line breaks of the source are only white space in HTML.
    QString flat = QString(text).replace(sourceLineBreakPattern(), QStringLiteral(" "));
    // Must come before the tags are removed, as the tag pattern matches "<br>" and "</p>" too.
    flat.replace(lineBreakPattern(), QStringLiteral("\n"));
    flat.remove(tagPattern());
    QStringList lines;
    // Decoding after the tags are gone keeps "&lt;b&gt;" as the visible text "<b>".
    for (const QString& line : decodeReferences(flat).split(u'\n')) {
        if (const QString trimmed = line.simplified(); !trimmed.isEmpty()) {
            lines.append(trimmed);
        }
    }
    return lines.join(u'\n');
}

} // namespace nelmo
