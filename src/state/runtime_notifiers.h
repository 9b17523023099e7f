#pragma once

// The runtime notifiers that have operations of their own.

#include "models/app_state.h"
#include "models/core/delay.h"
#include "state/bounded_list_notifier.h"
#include "state/delay_entries.h"
#include "state/notifier.h"

#include <memory>

namespace nelmo {

// A counter; each change asks for the proxy groups to be sorted again.
class SortNum : public Notifier<int> {
public:
    explicit SortNum(QString name)
        : Notifier(std::move(name), [] { return 0; }) {}

    // Gives the value before the call and adds one.
    int add();
};

// Test URL -> proxy name -> the last delay reported; each delay can also be watched alone.
class DelayDataSource : public Notifier<DelayMap, IdentityChange> {
public:
    explicit DelayDataSource(QString name);

    // Stores the delay; a value equal to the one stored (absent equals absent) changes nothing. The map
    // is changed in place and only the delay's own entry hears of it: a "test all" of thousands of nodes
    // costs neither a copy of the map nor a walk through it per delay.
    void setDelay(const Delay& delay);

    // The delay recorded for the proxy under the URL, watched alone; absent while there is none.
    Notifier<std::optional<int>>& entry(const QString& testUrl, const QString& proxyName) {
        return m_entries.entry(testUrl, proxyName);
    }
    // The entries kept for watchers (see DelayEntries).
    qsizetype entryCount() const { return m_entries.size(); }

private:
    // Brings the entries up to the map once its change is announced.
    void passOnChanges();

    DelayEntries m_entries;
    // The version of the map that the entries show, and the delays set since, in order.
    std::uint64_t m_entriesAt = 0;
    QList<Delay> m_delaysSet;
    Subscription m_passOn;
};

// The external providers the core reports.
class Providers : public Notifier<QList<ExternalProvider>, IdentityChange> {
public:
    explicit Providers(QString name)
        : Notifier(std::move(name), [] { return QList<ExternalProvider>(); }) {}

    // Replaces the first provider of the same name; an absent or unknown provider changes nothing.
    void setProvider(const std::optional<ExternalProvider>& provider);
};

class Requests : public BoundedListNotifier<TrackerInfo> {
public:
    explicit Requests(QString name)
        : BoundedListNotifier(std::move(name), defaultListCapacity) {}

    void addRequest(const TrackerInfo& request) { append(request); }
};

class Logs : public BoundedListNotifier<Log> {
public:
    explicit Logs(QString name)
        : BoundedListNotifier(std::move(name), defaultListCapacity) {}

    void addLog(const Log& log) { append(log); }
    // The application's own log lines join the current list in place (watchers see them with the next
    // change of the list), so a burst of lines costs no notification each.
    void addLogInPlace(const Log& log) { appendInPlace(log); }
    // A burst of lines as one change: watchers hear of it once.
    void addLogs(const QList<Log>& logs) { appendAll(logs); }
};

class Traffics : public BoundedListNotifier<Traffic> {
public:
    explicit Traffics(QString name)
        : BoundedListNotifier(std::move(name), trafficHistoryCapacity) {}

    void addTraffic(const Traffic& traffic) { append(traffic); }
    // A new list object over the same items, emptied; the capacity stays.
    void clear() { clearItems(); }
};

// The proxy switch in progress. A target has no equality of its own: two are equal only when they are
// the same object, so it is held by pointer.
struct AirportProxySwitchTarget {
    QString groupName;
    QString proxyName;
};

class AirportProxySwitching
    : public Notifier<std::shared_ptr<const AirportProxySwitchTarget>, IdentityChange> {
public:
    explicit AirportProxySwitching(QString name)
        : Notifier(std::move(name), [] { return nullptr; }) {}

    // A new target each time: watchers hear of every call.
    void begin(const QString& groupName, const QString& proxyName);
    void end();
};

} // namespace nelmo
