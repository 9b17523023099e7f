/*
 * Reads the scripted misbehaviour of a run from JSON and hands out the reply overrides one request
 * at a time. Reading is lenient: a missing key or a value of the wrong type falls back to its
 * default, while an unreadable file or a document that is no object throws. The overrides stay as
 * JSON, because takeOverride counts their "times" down in place.
 */
#include "scenario.h"

#include <QFile>
#include <stdexcept>

namespace nelmo::standin {

namespace {

int intOf(const json::object& object, std::string_view key, int fallback) {
    const auto* value = object.if_contains(key);
    // Only integer literals count: 5 is taken, while 5.0 or "5" gives the fallback.
    return value && value->is_int64() ? int(value->get_int64()) : fallback;
}

bool boolOf(const json::object& object, std::string_view key, bool fallback) {
    const auto* value = object.if_contains(key);
    return value && value->is_bool() ? value->get_bool() : fallback;
}

QList<QByteArray> textsOf(const json::object& object, std::string_view key) {
    QList<QByteArray> out;
    if (const auto* value = object.if_contains(key); value && value->is_array()) {
        for (const auto& element : value->get_array()) {
            if (element.is_string()) {
                // The length is passed along, so a text may contain zero bytes.
                out.append(QByteArray(element.get_string().data(), qsizetype(element.get_string().size())));
            }
        }
    }
    return out;
}

json::array arrayOf(const json::object& object, std::string_view key) {
    const auto* value = object.if_contains(key);
    return value && value->is_array() ? value->get_array() : json::array();
}

json::object objectOf(const json::object& object, std::string_view key) {
    const auto* value = object.if_contains(key);
    return value && value->is_object() ? value->get_object() : json::object();
}

} // namespace

Scenario Scenario::fromFile(const QString& path) {
    if (path.isEmpty()) {
        return {};
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        throw std::runtime_error("cannot read the scenario file " + path.toStdString());
    }
    const json::value value = parseJson(file.readAll());
    if (!value.is_object()) {
        throw std::runtime_error("the scenario file must hold a JSON object");
    }
    return fromJson(value.get_object());
}

Scenario Scenario::fromJson(const json::object& object) {
    Scenario s;
    s.connectDelayMs = intOf(object, "connectDelayMs", 0);
    s.neverConnect = boolOf(object, "neverConnect", false);
    s.connectTwice = boolOf(object, "connectTwice", false);
    // Minus one means that no exit is scheduled, whereas 0 is a real delay.
    s.exitAfterMs = intOf(object, "exitAfterMs", -1);
    s.exitCode = intOf(object, "exitCode", 0);
    s.stdoutChunks = textsOf(object, "stdoutChunks");
    s.invalidUtf8Stdout = boolOf(object, "invalidUtf8Stdout", false);
    s.rawLinesOnConnect = textsOf(object, "rawLinesOnConnect");
    s.pushOnConnect = arrayOf(object, "pushOnConnect");
    s.bigProxies = intOf(object, "bigProxies", 0);
    s.delays = objectOf(object, "delays");
    s.traffic = arrayOf(object, "traffic");
    s.pushLoaded = boolOf(object, "pushLoaded", true);
    s.addOverrides(objectOf(object, "overrides"));
    return s;
}

void Scenario::addOverrides(const json::object& overrides) {
    for (const auto& entry : overrides) {
        if (entry.value().is_object()) {
            // Only objects are stored, which lets takeOverride call get_object without a check. A
            // later entry replaces the earlier one whole; their fields are not merged.
            m_overrides[entry.key()] = entry.value();
        }
    }
}

std::optional<Override> Scenario::takeOverride(ActionMethod method) {
    const std::string_view name = enumName(method);
    auto* found = m_overrides.if_contains(name);
    if (!found) {
        return std::nullopt;
    }
    json::object& spec = found->get_object();
    Override out;
    if (const auto* reply = spec.if_contains("reply")) {
        out.reply = *reply;
    }
    // Minus one is the only value that turns the reply into an error; any other code leaves it a
    // success.
    if (const auto* code = spec.if_contains("code"); code && code->is_int64() && code->get_int64() == -1) {
        out.code = ResultType::error;
    }
    out.delayMs = intOf(spec, "delayMs", 0);
    out.noReply = boolOf(spec, "noReply", false);
    out.crash = boolOf(spec, "crash", false);
    // With "times": 2 the first request stores 1 and the second erases the entry, so the third
    // gets the normal answer. Without "times" the override stays for good. Erasing destroys spec,
    // so out must be filled before this.
    if (auto* times = spec.if_contains("times"); times && times->is_int64()) {
        if (times->get_int64() <= 1) {
            m_overrides.erase(name);
        } else {
            *times = times->get_int64() - 1;
        }
    }
    return out;
}

} // namespace nelmo::standin
