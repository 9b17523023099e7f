/*
 * Checks that CommonPrint puts "[APP] " before each line, writes it to standard output and, once a
 * callback is attached, hands the same line to that callback with its level. Values of token
 * parameters must be replaced in both places. Standard output is captured by pointing its file
 * descriptor at a temporary file, so a capture has to exist before the logging it should see, and
 * reading its text ends it.
 */
#include "common/common_print.h"

#include <QTemporaryFile>
#include <QTest>
#include <cstdio>
#include <unistd.h>

using namespace nelmo;

namespace {

// Everything written to standard output while it lives.
class CapturedStdout {
public:
    CapturedStdout() {
        // On failure QVERIFY returns from the constructor here, with m_saved still -1, so nothing
        // was redirected and restore() has nothing to undo.
        QVERIFY(m_file.open());
        // Text buffered earlier must leave for the real output now, or it would end up in the
        // file.
        std::fflush(stdout);
        m_saved = dup(STDOUT_FILENO);
        dup2(m_file.handle(), STDOUT_FILENO);
    }
    ~CapturedStdout() { restore(); }
    // Restoring first flushes what was logged into the file and lets later test messages reach the
    // real output. The seek is needed because the duplicated descriptor shares its offset with
    // m_file, and writing has left it at the end.
    QByteArray text() {
        restore();
        m_file.seek(0);
        return m_file.readAll();
    }

private:
    void restore() {
        // text() and the destructor both come here; resetting m_saved to -1 makes the second call
        // do nothing, so the descriptor is not closed twice.
        if (m_saved >= 0) {
            // The flush has to come before the switch back, otherwise lines still in the buffer
            // would go to the real output and be missing from the capture.
            std::fflush(stdout);
            dup2(m_saved, STDOUT_FILENO);
            close(m_saved);
            m_saved = -1;
        }
    }
    QTemporaryFile m_file;
    int m_saved = -1;
};

} // namespace

class TestCommonPrint : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void beforeAttachingOnlyStandardOutput() {
        CommonPrint print;
        CapturedStdout out;
        print.log(QStringLiteral("pause"));
        QCOMPARE(out.text(), QByteArray("[APP] pause\n"));
    }

    void afterAttachingAlsoTheInAppList() {
        CommonPrint print;
        QList<std::pair<QString, LogLevel>> lines;
        print.attach([&](const QString& line, LogLevel level) { lines.append({line, level}); });
        CapturedStdout out;
        print.log(QStringLiteral("pause"));
        // The level shows only in the callback's argument; the printed line looks the same as for
        // info, which is what the call without a level yields.
        print.log(QStringLiteral("failed"), LogLevel::warning);
        QCOMPARE(out.text(), QByteArray("[APP] pause\n[APP] failed\n"));
        QCOMPARE(lines,
                 (QList<std::pair<QString, LogLevel>>{{QStringLiteral("[APP] pause"), LogLevel::info},
                                                      {QStringLiteral("[APP] failed"), LogLevel::warning}}));
    }

    void tokenValuesAreRedacted_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("logged");
        QTest::newRow("address without a scheme")
            << "HTTP 404: No route /api/v1/client/app/getVersion?token=s3cr3t"
            << "HTTP 404: No route /api/v1/client/app/getVersion?token=(redacted)";
        // The parameter name matches in any case and also as the end of access_token, and keeps
        // its spelling. The value ends at "&" or ";", so x=1 survives.
        QTest::newRow("among other parameters, any case")
            << "sub.example/s?flag=clash&TOKEN=s3cr3t&x=1 and access_token=s3cr3t;"
            << "sub.example/s?flag=clash&TOKEN=(redacted)&x=1 and access_token=(redacted);";
        QTest::newRow("quoted in a page") << "<a href=\"/s?token=s3cr3t\">"
                                          << "<a href=\"/s?token=(redacted)\">";
        // Without an equals sign after the name there is no value to hide, and the text passes
        // unchanged.
        QTest::newRow("none") << "token: none given"
                              << "token: none given";
    }
    void tokenValuesAreRedacted() {
        QFETCH(QString, text);
        QFETCH(QString, logged);
        CommonPrint print;
        QStringList lines;
        print.attach([&](const QString& line, LogLevel) { lines.append(line); });
        CapturedStdout out;
        print.log(text);
        QCOMPARE(out.text(), "[APP] " + logged.toUtf8() + '\n');
        QCOMPARE(lines, QStringList{"[APP] " + logged});
    }
};

QTEST_GUILESS_MAIN(TestCommonPrint)
#include "tst_common_print.moc"
