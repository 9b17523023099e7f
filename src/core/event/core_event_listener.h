#pragma once

#include <QString>

namespace nelmo {

struct Delay;
struct Log;
struct TrackerInfo;

// Receives the core's pushed events from the CoreEventManager, on the main event loop.
class CoreEventListener {
public:
    virtual ~CoreEventListener() = default;
    virtual void onLog(const Log& log) = 0;
    virtual void onDelay(const Delay& delay) = 0;
    virtual void onRequest(const TrackerInfo& request) = 0;
    // The name of an external provider the core has just loaded.
    virtual void onLoaded(const QString& providerName) = 0;
    virtual void onCrash(const QString& message) = 0;
};

} // namespace nelmo
