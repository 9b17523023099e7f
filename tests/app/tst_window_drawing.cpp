/*
 * Checks how windowDrawingFor chooses between Default and Software from a set of environment
 * variables and the file names in a device folder. Each table row gives both as string lists,
 * which the test turns into a QProcessEnvironment and a temporary folder, so the result does not
 * depend on the graphics devices or variables of the machine running it. With no variables set, a
 * render node decides; the other rows show variables overriding that choice in either direction.
 */
#include "app/window_drawing.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace nelmo;

class TestWindowDrawing : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void choosesByDeviceAndAsk_data() {
        QTest::addColumn<QStringList>("environment");
        QTest::addColumn<QStringList>("devices");
        QTest::addColumn<WindowDrawing>("expected");
        const QStringList renderNode{QStringLiteral("card0"), QStringLiteral("renderD128")};
        QTest::newRow("a render node") << QStringList() << renderNode << WindowDrawing::Default;
        QTest::newRow("no devices") << QStringList() << QStringList() << WindowDrawing::Software;
        // Together with the first row this shows that renderD128 is the entry that counts: card0
        // alone still gives Software.
        QTest::newRow("a card without a render node")
            << QStringList() << QStringList{QStringLiteral("card0")} << WindowDrawing::Software;
        QTest::newRow("software asked for") << QStringList{QStringLiteral("LIBGL_ALWAYS_SOFTWARE=1")}
                                            << renderNode << WindowDrawing::Software;
        // The value is looked at, not just the presence of the variable: 0 leaves the choice to
        // the render node.
        QTest::newRow("software asked off")
            << QStringList{QStringLiteral("LIBGL_ALWAYS_SOFTWARE=0")} << renderNode << WindowDrawing::Default;
        QTest::newRow("a renderer named for Qt") << QStringList{QStringLiteral("QSG_RHI_BACKEND=opengl")}
                                                 << QStringList() << WindowDrawing::Default;
        // Without devices the answer would be Software, yet naming a backend gives Default even
        // when the backend named is "software": the setting is left to Qt.
        QTest::newRow("a backend named for Qt") << QStringList{QStringLiteral("QT_QUICK_BACKEND=software")}
                                                << QStringList() << WindowDrawing::Default;
    }
    void choosesByDeviceAndAsk() {
        QFETCH(QStringList, environment);
        QFETCH(QStringList, devices);
        QFETCH(WindowDrawing, expected);
        QTemporaryDir renderNodes;
        // Opening for writing creates an empty ordinary file, which is enough because the choice
        // goes by the name of the entry.
        for (const QString& device : devices) {
            QFile file(renderNodes.filePath(device));
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
        QProcessEnvironment variables;
        for (const QString& line : environment) {
            // The split is at the first equals sign: "LIBGL_ALWAYS_SOFTWARE=1" gives the name and
            // "1", and a value with further equals signs would stay whole.
            variables.insert(line.section(QLatin1Char('='), 0, 0), line.section(QLatin1Char('='), 1));
        }
        QCOMPARE(windowDrawingFor(variables, renderNodes.path()), expected);
    }
    void aMissingDeviceFolderMeansSoftware() {
        QCOMPARE(windowDrawingFor({}, QStringLiteral("/nonexistent/dri")), WindowDrawing::Software);
    }
};

QTEST_GUILESS_MAIN(TestWindowDrawing)
#include "tst_window_drawing.moc"
