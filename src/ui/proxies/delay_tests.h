#pragma once

// Delay tests of proxies through the core. Results are not returned: each test records a delay (0 while
// it runs, then the milliseconds or -1), which every card and row showing the proxy watches. A proxy
// that is itself a group is tested as the node that group finally leads to.

#include "controller/delay_test_actions.h"

namespace nelmo {

// Tests one proxy; never fails (a failed test records -1). A proxy leading to no name is not tested.
QCoro::Task<void> proxyDelayTest(DelayTestActions& actions, QString proxyName,
                                 std::optional<QString> testUrl);

// Tests each name once, in batches of this size, a batch starting when the previous one has finished,
// so that a large group does not flood the core; then sorts again (also for an empty list).
inline constexpr qsizetype kDelayTestBatchSize = 100;
QCoro::Task<void> delayTest(DelayTestActions& actions, QList<QString> proxyNames,
                            std::optional<QString> testUrl);

} // namespace nelmo
