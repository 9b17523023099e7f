/*
 * Links a page's navigation label, enum key and QML file. The label finds its enum value in
 * navigationPages, the value's key is the type name, and that name finds the file among the
 * module's resources. A key therefore has to equal its file's base name.
 */
#include "ui/home/page_registry.h"

#include <QDirIterator>
#include <QFileInfo>
#include <QHash>
#include <QMetaEnum>
#include <algorithm>
#include <array>
#include <utility>

namespace nelmo {

namespace {

using NavigationPage = std::pair<PageLabel, PageRegistry::Page>;

// The page the home frame shows for each navigation entry.
constexpr std::array<NavigationPage, enumCount<PageLabel>> navigationPages{{
    {PageLabel::dashboard, PageRegistry::AirportSplitPage},
    {PageLabel::proxies, PageRegistry::ProxiesView},
    {PageLabel::profiles, PageRegistry::ProfilesView},
    {PageLabel::requests, PageRegistry::RequestsView},
    {PageLabel::connections, PageRegistry::ConnectionsView},
    {PageLabel::resources, PageRegistry::ResourcesView},
    {PageLabel::logs, PageRegistry::LogsView},
    {PageLabel::tools, PageRegistry::ToolsView},
    {PageLabel::plans, PageRegistry::PlansView},
    {PageLabel::account, PageRegistry::AirportAccountView},
}};
// pageOf uses its search result without testing for the end, so a missing label must stop the
// build. The array's size alone would let one label stand twice and another be absent.
static_assert(std::ranges::all_of(enumValues<PageLabel>(),
                                  [](PageLabel label) {
                                      return std::ranges::count(navigationPages, label,
                                                                &NavigationPage::first) == 1;
                                  }),
              "every navigation entry has exactly one page");

// Every QML file of the module by its type name, read once from the resources.
QHash<QString, QUrl> moduleFiles() {
    QHash<QString, QUrl> files;
    QDirIterator it(QStringLiteral(":/qt/qml/Nelmo"), {QStringLiteral("*.qml")}, QDir::Files,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        // Files of the same base name in different folders share one entry, and the last one read
        // stays. The path starts with a colon, so the prefix makes it a qrc:/ address.
        files.insert(QFileInfo(path).completeBaseName(), QUrl(QStringLiteral("qrc") + path));
    }
    return files;
}

QMetaEnum pageEnum() {
    return QMetaEnum::fromType<PageRegistry::Page>();
}

} // namespace

QList<PageRegistry::Page> PageRegistry::pages() {
    QList<Page> all;
    for (int i = 0; i < pageEnum().keyCount(); ++i) {
        all.append(Page(pageEnum().value(i)));
    }
    return all;
}

QString PageRegistry::typeName(Page page) {
    // A value outside the enum has no key and gives an empty string.
    return QString::fromLatin1(pageEnum().valueToKey(page));
}

QUrl PageRegistry::urlOf(Page page) {
    // The folders are walked at the first call only. A name without a file gives an empty URL.
    static const QHash<QString, QUrl> files = moduleFiles();
    return files.value(typeName(page));
}

PageRegistry::Page PageRegistry::pageOf(PageLabel label) {
    return std::ranges::find(navigationPages, label, &NavigationPage::first)->second;
}

} // namespace nelmo
