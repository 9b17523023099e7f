/*
 * Carries the settings that can change while the core runs, each with a default, and maps them to
 * the core's hyphenated JSON keys. No field is marked required, so an object may leave some out.
 */
#pragma once

// The settings that the running core takes without a new set-up (the core's "updateConfig").

#include "common/record.h"
#include "models/tun.h"

namespace nelmo {

struct UpdateParams {
    Tun tun;
    int mixedPort = 7890;
    bool allowLan = false;
    FindProcessMode findProcessMode = FindProcessMode::always;
    Mode mode = Mode::rule;
    LogLevel logLevel = LogLevel::error;
    bool ipv6 = false;
    bool tcpConcurrent = true;
    ExternalControllerStatus externalController = ExternalControllerStatus::close;
    bool unifiedDelay = true;

    // Covers all members, the nested tun included, so a change to one setting makes two values
    // unequal. A new member joins the comparison by itself but reaches the JSON only once
    // describe() lists it.
    bool operator==(const UpdateParams&) const = default;
    static constexpr auto describe() {
        using U = UpdateParams;
        return record<U>(
            "UpdateParams", field("tun", &U::tun), field("mixedPort", &U::mixedPort).key("mixed-port"),
            field("allowLan", &U::allowLan).key("allow-lan"),
            field("findProcessMode", &U::findProcessMode).key("find-process-mode"), field("mode", &U::mode),
            field("logLevel", &U::logLevel).key("log-level"), field("ipv6", &U::ipv6),
            field("tcpConcurrent", &U::tcpConcurrent).key("tcp-concurrent"),
            field("externalController", &U::externalController).key("external-controller"),
            field("unifiedDelay", &U::unifiedDelay).key("unified-delay"));
    }
};

} // namespace nelmo
