/*
 * Checks how groups are laid out as one flat list of headers, gaps, region sub-headers and rows of
 * cards. Groups are built from plain member names, passed to buildProxiesListEntries with the
 * unfolded names and a column count, and the result is turned into short texts. Comparing these
 * texts checks the kind, order and content of the entries at once.
 */
#include "ui/proxies/proxies_list_entries.h"

#include <QTest>

using namespace nelmo;

namespace {

// Members differ only in their names, since the names are what the regions in these tests come
// from.
Group listedGroup(const QString& name, const QStringList& members) {
    Group group{.type = GroupType::Selector, .name = name};
    for (const QString& member : members) {
        group.all.append(Proxy{member, QStringLiteral("Vmess"), std::nullopt});
    }
    return group;
}

// "h:G" header, "g" gap, "r:KEY" sub-header, "c:first+count" a row of cards.
QStringList entryTexts(const QList<ProxiesListEntry>& entries) {
    QStringList out;
    for (const ProxiesListEntry& entry : entries) {
        switch (entry.kind) {
        case ProxiesListEntryKind::header:
            out << QStringLiteral("h:") + entry.groupName;
            break;
        case ProxiesListEntryKind::gap:
            out << QStringLiteral("g");
            break;
        case ProxiesListEntryKind::region:
            out << QStringLiteral("r:") + entry.regionKey;
            break;
        case ProxiesListEntryKind::cards:
            out << QStringLiteral("c:%1+%2").arg(entry.first).arg(entry.count);
            break;
        }
    }
    return out;
}

} // namespace

class TestProxiesListEntries : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void entriesOfUnfoldedGroups_data() {
        QTest::addColumn<QStringList>("members");
        QTest::addColumn<int>("columns");
        QTest::addColumn<QStringList>("entries");
        // The number before the plus is the position of the row's first card among the group's
        // members, the one after it how many cards the row has. Seven members in three columns
        // give 0+3, 3+3 and 6+1, with a gap after every row.
        QTest::newRow("rows of three, the last short")
            << QStringList{"a", "b", "c", "d", "e", "f", "g"} << 3
            << QStringList{"h:G", "g", "c:0+3", "g", "c:3+3", "g", "c:6+1", "g"};
        // Regions are runs of neighbours, not buckets: the members keep their order, so HK appears
        // twice instead of drawing member 2 up to member 0.
        QTest::newRow("a region coming back gets a second sub-header")
            << QStringList{"[HK] A 1", "[JP] B 1", "[HK] C 2"} << 3
            << QStringList{"h:G", "g", "r:HK", "c:0+1", "g", "r:JP", "c:1+1", "g", "r:HK", "c:2+1", "g"};
        // A new region always starts a new row. Tokyo 3 stands alone in row 2+1 although a column
        // is free, and Osaka begins at 3. No gap comes between a sub-header and its first row.
        QTest::newRow("runs cut into rows")
            << QStringList{"Tokyo 1", "Tokyo 2", "Tokyo 3", "Osaka 1"} << 2
            << QStringList{"h:G", "g", "r:Tokyo", "c:0+2", "g", "c:2+1", "g", "r:Osaka", "c:3+1", "g"};
        QTest::newRow("names without numbers: one grid, no sub-header")
            << QStringList{"Auto", "Premium"} << 2 << QStringList{"h:G", "g", "c:0+2", "g"};
        // As soon as one member has a region, those without one get a sub-header too, with an
        // empty key, shown here as "r:".
        QTest::newRow("members without a region before a region")
            << QStringList{"Auto", "[US] Seattle 1"} << 2
            << QStringList{"h:G", "g", "r:", "c:0+1", "g", "r:US", "c:1+1", "g"};
        QTest::newRow("a member without a region after a region stands under its own sub-header")
            << QStringList{"[HK] A 1", "[HK] B 2", "DIRECT", "[JP] C 1"} << 3
            << QStringList{"h:G", "g", "r:HK", "c:0+2", "g", "r:", "c:2+1", "g", "r:JP", "c:3+1", "g"};
    }
    void entriesOfUnfoldedGroups() {
        QFETCH(QStringList, members);
        QFETCH(int, columns);
        QFETCH(QStringList, entries);
        const OrderedSet<QString> unfolded{QStringLiteral("G")};
        QCOMPARE(entryTexts(buildProxiesListEntries({listedGroup("G", members)}, unfolded, columns)),
                 entries);
    }

    // A folded group keeps its header and one gap but adds nothing for its members, not even
    // sub-headers for names like "a 1". Only B, in the middle, is unfolded, which shows that its
    // cards stay between its own header and the next group's.
    void foldedGroupsShowHeadersAndGapsOnly() {
        const QList<Group> groups{listedGroup("A", {"a 1", "b 2"}), listedGroup("B", {"c"}),
                                  listedGroup("C", {"d"})};
        QCOMPARE(entryTexts(buildProxiesListEntries(groups, OrderedSet<QString>{QStringLiteral("B")}, 2)),
                 (QStringList{"h:A", "g", "h:B", "g", "c:0+1", "g", "h:C", "g"}));
    }
};

QTEST_GUILESS_MAIN(TestProxiesListEntries)
#include "tst_list_entries.moc"
