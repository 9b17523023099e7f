/*
 * Lets a test drive code written against GroupsAccess without real state behind it. Getters return
 * whatever a field holds at that moment, while setters replace a field, append to a list or raise
 * a counter. Delays reported through setDelay() collect in delayResults and do not reach
 * delayMap(), which returns what the test put in delays.
 */
#pragma once

// The proxy groups, providers and delays as the controller sees them, held in plain fields a test sets
// and reads.

#include "controller/groups_access.h"

#include <utility>

namespace nelmo::test {

class FakeGroupsAccess : public GroupsAccess {
public:
    QList<Group> groupList;
    int groupWrites = 0;
    ProxiesSortType sort = ProxiesSortType::none;
    DelayMap delays;
    QList<ExternalProvider> providers;
    QList<Delay> delayResults;
    int sortNum = 0;
    QList<std::pair<QString, QString>> airportSwitchBegins;
    int airportSwitchEnds = 0;

    QList<Group> groups() const override { return groupList; }
    void setGroups(const QList<Group>& value) override {
        groupList = value;
        ++groupWrites;
    }
    ProxiesSortType sortType() const override { return sort; }
    DelayMap delayMap() const override { return delays; }
    void setProviders(const QList<ExternalProvider>& value) override { providers = value; }
    void setDelay(const Delay& delay) override { delayResults.append(delay); }
    // Returns the number before raising it: the first call gives 0 and leaves sortNum at 1.
    int addSortNum() override { return sortNum++; }
    void beginAirportProxySwitching(const QString& groupName, const QString& proxyName) override {
        airportSwitchBegins.append({groupName, proxyName});
    }
    void endAirportProxySwitching() override { ++airportSwitchEnds; }
};

} // namespace nelmo::test
