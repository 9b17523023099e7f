#pragma once

// What a page puts into the common app bar.

#include "common/callback.h"
#include "common/record.h"

namespace nelmo {

struct AppBarSearchState {
    Callback<void(const QString&)> onSearch;
    // The bar offers a search button that opens the search field (connections, requests, logs).
    bool autoAddSearch = true;
    // The current search text; none while the bar is not searching.
    std::optional<QString> query;
    // The search field sits inside the bar (proxies).
    bool inlineSearch = false;
    std::optional<QString> inlineHint;

    bool operator==(const AppBarSearchState&) const = default;
    static constexpr auto describe() {
        return record<AppBarSearchState>("AppBarSearchState", field("onSearch", &AppBarSearchState::onSearch),
                                         field("autoAddSearch", &AppBarSearchState::autoAddSearch),
                                         field("query", &AppBarSearchState::query),
                                         field("inlineSearch", &AppBarSearchState::inlineSearch),
                                         field("inlineHint", &AppBarSearchState::inlineHint));
    }
};

struct AppBarState {
    // Always empty: the scaffold keeps a page's actions apart. Held as the actions' names.
    QList<QString> actions;
    std::optional<AppBarSearchState> searchState;
    // Always absent; no page edits through the app bar.
    std::optional<QString> editState;

    bool operator==(const AppBarState&) const = default;
    static constexpr auto describe() {
        return record<AppBarState>("AppBarState", field("actions", &AppBarState::actions),
                                   field("searchState", &AppBarState::searchState),
                                   field("editState", &AppBarState::editState));
    }
};

} // namespace nelmo
