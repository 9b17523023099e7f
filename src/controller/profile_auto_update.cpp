#include "controller/profile_auto_update.h"

#include "common/common_print.h"
#include "net/url_redaction.h"

namespace nelmo {

ProfileAutoUpdate::ProfileAutoUpdate(std::function<QCoro::Task<void>()> pass)
    : m_pass(std::move(pass))
    , m_alive(std::make_shared<ProfileAutoUpdate*>(this)) {}

ProfileAutoUpdate::~ProfileAutoUpdate() {
    if (m_timer) {
        timerSource().cancel(*m_timer);
    }
}

void ProfileAutoUpdate::start() {
    if (m_started) {
        return;
    }
    m_started = true;
    runPass(m_alive);
}

QCoro::Task<void> ProfileAutoUpdate::runPass(std::weak_ptr<ProfileAutoUpdate*> self) {
    // The owner is looked up anew after the pass: holding it across the wait would keep the marker alive.
    QCoro::Task<void> passing;
    if (const auto alive = self.lock()) {
        (*alive)->m_timer.reset();
        passing = (*alive)->m_pass();
    } else {
        co_return;
    }
    try {
        co_await passing;
    } catch (const std::exception& error) {
        // The pass reports its own failures; whatever escapes must not end the rhythm.
        commonPrint().log(QStringLiteral("autoUpdateProfiles error: ") +
                              redactUrls(QString::fromUtf8(error.what())),
                          LogLevel::warning);
    }
    if (const auto alive = self.lock()) {
        (*alive)->m_timer = timerSource().start(interval, [self] { runPass(self); });
    }
}

} // namespace nelmo
