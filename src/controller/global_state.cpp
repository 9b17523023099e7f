#include "controller/global_state.h"

#include "common/background_task.h"
#include "common/common_print.h"
#include "profile/script_engine.h"

namespace nelmo {

namespace {

// The script followed by a call of its main with the configuration; the value of that call is the
// value of the whole text. The configuration goes through JSON.parse rather than as an object literal:
// in a literal a key "__proto__" would set the object's prototype instead of being a key, while
// JSON.parse makes every key, that one included, a plain property.
std::string scriptSource(const QString& script, const QByteArray& configJson) {
    const QByteArray indent(6, ' ');
    const QByteArray configText = serializeJson(
        json::string(json::string_view(configJson.constData(), std::size_t(configJson.size()))));
    QByteArray source = indent + script.toUtf8() + '\n' + indent + "main(JSON.parse(" + configText + "))\n" +
                        QByteArray(4, ' ');
    return source.toStdString();
}

QCoro::Task<json::object> evaluateInBackground(std::string source) {
    auto evaluation = runInBackground([source = std::move(source)] { return evaluateScript(source); });
    ScriptOutcome outcome = co_await std::move(evaluation);
    for (const QString& line : outcome.console) {
        commonPrint().log(line);
    }
    co_return std::move(outcome.value);
}

} // namespace

QCoro::Task<json::object> GlobalState::handleEvaluate(const QString& script, json::object& config) {
    const json::value* providers = config.if_contains("proxy-providers");
    if (!providers || providers->is_null()) {
        config["proxy-providers"] = json::object();
    }
    // A large profile takes tens of milliseconds to write out twice (as JSON, then as a string literal):
    // the map is lent to a worker for that and comes back before the script runs.
    auto writing = runInBackground([script, lent = std::move(config)]() mutable {
        std::string source = scriptSource(script, serializeJson(lent));
        return std::pair{std::move(source), std::move(lent)};
    });
    auto [source, returned] = co_await writing;
    config = std::move(returned);
    auto evaluation = evaluateInBackground(std::move(source));
    co_return co_await evaluation;
}

GlobalState& globalState() {
    static GlobalState instance;
    return instance;
}

} // namespace nelmo
