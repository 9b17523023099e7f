/*
 * Turns two derived states into callbacks; the counters are not read here, but bumping one changes
 * the watched value, so a repeated request still notifies.
 */
#include "controller/app_state_listeners.h"

namespace nelmo {

AppStateListeners::AppStateListeners(AppStateWatched watched, AppStateActions actions)
    : m_checkIp(
          watched.checkIp.listen([start = std::move(actions.startIpCheck)](const VM3<bool, int, bool>& next) {
              // (true, 5, false) starts nothing, (true, 5, true) does.
              if (next.a && next.c) {
                  start();
              }
          }))
    , m_needUpdateGroups(
          watched.needUpdateGroups.listen([update = std::move(actions.updateGroupsDebounce)](
                                              const VM3<bool, int, ProxiesSortType>&) { update(); })) {}

} // namespace nelmo
