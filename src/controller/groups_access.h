#pragma once

// The controller's reads and writes of the proxy groups, the providers and the delay results.

#include "enum/enums.h"
#include "models/app_state.h"
#include "models/core/delay.h"
#include "models/core/external_provider.h"
#include "models/group.h"

#include <QList>
#include <QString>

namespace nelmo {

class GroupsAccess {
public:
    virtual ~GroupsAccess() = default;

    virtual QList<Group> groups() const = 0;
    virtual void setGroups(const QList<Group>& groups) = 0;
    virtual ProxiesSortType sortType() const = 0;
    virtual DelayMap delayMap() const = 0;
    virtual void setProviders(const QList<ExternalProvider>& providers) = 0;
    // Records one delay result.
    virtual void setDelay(const Delay& delay) = 0;
    // Bumps the sort counter, which sorts the groups again; gives the value before the bump.
    virtual int addSortNum() = 0;
    // A proxy switch is in progress (the rows of that group and proxy show it).
    virtual void beginAirportProxySwitching(const QString& groupName, const QString& proxyName) = 0;
    // The airport's proxy switch in progress is over (its marker cleared).
    virtual void endAirportProxySwitching() = 0;
};

} // namespace nelmo
