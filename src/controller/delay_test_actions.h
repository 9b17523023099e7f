#pragma once

// What a delay test started by a screen asks of the application: the groups and selections that lead a
// proxy to its node, the test URL, the core's test, and where the result goes. The controller
// implements it; tests give a fake.

#include "models/core/delay.h"
#include "models/group.h"
#include "models/profile.h"

#include <QCoroTask>
#include <optional>

namespace nelmo {

class DelayTestActions {
public:
    virtual ~DelayTestActions() = default;

    virtual QList<Group> groups() const = 0;
    // Its selections lead a group to the node it uses; none without a profile.
    virtual std::optional<Profile> currentProfile() const = 0;
    // The URL when not blank, else the application's test URL.
    virtual QString getRealTestUrl(const std::optional<QString>& url) const = 0;
    // The core's delay test of one node under the URL.
    virtual QCoro::Task<Delay> getDelay(QString testUrl, QString proxyName) = 0;
    // Records one delay result.
    virtual void setDelay(const Delay& delay) = 0;
    // Groups sorted by delay are sorted again; gives the sort counter's value before.
    virtual int addSortNum() = 0;
};

} // namespace nelmo
