#pragma once

// What the proxies screen asks of the application besides reading the state: choosing a proxy, the
// group of the chosen tab and the folded groups kept with the profile, delay tests, and going to
// another page. The controller implements it; tests give a fake.

#include "common/ordered_collections.h"
#include "controller/delay_test_actions.h"
#include "enum/enums.h"

namespace nelmo {

class ProxiesActions : public DelayTestActions {
public:
    // The user picked a proxy of a group (see AppController::selectProxy).
    virtual QCoro::Task<void> selectProxy(QString groupName, GroupType groupType, QString proxyName) = 0;
    // Keeps the group of the chosen tab with the current profile.
    virtual QCoro::Task<void> updateCurrentGroupName(QString groupName) = 0;
    // Keeps the unfolded groups of the list style with the current profile.
    virtual QCoro::Task<void> updateCurrentUnfoldSet(OrderedSet<QString> unfoldSet) = 0;
    // The group open in the tab style; none without a profile.
    virtual std::optional<QString> getCurrentGroupName() const = 0;
    virtual void toPage(PageLabel label) = 0;
};

} // namespace nelmo
