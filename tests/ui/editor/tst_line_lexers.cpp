// The line lexers of the code editor: which runs of a line each language colours, and what a line
// hands on to the next.

#include "ui/editor/line_lexers.h"

#include <QTest>

using namespace nelmo;

// Runs the YAML, JavaScript and JSON lexers over single lines and short sequences of lines and
// checks the coloured runs they report. A lexer takes a line, the state left by the line before
// and a list to fill with spans, and returns the state for the next line; 0 is the state a text
// starts in. Expected runs are written as text, which describe() also makes of the spans, so a
// failed comparison shows words and not offsets. Declaring the metatype lets the data tables carry
// a lexer as a column.
Q_DECLARE_METATYPE(nelmo::LineLexer)

namespace {

// A line's coloured runs as "text=token" items, e.g. "name=attribute".
QStringList describe(QStringView line, const QList<TokenSpan>& spans) {
    // Indexed by the token's integer value, so the order has to follow the enum's and a new token
    // needs its name at the same place.
    static const char* const names[] = {"comment",   "keyword", "string", "number", "literal",
                                        "attribute", "title",   "symbol", "builtIn"};
    QStringList items;
    for (const TokenSpan& span : spans) {
        items.append(line.mid(span.start, span.length).toString() + u'=' +
                     QString::fromLatin1(names[int(span.token)]));
    }
    return items;
}

} // namespace

class LineLexersTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void colouredRuns_data() {
        QTest::addColumn<LineLexer>("lexer");
        QTest::addColumn<QString>("line");
        QTest::addColumn<QStringList>("runs");
        QTest::newRow("yaml key and number") << LineLexer(lexYamlLine) << u"mixed-port: 7890"_qs
                                             << QStringList{u"mixed-port=attribute"_qs, u"7890=number"_qs};
        QTest::newRow("yaml key with a colon in its value")
            << LineLexer(lexYamlLine) << u"external-controller: 127.0.0.1:9090 # local"_qs
            << QStringList{u"external-controller=attribute"_qs, u"# local=comment"_qs};
        QTest::newRow("yaml bullet and flow mapping")
            << LineLexer(lexYamlLine) << u"  - {name: \"JP 1\", port: 443, udp: true}"_qs
            << QStringList{u"-=symbol"_qs,       u"name=attribute"_qs, u"\"JP 1\"=string"_qs,
                           u"port=attribute"_qs, u"443=number"_qs,     u"udp=attribute"_qs,
                           u"true=literal"_qs};
        // A quoted text before the colon is a key, quotes included, and a hash within quotes opens
        // no comment.
        QTest::newRow("yaml quoted key and hash inside a string")
            << LineLexer(lexYamlLine) << u"'router.lan': \"a #b\""_qs
            << QStringList{u"'router.lan'=attribute"_qs, u"\"a #b\"=string"_qs};
        QTest::newRow("yaml rule line stays plain")
            << LineLexer(lexYamlLine) << u"  - DOMAIN-SUFFIX,example.org,Proxy"_qs
            << QStringList{u"-=symbol"_qs};
        QTest::newRow("yaml anchor and document marker")
            << LineLexer(lexYamlLine) << u"---"_qs << QStringList{u"---=symbol"_qs};
        QTest::newRow("js declaration")
            << LineLexer(lexJavaScriptLine) << u"const main = (config) => { // entry"_qs
            << QStringList{u"const=keyword"_qs, u"main=title"_qs, u"// entry=comment"_qs};
        // The line holds 'a\'b': the escaped quote does not end the string, so the run goes on to
        // the last quote.
        QTest::newRow("js strings, numbers, built-ins and keys")
            << LineLexer(lexJavaScriptLine) << u"console.log({ port: 0x1F, name: 'a\\'b', on: null })"_qs
            << QStringList{u"console=builtIn"_qs, u"port=attribute"_qs, u"0x1F=number"_qs,
                           u"name=attribute"_qs,  u"'a\\'b'=string"_qs, u"on=attribute"_qs,
                           u"null=literal"_qs};
        // After "=" a slash opens a regular expression, after the name a it divides. Neither the
        // escaped slash nor the one in brackets closes the expression, and the flags gi belong to
        // its run.
        QTest::newRow("js regular expression after =")
            << LineLexer(lexJavaScriptLine) << u"let re = /a\\/b[/]/gi; x = a / b"_qs
            << QStringList{u"let=keyword"_qs, u"/a\\/b[/]/gi=string"_qs};
        // A string is an attribute as a key and a string as a value; the sign and the exponent are
        // part of the number.
        QTest::newRow("json keys and values")
            << LineLexer(lexJsonLine) << u"{\"port\": -1.5e3, \"tls\": false, \"name\": \"x\"}"_qs
            << QStringList{u"\"port\"=attribute"_qs, u"-1.5e3=number"_qs,      u"\"tls\"=attribute"_qs,
                           u"false=literal"_qs,      u"\"name\"=attribute"_qs, u"\"x\"=string"_qs};
    }
    void colouredRuns() {
        QFETCH(LineLexer, lexer);
        QFETCH(QString, line);
        QFETCH(QStringList, runs);
        QList<TokenSpan> spans;
        // The returned 0 is checked too: no line in this table may leave anything open for the
        // next.
        QCOMPARE(lexer(line, 0, spans), 0);
        QCOMPARE(describe(line, spans), runs);
    }

    // What spans lines: a YAML block scalar runs while lines are indented past its key, a JavaScript
    // block comment and template literal until they close.
    void statesAcrossLines_data() {
        QTest::addColumn<LineLexer>("lexer");
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<QStringList>("lastRuns");
        // The empty third line is not indented past the key, yet does not end the scalar, so "b:
        // 2" is one string and not a key with a number.
        QTest::newRow("yaml block scalar")
            << LineLexer(lexYamlLine) << QStringList{u"script: |"_qs, u"  a: 1"_qs, u""_qs, u"  b: 2"_qs}
            << QStringList{u"b: 2=string"_qs};
        // The key stands at column 2: the text at column 4 belongs to the scalar, while the line
        // back at column 2 is read as a key again.
        QTest::newRow("yaml block scalar ends at the key's indentation")
            << LineLexer(lexYamlLine) << QStringList{u"  script: >"_qs, u"    text"_qs, u"  next: 1"_qs}
            << QStringList{u"next=attribute"_qs, u"1=number"_qs};
        QTest::newRow("js block comment")
            << LineLexer(lexJavaScriptLine) << QStringList{u"/* a"_qs, u"b */ return 1"_qs}
            << QStringList{u"b */=comment"_qs, u"return=keyword"_qs, u"1=number"_qs};
        QTest::newRow("js template literal")
            << LineLexer(lexJavaScriptLine) << QStringList{u"const t = `a"_qs, u"b` + x"_qs}
            << QStringList{u"b`=string"_qs};
    }
    void statesAcrossLines() {
        QFETCH(LineLexer, lexer);
        QFETCH(QStringList, lines);
        QFETCH(QStringList, lastRuns);
        int state = 0;
        QList<TokenSpan> spans;
        for (const QString& line : lines) {
            // Only the last line's runs are compared, so the spans start afresh on each line while
            // the state is carried over.
            spans.clear();
            state = lexer(line, state, spans);
        }
        QCOMPARE(describe(lines.last(), spans), lastRuns);
    }

    // Whatever a line holds, the runs lie inside it and in order.
    void runsStayInsideTheLine_data() {
        QTest::addColumn<LineLexer>("lexer");
        QTest::addColumn<QString>("line");
        // Lines broken off or left open, each given to all three lexers whatever language it
        // resembles: 10 lines make 30 rows.
        for (const QString& line : {u"\"unclosed"_qs, u"'it''s"_qs, u"a: [\"x\", {b: 'c"_qs, u"/* open"_qs,
                                    u"x = /[/"_qs, u"- - - "_qs, u": : :"_qs, u"0x"_qs, u"1e"_qs, u"`"_qs}) {
            QTest::newRow(qPrintable(QStringLiteral("yaml ") + line)) << LineLexer(lexYamlLine) << line;
            QTest::newRow(qPrintable(QStringLiteral("js ") + line)) << LineLexer(lexJavaScriptLine) << line;
            QTest::newRow(qPrintable(QStringLiteral("json ") + line)) << LineLexer(lexJsonLine) << line;
        }
    }
    void runsStayInsideTheLine() {
        QFETCH(LineLexer, lexer);
        QFETCH(QString, line);
        QList<TokenSpan> spans;
        lexer(line, 0, spans);
        // One past the end of the previous run. After a run over 0 to 2 the next may start at 3,
        // touching it, but not at 2.
        int end = 0;
        for (const TokenSpan& span : spans) {
            QVERIFY(span.start >= end);
            QVERIFY(span.length > 0);
            end = span.start + span.length;
        }
        QVERIFY(end <= line.size());
    }
};

QTEST_GUILESS_MAIN(LineLexersTest)
#include "tst_line_lexers.moc"
