#pragma once

// Every page a screen shows by name (QML singleton `PageRegistry`): the pages of the home frame and the
// pages the airport screens embed or open. QML names a page by its key (`PageRegistry.ToolsView`), so a
// misspelt page is no page at all.

#include "enum/enums.h"

#include <QList>
#include <QObject>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

namespace nelmo {

class PageRegistry : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    // Each key is the type name of the page's QML file.
    enum Page {
        AirportSplitPage,
        ProxiesView,
        ProfilesView,
        RequestsView,
        ConnectionsView,
        ResourcesView,
        LogsView,
        ToolsView,
        PlansView,
        AirportAccountView,
        AirportInvitePage,
        AirportOrderHistoryPage,
        ChangePasswordPage,
        EffectiveRoutingRulesView,
        AirportTicketPage,
        HotKeyView,
    };
    Q_ENUM(Page)

    explicit PageRegistry(QObject* parent = nullptr)
        : QObject(parent) {}

    static QList<Page> pages();
    static QString typeName(Page page);
    // The page's QML file in the module.
    Q_INVOKABLE static QUrl urlOf(nelmo::PageRegistry::Page page);
    // The page the home frame shows for a navigation entry.
    static Page pageOf(PageLabel label);
};

} // namespace nelmo
