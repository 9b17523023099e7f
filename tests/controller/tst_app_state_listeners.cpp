/*
 * Checks when changes of two watched values lead to an IP check or a refresh of the groups. The
 * listeners are tied to both notifiers, and the callbacks merely count.
 */
#include "controller/app_state_listeners.h"
#include "state/notifier.h"

#include <QTest>

using namespace nelmo;

class TestAppStateListeners : public QObject {
    Q_OBJECT

    using CheckIp = VM3<bool, int, bool>;
    using NeedUpdateGroups = VM3<bool, int, ProxiesSortType>;

private Q_SLOTS:
    void actsOnChangesOnly() {
        Notifier<CheckIp> checkIp(QStringLiteral("checkIp"), [] { return CheckIp{true, 0, true}; });
        Notifier<NeedUpdateGroups> groups(QStringLiteral("groups"), [] {
            return NeedUpdateGroups{false, 0, ProxiesSortType::none};
        });
        int checks = 0;
        int refreshes = 0;
        // Attaching must not count as a change, although the first value already has both flags
        // on.
        AppStateListeners listeners({checkIp, groups}, {[&] { ++checks; }, [&] { ++refreshes; }});
        QCOMPARE(checks, 0);
        QCOMPARE(refreshes, 0);

        checkIp.set({true, 1, true});
        checkIp.set({false, 2, true});
        checkIp.set({true, 3, false});
        checkIp.set({true, 3, true});
        // Both flags must be on after a change: 1 and the last set count, the two between do not.
        // The last one counts though its number stays 3, since a flag changed.
        QCOMPARE(checks, 2);

        groups.set({true, 0, ProxiesSortType::none});
        groups.set({true, 1, ProxiesSortType::none});
        groups.set({true, 1, ProxiesSortType::none});
        // The third set repeats the second and so triggers nothing.
        QCOMPARE(refreshes, 2);
    }
};

QTEST_GUILESS_MAIN(TestAppStateListeners)
#include "tst_app_state_listeners.moc"
