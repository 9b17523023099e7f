// The registry of pages against the module's QML files: every page has its file, and every page a QML
// file names through the registry is one of its keys.

#include "ui/home/page_registry.h"

#include <QDirIterator>
#include <QFile>
#include <QMetaEnum>
#include <QRegularExpression>
#include <QTest>

using namespace nelmo;

Q_DECLARE_METATYPE(PageRegistry::Page)

namespace {

// The leading colon is the resource form that QFile and QDirIterator read. A QML URL names the
// same place with the qrc scheme.
const QString kModuleRoot = QStringLiteral(":/qt/qml/Nelmo");

// The paths of the module's QML files in the resources.
QStringList qmlFilesOfTheModule() {
    QStringList paths;
    for (QDirIterator it(kModuleRoot, {QStringLiteral("*.qml")}, QDir::Files, QDirIterator::Subdirectories);
         it.hasNext();) {
        paths.append(it.next());
    }
    return paths;
}

// The slash in front makes the whole file name count: without it, a type `View` would be found in
// `ToolsView.qml`.
bool moduleHasType(const QString& typeName) {
    const QString fileName = QLatin1Char('/') + typeName + QStringLiteral(".qml");
    const QStringList files = qmlFilesOfTheModule();
    return std::any_of(files.begin(), files.end(),
                       [&](const QString& path) { return path.endsWith(fileName); });
}

} // namespace

class TestPageRegistry : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void everyPageHasItsFile_data() {
        QTest::addColumn<PageRegistry::Page>("page");
        // One row for each page under its type name, so a page added to the registry is tested
        // without a change here.
        for (const PageRegistry::Page page : PageRegistry::pages()) {
            QTest::newRow(qPrintable(PageRegistry::typeName(page))) << page;
        }
    }
    void everyPageHasItsFile() {
        QFETCH(PageRegistry::Page, page);
        const QString name = PageRegistry::typeName(page);
        const QUrl url = PageRegistry::urlOf(page);
        QVERIFY2(moduleHasType(name), qPrintable(name + " has no QML file"));
        // The path of the URL starts with a slash, so a colon in front turns it into a resource
        // path. The check above accepts the file in any folder; this one requires it where the URL
        // points.
        QVERIFY(QFile::exists(QLatin1Char(':') + url.path()));
        QVERIFY(url.path().endsWith(QLatin1Char('/') + name + QStringLiteral(".qml")));
    }

    void theModuleNamesOnlyPagesOfTheRegistry() {
        const QMetaEnum pages = QMetaEnum::fromType<PageRegistry::Page>();
        // Members of the registry that are not pages.
        const QStringList members{QStringLiteral("urlOf")};
        // Captures the word after the dot, as in `PageRegistry.ToolsView`. It searches plain text,
        // so a mention inside a QML comment counts as well.
        const QRegularExpression named(QStringLiteral("\\bPageRegistry\\.(\\w+)"));
        int namedPages = 0;
        for (const QString& path : qmlFilesOfTheModule()) {
            QFile file(path);
            QVERIFY(file.open(QIODevice::ReadOnly));
            const QString text = QString::fromUtf8(file.readAll());
            for (const QRegularExpressionMatch& match : named.globalMatch(text)) {
                const QString key = match.captured(1);
                if (members.contains(key)) {
                    continue;
                }
                bool known = false;
                // The flag decides, not the returned value, because keyToValue answers -1 for an
                // unknown key.
                pages.keyToValue(qPrintable(key), &known);
                QVERIFY2(known, qPrintable(path + " names the page " + key + ", which the registry lacks"));
                ++namedPages;
            }
        }
        // Without this the test would pass with nothing checked if no file were found or the
        // pattern matched nowhere.
        QVERIFY(namedPages > 0);
    }
};

QTEST_GUILESS_MAIN(TestPageRegistry)
#include "tst_page_registry.moc"
