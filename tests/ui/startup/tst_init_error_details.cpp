/*
 * Checks the exact text that copying an error leaves on the clipboard: each part under its marker,
 * with line breaks inside a part kept.
 */
#include "ui/startup/init_error_details.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QTest>

using namespace nelmo;

class TestInitErrorDetails : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void copyPutsBothTextsWithTheirMarkersOnTheClipboard() {
        InitErrorDetails details;
        details.copy(QStringLiteral("Local data is damaged."),
                     QStringLiteral("while reading\nthe configuration"));
        QCOMPARE(
            QGuiApplication::clipboard()->text(),
            QStringLiteral("=== ERROR ===\nLocal data is damaged.\n\n=== STACK TRACE ===\nwhile reading\nthe "
                           "configuration"));
    }
};

// The clipboard needs an application object, which this macro creates before the tests run.
QTEST_MAIN(TestInitErrorDetails)
#include "tst_init_error_details.moc"
