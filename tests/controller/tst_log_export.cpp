/*
 * Checks how log entries become text and how that text is exported through a file picker. A fake
 * picker supplies the destination and records the suggested name and folder, while a virtual clock
 * fixes the date in the name. After an export, finished or cancelled, the private temporary folder
 * must be empty again.
 */
#include "controller/log_export.h"
#include "storage/app_path.h"
#include "support/fake_picker.h"
#include "support/file_contents.h"
#include "support/temp_home.h"
#include "support/virtual_time.h"
#include "support/wait.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTest>

using namespace nelmo;
using nelmo::test::FakePicker;

namespace {

// What the application's private temporary folder holds.
QStringList stagedFiles() {
    // Hidden is included so that a leftover file whose name starts with a dot is noticed too.
    return QFileInfo(AppPath::instance().tempFilePath()).dir().entryList(QDir::Files | QDir::Hidden);
}

} // namespace

class TestLogExport : public QObject {
    Q_OBJECT

    test::TempHome m_home;

private Q_SLOTS:
    void encoding_data() {
        QTest::addColumn<QList<Log>>("logs");
        QTest::addColumn<QString>("text");
        QTest::newRow("empty") << QList<Log>{} << QString();
        // Entries are joined by a line feed with none after the last. A line feed inside a payload
        // is not escaped, so one entry may span several lines.
        QTest::newRow("two, multi-line payload kept")
            << QList<Log>{{LogLevel::info, QStringLiteral("a"), QStringLiteral("2026-03-01 10:00:00")},
                          {LogLevel::error, QStringLiteral("b\nc"), QStringLiteral("2026-03-01 10:00:01")}}
            << QStringLiteral("Log(logLevel: LogLevel.info, payload: a, dateTime: 2026-03-01 10:00:00)\n"
                              "Log(logLevel: LogLevel.error, payload: b\nc, dateTime: 2026-03-01 10:00:01)");
    }
    void encoding() {
        QFETCH(QList<Log>, logs);
        QFETCH(QString, text);
        QCOMPARE(test::await(encodeLogsTask(logs)), text);
    }

    void exportSavesPrivatelyUnderTheDatedName_data() {
        QTest::addColumn<QList<Log>>("logs");
        QTest::addColumn<QByteArray>("content");
        // An empty list is still exported: the call answers true and the file exists with no
        // content.
        QTest::newRow("empty list, empty file") << QList<Log>{} << QByteArray();
        QTest::newRow("one entry") << QList<Log>{{LogLevel::warning, QStringLiteral("w"),
                                                  QStringLiteral("t")}}
                                   << QByteArray("Log(logLevel: LogLevel.warning, payload: w, dateTime: t)");
    }
    void exportSavesPrivatelyUnderTheDatedName() {
        QFETCH(QList<Log>, logs);
        QFETCH(QByteArray, content);
        // Half past midnight is close to a date change: a shift of one hour back would put
        // 2026-02-28 in the name.
        test::VirtualTime clock(DateTime::parse(u"2026-03-01T00:30:00"));
        FakePicker picker;
        const QString destination = m_home.filePath(QStringLiteral("chosen/export.log"));
        picker.answer = destination;
        QVERIFY(test::await(exportLogs(logs, picker)));
        QCOMPARE(picker.askedName, QStringLiteral("NELMO_2026-03-01.log"));
        QCOMPARE(picker.askedFolder, AppPath::instance().downloadDirPath());
        QCOMPARE(test::readFile(destination), content);
        // Only the group and other bits are masked in, so the owner's permissions do not affect
        // the check.
        const QFile::Permissions others = QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup |
                                          QFile::ReadOther | QFile::WriteOther | QFile::ExeOther;
        QCOMPARE(QFile::permissions(destination) & others, QFile::Permissions());
        QVERIFY(stagedFiles().isEmpty());
    }

    void cancelledExportIsFalseAndLeavesNothing() {
        // A picker with no answer set stands for the user cancelling the dialog.
        FakePicker picker;
        QVERIFY(
            !test::await(exportLogs({{LogLevel::info, QStringLiteral("x"), QStringLiteral("t")}}, picker)));
        QVERIFY(stagedFiles().isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestLogExport)
#include "tst_log_export.moc"
