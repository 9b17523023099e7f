#pragma once

// What the proxies views show: the groups for the outbound mode, the search filter, the effective
// selections, card descriptions and delays, and the grid columns.

#include "models/app_state.h"
#include "models/proxies_state.h"

namespace nelmo {

// The first Selector group, in the core's order, other than GLOBAL; "GLOBAL" when there is none.
QString mainSelectorName(const QList<Group>& groups);

// The groups with every current selection (the group's and each member's `now`) blanked, so that a
// selection change alone leaves them equal.
QList<Group> withoutSelections(const QList<Group>& groups);

// The groups shown for the mode: none in direct mode, else the groups marked not hidden other than
// GLOBAL, in order. A group that carries no hidden mark is not shown either.
GroupsState shownGroups(const QList<Group>& groups, Mode mode);

// The lower-cased member names of each group, made once per change of the groups so that a keystroke
// of the search only compares.
struct SearchNames {
    QList<QList<QString>> lowerCased;

    bool operator==(const SearchNames&) const = default;
};
SearchNames searchNamesOf(const GroupsState& groups);

// The members whose lower-cased name contains the lower-cased query (not trimmed); groups left empty
// are dropped. An empty query gives the groups unchanged. `names` are those of `groups`.
GroupsState filterGroups(const GroupsState& groups, const SearchNames& names, const QString& query);

// The stored selections; in global mode GLOBAL selects the main selector group when there is one.
OrderedMap<QString, QString> effectiveSelectedMap(const OrderedMap<QString, QString>& stored, Mode mode,
                                                  const QList<Group>& groups);

// Whether the text names a group type ("Selector", "URLTest"...).
bool isGroupTypeName(const QString& type);

// The type line of a card: "<type>(<resolved node>)" for a member that is a group (`resolved` given),
// with "*" for a resolution that ends in no name; the member's type otherwise.
QString proxyDesc(const Proxy& proxy, const std::optional<SelectedProxyState>& resolved);

// The delay-test URL: the given one trimmed unless blank, else the application's, else "".
QString realTestUrl(const std::optional<QString>& testUrl, const QString& appTestUrl);

// The URL under which a card's delay is recorded: the test URL of the last group passed, else the card's.
QString delayTestUrl(const SelectedProxyState& resolved, const QString& realUrl);

// The delay recorded for the node under the URL; absent when either is missing.
std::optional<int> delayOf(const DelayMap& delays, const QString& testUrl, const QString& proxyName);

// Grid columns of the proxies view: one per started 250 of width, at least 2, one less for the loose
// layout and one more for the tight one.
int proxiesColumns(double contentWidth, ProxiesLayout layout);

// Columns of the profiles view: one per whole 280 of width, at least 1.
int profilesColumns(double contentWidth);

} // namespace nelmo
