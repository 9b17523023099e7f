#pragma once

// Delay tests of proxies through the core. Results are not returned: each test records a delay (0 while
// it runs, then the milliseconds or -1), which every card and row showing the proxy watches. A proxy
// that is itself a group is tested as the node that group finally leads to.

#include "models/core/delay.h"
#include "models/group.h"

#include <QCoroTask>
#include <optional>

namespace nelmo {

class AppController;

// What the tests read and where they record.
class DelayTestHost {
public:
    virtual ~DelayTestHost() = default;

    virtual QList<Group> groups() const = 0;
    // The current profile's selections; empty without a profile.
    virtual OrderedMap<QString, QString> selectedMap() const = 0;
    // The URL when not blank, else the application's test URL.
    virtual QString realTestUrl(const std::optional<QString>& url) const = 0;
    virtual QCoro::Task<Delay> getDelay(QString testUrl, QString proxyName) = 0;
    virtual void setDelay(const Delay& delay) = 0;
    // Groups sorted by delay are sorted again.
    virtual void addSortNum() = 0;
};

// The host of the running application.
class AppDelayTestHost final : public DelayTestHost {
public:
    explicit AppDelayTestHost(AppController& controller)
        : m_controller(controller) {}

    QList<Group> groups() const override;
    OrderedMap<QString, QString> selectedMap() const override;
    QString realTestUrl(const std::optional<QString>& url) const override;
    QCoro::Task<Delay> getDelay(QString testUrl, QString proxyName) override;
    void setDelay(const Delay& delay) override;
    void addSortNum() override;

private:
    AppController& m_controller;
};

// Tests one proxy; never fails (a failed test records -1). A proxy leading to no name is not tested.
QCoro::Task<void> proxyDelayTest(DelayTestHost& host, QString proxyName, std::optional<QString> testUrl);

// Tests each name once, in batches of this size, a batch starting when the previous one has finished,
// so that a large group does not flood the core; then sorts again (also for an empty list).
inline constexpr qsizetype kDelayTestBatchSize = 100;
QCoro::Task<void> delayTest(DelayTestHost& host, QList<QString> proxyNames, std::optional<QString> testUrl);

} // namespace nelmo
