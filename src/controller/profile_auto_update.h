#pragma once

// The rhythm of automatic profile updates: a pass when started, then the next one 1200 s after each
// pass has ended, so passes never overlap and a slow pass delays the next instead of piling up.

#include "common/timer_source.h"

#include <QCoroTask>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>

namespace nelmo {

class ProfileAutoUpdate {
public:
    static constexpr std::chrono::seconds interval{1200};

    // `pass` is the update pass (ProfileOperations::autoUpdateProfiles).
    explicit ProfileAutoUpdate(std::function<QCoro::Task<void>()> pass);
    // Forgets the pending pass; a pass that runs finishes without scheduling another.
    ~ProfileAutoUpdate();
    ProfileAutoUpdate(const ProfileAutoUpdate&) = delete;
    ProfileAutoUpdate& operator=(const ProfileAutoUpdate&) = delete;

    // Runs a pass now; later calls do nothing.
    void start();

private:
    static QCoro::Task<void> runPass(std::weak_ptr<ProfileAutoUpdate*> self);

    std::function<QCoro::Task<void>()> m_pass;
    std::optional<TimerId> m_timer;
    bool m_started = false;
    // Expires with the object, so that a pass still running learns it is gone.
    std::shared_ptr<ProfileAutoUpdate*> m_alive;
};

} // namespace nelmo
