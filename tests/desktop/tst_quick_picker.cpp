// The picker over Qt Quick's file dialogs, answered at its seam (the requests it announces), and the
// picked file it reads.

#include "desktop/quick_picker.h"
#include "storage/app_path.h"
#include "support/fake_picker.h"
#include "support/file_contents.h"
#include "support/temp_home.h"
#include "support/wait.h"

#include <QFile>
#include <QFileInfo>
#include <QSignalSpy>
#include <QTest>

using namespace nelmo;

// One temporary home serves the whole class, so a file written for one row is still there for the
// next.
class TestQuickPicker : public QObject {
    Q_OBJECT

    test::TempHome m_home;

private Q_SLOTS:
    void answers_data() {
        QTest::addColumn<QUrl>("chosen");
        QTest::addColumn<std::optional<QString>>("path");
        QTest::newRow("a local file")
            << QUrl::fromLocalFile("/tmp/a b.log") << std::optional<QString>("/tmp/a b.log");
        // A URL without a scheme is accepted when its path is absolute.
        QTest::newRow("a typed name as a bare path")
            << QUrl("/tmp/typed.log") << std::optional<QString>("/tmp/typed.log");
        // There is nothing to resolve a relative name against, so it counts as no choice.
        QTest::newRow("a relative path") << QUrl("typed.log") << std::optional<QString>();
        QTest::newRow("not a local file")
            << QUrl("https://example.invalid/a.log") << std::optional<QString>();
    }
    void answers() {
        QFETCH(QUrl, chosen);
        QFETCH(std::optional<QString>, path);
        QuickPicker picker;
        // The answer comes while the request is still being announced, inside chooseSavePath, so
        // the picker must already be able to take it when it emits the signal.
        connect(&picker, &QuickPicker::saveRequested, &picker, [&picker, chosen] { picker.answer(chosen); });
        QCOMPARE(test::await(picker.chooseSavePath(QStringLiteral("NELMO.log"), QStringLiteral("/tmp"))),
                 path);
    }

    void aSaveRequestNamesTheFileAndTheFolder() {
        QuickPicker picker;
        QSignalSpy requests(&picker, &QuickPicker::saveRequested);
        auto choosing = picker.chooseSavePath(QStringLiteral("NELMO_2026-03-01.log"),
                                              QStringLiteral("/home/u/Downloads"));
        // The request is out as soon as the call returns, before the task is awaited.
        QCOMPARE(requests.size(), 1);
        QCOMPARE(requests[0][0].toString(), QStringLiteral("NELMO_2026-03-01.log"));
        QCOMPARE(requests[0][1].toUrl(), QUrl::fromLocalFile(QStringLiteral("/home/u/Downloads")));
        // The task is still waiting for the dialog; without an end to it the await below would not
        // finish.
        picker.cancel();
        QCOMPARE(test::await(std::move(choosing)), std::nullopt);
    }

    void oneDialogAtATime() {
        QuickPicker picker;
        QSignalSpy requests(&picker, &QuickPicker::openRequested);
        auto first = picker.chooseOpenPath(QStringLiteral("/tmp"));
        // The second call is turned down at once and announces nothing: the request count stays at
        // one, and the first dialog keeps waiting for its answer.
        QCOMPARE(test::await(picker.chooseOpenPath(QStringLiteral("/tmp"))), std::nullopt);
        QCOMPARE(requests.size(), 1);
        picker.answer(QUrl::fromLocalFile(QStringLiteral("/tmp/profile.yaml")));
        QCOMPARE(test::await(std::move(first)), std::optional<QString>(QStringLiteral("/tmp/profile.yaml")));
    }

    void aPickerGoingAwayCancelsItsDialog() {
        auto picker = std::make_unique<QuickPicker>();
        // Makes this picker the one nelmo::picker() gives out, so that the last check can see it
        // withdrawn.
        picker->setInstalled(true);
        auto choosing = picker->chooseOpenPath(QStringLiteral("/tmp"));
        // The task outlives the picker that started it. Destroying the picker has to finish the
        // task as cancelled, or its awaiter would wait forever.
        picker.reset();
        QCOMPARE(test::await(std::move(choosing)), std::nullopt);
        // With no picker installed the lookup throws; it does not hand out the destroyed one.
        QVERIFY_THROWS_EXCEPTION(std::logic_error, nelmo::picker());
    }

