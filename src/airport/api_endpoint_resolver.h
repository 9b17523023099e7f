#pragma once

// Picks the base (API root) of every panel request among the bases the build lists. It keeps the base
// that works, remembers it across runs (preference "airport_api_base_active_v1"), and when none is known
// or the known one failed it probes every candidate at once ("GET /guest/comm/ping") and takes the
// first that answers. Passes are single-flight: whoever asks while one runs shares its result.
//
// A base is a candidate unless it was marked dead since the last pass that found a base. When every
// listed base is dead, they all become candidates again, at most once per pass-time window: a
// single base that timed out once is tried again instead of being given up until the next start.

#include "airport/panel_timings.h"
#include "common/completer.h"
#include "common/date_time.h"

#include <QCoroTask>
#include <QObject>
#include <QSet>
#include <QString>
#include <QStringList>
#include <memory>
#include <optional>

namespace nelmo {

class CancelToken;
class Preferences;

class ApiEndpointResolver : public QObject {
    Q_OBJECT

public:
    // `preferences` must outlive the resolver; trailing slashes of the bases are not part of them.
    ApiEndpointResolver(QStringList bases, Preferences& preferences, PanelTimings timings = {});
    // A pass under way is given up without a result: its probes end and nothing of it resumes.
    ~ApiEndpointResolver() override;

    const QStringList& bases() const { return m_bases; }
    std::optional<QString> activeBase() const { return m_activeBase; }

    // The base to use, or none when no listed base answers. With no bases listed, none at once (the
    // preferences untouched).
    QCoro::Task<std::optional<QString>> resolve();
    // The base failed on the way (not by an answer): it is no candidate until a pass finds a base.
    void markDead(const QString& base);

Q_SIGNALS:
    // A probe still running was given up: "another candidate already won" or "probe overall timeout".
    void probeCancelled(const QString& base, const QString& reason);

private:
    struct Pass;

    QStringList candidates();
    QCoro::Task<std::optional<QString>> runPass();
    QCoro::Task<std::optional<QString>> probeAll(QStringList candidates);
    QCoro::Task<void> runProbe(std::shared_ptr<Pass> pass, qsizetype index);
    QCoro::Task<bool> probeOne(QString base, std::shared_ptr<CancelToken> cancel);
    void decide(const std::shared_ptr<Pass>& pass, std::optional<QString> winner, const QString& reason);

    QStringList m_bases;
    Preferences& m_preferences;
    PanelTimings m_timings;
    std::optional<QString> m_activeBase;
    bool m_restored = false;
    QSet<QString> m_deadBases;
    // The pass under way, as its callers share it and as its probes hold it.
    std::optional<Completer<std::optional<QString>>> m_inflight;
    std::weak_ptr<Pass> m_pass;
    // When every base was last made a candidate again.
    std::optional<DateTime> m_lastRevival;
};

} // namespace nelmo
