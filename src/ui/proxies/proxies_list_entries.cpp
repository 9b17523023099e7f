#include "ui/proxies/proxies_list_entries.h"

#include "ui/proxies/region_names.h"

namespace nelmo {

namespace {

void appendGap(QList<ProxiesListEntry>& entries, const QString& groupName) {
    entries.append({.kind = ProxiesListEntryKind::gap, .groupName = groupName});
}

// Rows of `columns` cards over the members [first, end), each followed by a gap.
void appendGrid(QList<ProxiesListEntry>& entries, const QString& groupName, int first, int end, int columns) {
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
    std::optional<QString> previousKey;
    int pending = 0;
    for (int i = 0; i < size; ++i) {
        const QString key = extractRegionKey(group.all.at(i).name);
        if (key == previousKey) {
            continue;
        }
        appendGrid(entries, group.name, pending, i, columns);
        pending = i;
        if (!key.isEmpty()) {
            entries.append({.kind = ProxiesListEntryKind::region, .groupName = group.name, .regionKey = key});
        }
        previousKey = key;
    }
    appendGrid(entries, group.name, pending, size, columns);
}

} // namespace

QList<ProxiesListEntry> buildProxiesListEntries(const QList<Group>& groups,
                                                const OrderedSet<QString>& unfolded, int columns) {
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
