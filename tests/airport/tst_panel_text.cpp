// A plan's description as the panel's administrator wrote it, HTML or not, as the plain lines the
// screens split into features.

#include "airport/panel_text.h"

#include <QTest>

using namespace nelmo;

// Passes each row's description through plainTextOfHtml and compares the whole result, so line
// ends and spaces count as much as the words. The rows fix two ways of reading: text without a tag
// keeps its own line ends, while in markup the line ends come from the tags and a line break in
// the source is just a space.
class TestPanelText : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void plainText_data() {
        QTest::addColumn<QString>("html");
        QTest::addColumn<QString>("text");
        QTest::newRow("plain text as it is") << "• Fast nodes\r\n\r\n- No logs"
                                             << "• Fast nodes\r\n\r\n- No logs";
        QTest::newRow("a lone angle bracket is no tag") << "1 GB < 2 GB"
                                                        << "1 GB < 2 GB";
        // The newlines and indents between the tags leave no trace: two items give two lines, with
        // no blank line before, between or after them.
        QTest::newRow("list items") << "<ul>\n  <li>All regions</li>\n  <li>3 devices</li>\n</ul>"
                                    << "All regions\n3 devices";
        QTest::newRow("paragraphs and breaks") << "<p>Line one<br/>Line two</p><p>Line <b>three</b></p>"
                                               << "Line one\nLine two\nLine three";
        QTest::newRow("break in capitals") << "A<BR>B"
                                           << "A\nB";
        QTest::newRow("source line breaks are spaces") << "<p>one\ntwo</p>"
                                                       << "one two";
        QTest::newRow("references") << "Fast &amp; safe &lt;3&gt; &quot;ok&quot; &#39;x&#39; &#x1F680;"
                                    << "Fast & safe <3> \"ok\" 'x' \U0001F680";
        QTest::newRow("unknown reference kept") << "a &foo; b"
                                                << "a &foo; b";
        // 1114112 is 0x110000, one past the last Unicode code point 0x10FFFF. It becomes the
        // replacement character U+FFFD, and the text behind it goes on.
        QTest::newRow("reference out of range") << "&#1114112;x"
                                                << "\uFFFDx";
        QTest::newRow("comments and attributes")
            << "<!-- note --><div class=\"a\">Priority <span style=\"color:red\">support</span></div>"
            << "Priority support";
        QTest::newRow("script text is not run, only shown") << "<script>alert(1)</script>ok"
                                                            << "alert(1)ok";
    }
    void plainText() {
        QFETCH(QString, html);
        QFETCH(QString, text);
        QCOMPARE(plainTextOfHtml(html), text);
    }
};

QTEST_GUILESS_MAIN(TestPanelText)
#include "tst_panel_text.moc"
