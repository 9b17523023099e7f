// The editor's imports that leave the text as it was say so through the feedback the document is given,
// not through whatever the process has installed.

#include "l10n/app_localizations.h"
#include "support/fake_user_feedback.h"
#include "support/wait.h"
#include "ui/editor/code_document.h"

#include <QSignalSpy>
#include <QTest>

using namespace nelmo;

// Feeds the document input it has to turn down, once as raw bytes and once as a download, and
// checks both sides of the refusal: a notice lands in the fake feedback handed to the constructor,
// and the imported signal stays silent.
class CodeDocumentTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { AppLocalizations::load(LocaleId::of(QStringLiteral("en"))); }

    void refusedBytesAreToldAndNotImported() {
        test::FakeUserFeedback feedback;
        CodeDocument document(feedback);
        QSignalSpy imported(&document, &CodeDocument::imported);
        // 0x63 is a plain "c", but 0xC3 opens a two-byte sequence and 0x28 cannot continue it, so
        // the bytes stop being UTF-8 at the second one.
        QVERIFY(!document.importBytes(QByteArray::fromHex("63c328ff")));
        QCOMPARE(feedback.notices,
                 QStringList{QStringLiteral("The file is not UTF-8 text, nothing was imported")});
        QCOMPARE(imported.count(), 0);
    }

    void failedDownloadIsTold() {
        test::FakeUserFeedback feedback;
        CodeDocument document(feedback);
        QSignalSpy imported(&document, &CodeDocument::imported);
        document.importUrl(QStringLiteral("http://127.0.0.1:1/profile.yaml"));
        // The outcome arrives after importUrl has returned, so the notice is waited for, up to ten
        // seconds.
        QVERIFY(test::waitUntil([&] { return !feedback.notices.isEmpty(); }, 10000));
        QCOMPARE(feedback.notices.size(), 1);
        QVERIFY(!feedback.notices.first().isEmpty());
        QCOMPARE(imported.count(), 0);
    }
};

QTEST_MAIN(CodeDocumentTest)
#include "tst_code_document.moc"
