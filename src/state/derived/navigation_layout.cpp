/*
 * Turns the page table into the list for a window width and finds a page's place in it.
 * offeredNavigationItems drops and reorders pages, navigationItemsForWidth keeps those whose modes
 * fit the width, and currentNavigationIndex searches the list it is given. An index holds only for
 * that list, since another width can give a different one.
 */
#include "state/derived/navigation_layout.h"

#include "common/window_metrics.h"
#include "state/derived/navigation.h"

#include <algorithm>

namespace nelmo {

namespace {

// Height of a page's title bar below the window header.
constexpr double pageBarHeight = 56;

constexpr double mobileNavigationMaxWidth = 600;

// Pages put first, in this order; the others follow as the navigation lists them.
constexpr std::array leadingPages{PageLabel::dashboard, PageLabel::proxies, PageLabel::plans,
                                  PageLabel::account};

} // namespace

double overlayTopOffset() {
    return kHeaderHeight + pageBarHeight;
}

QList<NavigationItem> offeredNavigationItems(bool hasProxies, bool openLogs) {
    QList<NavigationItem> items = Navigation::getItems(hasProxies, openLogs);
    items.removeIf([](const NavigationItem& item) {
        return item.label == PageLabel::profiles || item.label == PageLabel::requests ||
               item.label == PageLabel::connections;
    });
    // A page missing from leadingPages gets the end position, 4, and so ranks behind the four
    // leading ones.
    const auto rank = [](PageLabel label) {
        return std::find(leadingPages.begin(), leadingPages.end(), label) - leadingPages.begin();
    };
    // Resources, logs and tools all rank 4; only a stable sort guarantees that such ties keep the
    // table's order.
    std::stable_sort(items.begin(), items.end(), [&](const NavigationItem& a, const NavigationItem& b) {
        return rank(a.label) < rank(b.label);
    });
    return items;
}

NavigationItemMode navigationModeFor(double viewWidth) {
    // Exactly 600 is still mobile. The "more" mode is not returned, so a page with that mode
    // alone, such as resources, is left out by navigationItemsForWidth.
    return viewWidth <= mobileNavigationMaxWidth ? NavigationItemMode::mobile : NavigationItemMode::desktop;
}

QList<NavigationItem> navigationItemsForWidth(const QList<NavigationItem>& offered, double viewWidth) {
    const NavigationItemMode mode = navigationModeFor(viewWidth);
    QList<NavigationItem> items;
    std::copy_if(offered.begin(), offered.end(), std::back_inserter(items),
                 [mode](const NavigationItem& item) { return item.modes.contains(mode); });
    return items;
}

int currentNavigationIndex(const QList<NavigationItem>& items, PageLabel page) {
    for (qsizetype i = items.size() - 1; i >= 0; --i) {
        if (items[i].label == page) {
            return int(i);
        }
    }
    // An empty list gives 0 too, so check for items before indexing with the result.
    return 0;
}

HotKeyAction hotKeyActionFor(const QList<HotKeyAction>& bindings, HotAction action) {
    const auto found = std::find_if(bindings.begin(), bindings.end(), [action](const HotKeyAction& binding) {
        return binding.action == action;
    });
    return found != bindings.end() ? *found : HotKeyAction{.action = action};
}

} // namespace nelmo
