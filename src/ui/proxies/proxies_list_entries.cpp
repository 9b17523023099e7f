/*
 * Flattens groups into a single list of entries. Each group gives a header and a gap, and an
 * unfolded one goes on through appendMembers, which finds the region runs and lets appendGrid cut
 * each into rows. The functions only append, so the order of calls is the order on screen.
 */
#include "ui/proxies/proxies_list_entries.h"

#include "ui/proxies/region_names.h"

#include <algorithm>

namespace nelmo {

namespace {

void appendGap(QList<ProxiesListEntry>& entries, const QString& groupName) {
    entries.append({.kind = ProxiesListEntryKind::gap, .groupName = groupName});
}

// Rows of `columns` cards over the members [first, end), each followed by a gap.
void appendGrid(QList<ProxiesListEntry>& entries, const QString& groupName, int first, int end, int columns) {
    // Five members in two columns give rows starting at 0, 2 and 4 with counts 2, 2 and 1.
    for (int start = first; start < end; start += columns) {
        entries.append({.kind = ProxiesListEntryKind::cards,
                        .groupName = groupName,
                        .first = start,
                        .count = std::min(columns, end - start)});
        appendGap(entries, groupName);
    }
}

void appendMembers(QList<ProxiesListEntry>& entries, const Group& group, int columns) {
    const int size = int(group.all.size());
    QList<QString> keys;
    keys.reserve(size);
    for (const Proxy& proxy : group.all) {
        keys.append(extractRegionKey(proxy.name));
    }
    // Also true for a group without members, which then adds nothing.
    if (std::ranges::all_of(keys, &QString::isEmpty)) {
        appendGrid(entries, group.name, 0, size, columns);
        return;
    }
    // Members without a region get a sub-header of their own ("Other"), so that none of them reads as
    // belonging to the region above.
    int pending = 0;
    // Runs to i == size so that the last run is closed too. Keys A, A, "", B give runs [0, 2), [2,
    // 3) and [3, 4); a region that comes back later gets a second sub-header.
    for (int i = 1; i <= size; ++i) {
        if (i < size && keys.at(i) == keys.at(pending)) {
            continue;
        }
        entries.append(
            {.kind = ProxiesListEntryKind::region, .groupName = group.name, .regionKey = keys.at(pending)});
        appendGrid(entries, group.name, pending, i, columns);
        pending = i;
    }
}

} // namespace

QList<ProxiesListEntry> buildProxiesListEntries(const QList<Group>& groups,
                                                const OrderedSet<QString>& unfolded, int columns) {
    // With zero columns the loop in appendGrid would not advance.
    columns = std::max(columns, 1);
    QList<ProxiesListEntry> entries;
    for (const Group& group : groups) {
        entries.append({.kind = ProxiesListEntryKind::header, .groupName = group.name});
        appendGap(entries, group.name);
        if (unfolded.contains(group.name)) {
            appendMembers(entries, group, columns);
        }
    }
    return entries;
}

} // namespace nelmo