    void aPickedFileIsRead_data() {
        QTest::addColumn<bool>("withData");
        QTest::newRow("with its bytes") << true;
        QTest::newRow("without") << false;
    }
    void aPickedFileIsRead() {
        QFETCH(bool, withData);
        const QString path = m_home.filePath(QStringLiteral("profile.yaml"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("mixed-port: 7890\n");
        // Closing flushes the buffered bytes, so the picker reads the whole file.
        file.close();
        test::FakePicker fake;
        fake.openAnswer = path;
        const std::optional<PickedFile> picked = test::await(fake.pickerFile(withData));
        QVERIFY(picked);
        QCOMPARE(picked->name, QStringLiteral("profile.yaml"));
        QCOMPARE(picked->path, path);
        // Without data the bytes are absent, which is not the same as an empty array: that would
        // mean an empty file.
        QCOMPARE(picked->bytes, withData ? std::optional<QByteArray>("mixed-port: 7890\n") : std::nullopt);
    }

    void aCancelledPickGivesNothing() {
        test::FakePicker fake;
        // No answer was set on the fake, which stands for a cancelled dialog.
        QVERIFY(!test::await(fake.pickerFile()));
    }

    void savingWritesTheBytesPrivately_data() {
        QTest::addColumn<bool>("chosen");
        QTest::newRow("a path chosen") << true;
        QTest::newRow("cancelled") << false;
    }
    void savingWritesTheBytesPrivately() {
        QFETCH(bool, chosen);
        // The exports folder is not made by the test, so saving has to cope with a destination
        // whose folder may not exist.
        const QString destination = m_home.filePath(QStringLiteral("exports/Tokyo.yaml"));
        // Clears what the row before has saved; otherwise the cancelled row would find that file
        // and fail.
        QFile::remove(destination);
        test::FakePicker fake;
        if (chosen) {
            fake.answer = destination;
        }
        const std::optional<QString> saved =
            test::await(fake.saveFile(QStringLiteral("Tokyo"), QByteArray("proxies: []\n")));
        QCOMPARE(fake.askedName, QStringLiteral("Tokyo"));
        // The dialog is to start in the downloads folder, and this is checked for a cancelled save
        // too.
        QCOMPARE(fake.askedFolder, AppPath::instance().downloadDirPath());
        QCOMPARE(saved, chosen ? std::optional<QString>(destination) : std::nullopt);
        QCOMPARE(QFileInfo::exists(destination), chosen);
        if (chosen) {
            QCOMPARE(test::readFile(destination), QByteArray("proxies: []\n"));
            // Qt also reports what the current user may do, in the User bits. Masking those leaves
            // the file's own mode, which must be 0600 with nothing for group or others.
            QCOMPARE(QFile::permissions(destination) & ~(QFile::ReadUser | QFile::WriteUser),
                     QFile::ReadOwner | QFile::WriteOwner);
        }
    }

    // The file to offer may be gone (a log export whose staging file was pruned): an empty file is
    // offered, and nothing is left at its path.
    void aMissingSourceIsOfferedEmpty() {
        const QString source = m_home.filePath(QStringLiteral("staged/missing.log"));
        const QString destination = m_home.filePath(QStringLiteral("chosen.log"));
        test::FakePicker fake;
        fake.answer = destination;
        // A missing source does not make the save fail: it still gives a path.
        QVERIFY(test::await(fake.saveFileWithPath(QStringLiteral("NELMO.log"), source)));
        QVERIFY(QFileInfo::exists(destination));
        QCOMPARE(test::readFile(destination), QByteArray());
        // Reading the source must not create it.
        QVERIFY(!QFileInfo::exists(source));
    }
};

QTEST_GUILESS_MAIN(TestQuickPicker)
#include "tst_quick_picker.moc"
