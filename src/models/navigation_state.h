#pragma once

// The pages the home frame offers and the dashboard's inputs.

#include "common/record.h"

namespace nelmo {

// One page of the home frame. The interface is named rather than built here: `icon` is an icon name and
// the label names the page (the interface finds the page's screen by it), so that items compare by value.
struct NavigationItem {
    QString icon;
    PageLabel label = PageLabel::dashboard;
    // Message key of the description ("requestsDesc"...), none for most pages.
    std::optional<QString> description;
    bool keep = true;
    std::optional<QString> path;
    QList<NavigationItemMode> modes;

    bool operator==(const NavigationItem&) const = default;
    static constexpr auto describe() {
        return record<NavigationItem>(
            "NavigationItem", field("icon", &NavigationItem::icon), field("label", &NavigationItem::label),
            field("description", &NavigationItem::description), field("keep", &NavigationItem::keep),
            field("path", &NavigationItem::path), field("modes", &NavigationItem::modes));
    }
};

struct NavigationItemsState {
    QList<NavigationItem> value;

    bool operator==(const NavigationItemsState&) const = default;
    static constexpr auto describe() {
        return record<NavigationItemsState>("NavigationItemsState",
                                            field("value", &NavigationItemsState::value));
    }
};

struct NavigationState {
    PageLabel pageLabel = PageLabel::dashboard;
    QList<NavigationItem> navigationItems;
    ViewMode viewMode = ViewMode::desktop;
    std::optional<QString> locale;
    int currentIndex = 0;

    bool operator==(const NavigationState&) const = default;
    static constexpr auto describe() {
        return record<NavigationState>("NavigationState", field("pageLabel", &NavigationState::pageLabel),
                                       field("navigationItems", &NavigationState::navigationItems),
                                       field("viewMode", &NavigationState::viewMode),
                                       field("locale", &NavigationState::locale),
                                       field("currentIndex", &NavigationState::currentIndex));
    }
};

struct DashboardState {
    QList<DashboardWidget> dashboardWidgets;
    double contentWidth = 0;

    bool operator==(const DashboardState&) const = default;
    static constexpr auto describe() {
        return record<DashboardState>("DashboardState",
                                      field("dashboardWidgets", &DashboardState::dashboardWidgets),
                                      field("contentWidth", &DashboardState::contentWidth));
    }
};

} // namespace nelmo
