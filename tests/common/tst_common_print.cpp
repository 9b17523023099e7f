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
        QVERIFY(m_file.open());
        std::fflush(stdout);
        m_saved = dup(STDOUT_FILENO);
        dup2(m_file.handle(), STDOUT_FILENO);
    }
    ~CapturedStdout() { restore(); }
    QByteArray text() {
        restore();
        m_file.seek(0);
        return m_file.readAll();
    }

private:
    void restore() {
        if (m_saved >= 0) {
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
        print.log(QStringLiteral("failed"), LogLevel::warning);
        QCOMPARE(out.text(), QByteArray("[APP] pause\n[APP] failed\n"));
        QCOMPARE(lines,
                 (QList<std::pair<QString, LogLevel>>{{QStringLiteral("[APP] pause"), LogLevel::info},
                                                      {QStringLiteral("[APP] failed"), LogLevel::warning}}));
    }
};

QTEST_GUILESS_MAIN(TestCommonPrint)
#include "tst_common_print.moc"
