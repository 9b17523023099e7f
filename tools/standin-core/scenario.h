#pragma once

// The scenario of a run (NELMO_STANDIN_SCENARIO, a JSON file): per-method reply overrides and the
// behaviour of the link, of the output and of the data, for tests that need the core to misbehave.

#include "common/json.h"
#include "enum/enums.h"

#include <QList>
#include <QString>
#include <optional>

namespace nelmo::standin {

// What to do instead of the normal answer to one request.
struct Override {
    std::optional<json::value> reply; // the data to answer with; none keeps the normal data
    ResultType code = ResultType::success;
    int delayMs = 0;
    bool noReply = false;
    bool crash = false;
};

class Scenario {
public:
    static Scenario fromFile(const QString& path); // an empty path gives the plain scenario
    static Scenario fromJson(const json::object& object);

    // {"<method>": {"reply", "code", "delayMs", "noReply", "crash", "times"}}; later ones replace.
    void addOverrides(const json::object& overrides);
    // The override for one request; one with "times" is used that many times, then dropped.
    std::optional<Override> takeOverride(ActionMethod method);

    int connectDelayMs = 0;
    bool neverConnect = false;
    bool connectTwice = false;
    int exitAfterMs = -1;
    int exitCode = 0;
    QList<QByteArray> stdoutChunks;
    bool invalidUtf8Stdout = false;
    QList<QByteArray> rawLinesOnConnect;
    json::array pushOnConnect;
    int bigProxies = 0;
    json::object delays;
    json::array traffic;
    bool pushLoaded = true;

private:
    json::object m_overrides;
};

} // namespace nelmo::standin
