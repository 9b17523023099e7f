#pragma once

// The entries of the proxies list style, in order: per shown group a header and a gap; an unfolded
// group then its members as rows of cards (each row followed by a gap), split into runs by region with
// a sub-header before each run when any member has a region (the run without one under "Other"). Every kind
// has a height known in advance, so the view places groups without laying the list out.

#include "common/ordered_collections.h"
#include "models/group.h"

#include <QList>

namespace nelmo {

enum class ProxiesListEntryKind { header, gap, region, cards };

struct ProxiesListEntry {
    ProxiesListEntryKind kind = ProxiesListEntryKind::gap;
    QString groupName;
    // The region of a sub-header; "" for the members without one.
    QString regionKey;
    // A row of cards: the members [first, first + count) of the group as listed.
    int first = 0;
    int count = 0;

    bool operator==(const ProxiesListEntry&) const = default;
};

QList<ProxiesListEntry> buildProxiesListEntries(const QList<Group>& groups,
                                                const OrderedSet<QString>& unfolded, int columns);

} // namespace nelmo
