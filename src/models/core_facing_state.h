/*
 * Holds independent value records, each with memberwise equality and a JSON description whose keys
 * are the member names. None has a required field, and none refers to another.
 */
#pragma once

// The inputs of a core set-up, of the tray menu and of the system proxy, and the public IP check.

#include "common/record.h"
#include "models/dns.h"
#include "models/group.h"
#include "models/ip_info.h"
#include "models/rule.h"
#include "models/script.h"

namespace nelmo {

// Two set-ups with equal inputs give the same configuration.
struct SetupState {
    std::optional<qint64> profileId;
    // Milliseconds since the epoch.
    std::optional<qint64> profileLastUpdateDate;
    OverwriteType overwriteType = OverwriteType::standard;
    // List equality looks at order too: the same rules in another sequence make a different
    // set-up.
    QList<Rule> addedRules;
    std::optional<Script> script;
    bool overrideDns = false;
    Dns dns;

    // The update date takes part, so profile 7 dated 1000 and profile 7 dated 2000 are unequal
    // although the id is the same. The dns member also counts while overrideDns is false.
    bool operator==(const SetupState&) const = default;
    static constexpr auto describe() {
        // The quoted names are the JSON keys; altering one makes objects written before lose that
        // value on reading.
        return record<SetupState>(
            "SetupState", field("profileId", &SetupState::profileId),
            field("profileLastUpdateDate", &SetupState::profileLastUpdateDate),
            field("overwriteType", &SetupState::overwriteType), field("addedRules", &SetupState::addedRules),
            field("script", &SetupState::script), field("overrideDns", &SetupState::overrideDns),
            field("dns", &SetupState::dns));
    }
};

// Two snapshots differ as soon as one member does. The groups compare in sequence, the selectedMap
// without regard to insertion order.
struct TrayState {
    Mode mode = Mode::rule;
    int port = 0;
    bool autoLaunch = false;
    bool systemProxy = false;
    bool tunEnable = false;
    bool isStart = false;
    // Absent is distinct from an empty text: the two compare unequal.
    std::optional<QString> locale;
    Brightness brightness = Brightness::light;
    QList<Group> groups;
    OrderedMap<QString, QString> selectedMap;
    bool showTrayTitle = false;

    bool operator==(const TrayState&) const = default;
    static constexpr auto describe() {
        return record<TrayState>(
            "TrayState", field("mode", &TrayState::mode), field("port", &TrayState::port),
            field("autoLaunch", &TrayState::autoLaunch), field("systemProxy", &TrayState::systemProxy),
            field("tunEnable", &TrayState::tunEnable), field("isStart", &TrayState::isStart),
            field("locale", &TrayState::locale), field("brightness", &TrayState::brightness),
            field("groups", &TrayState::groups), field("selectedMap", &TrayState::selectedMap),
            field("showTrayTitle", &TrayState::showTrayTitle));
    }
};

// The two flags are independent: nothing here ties systemProxy to isStart, so a reader has to look
// at both.
struct ProxyState {
    bool isStart = false;
    bool systemProxy = false;
    // Hosts and patterns that bypass the proxy.
    QList<QString> bassDomain;
    int port = 0;

    bool operator==(const ProxyState&) const = default;
    static constexpr auto describe() {
        return record<ProxyState>("ProxyState", field("isStart", &ProxyState::isStart),
                                  field("systemProxy", &ProxyState::systemProxy),
                                  field("bassDomain", &ProxyState::bassDomain),
                                  field("port", &ProxyState::port));
    }
};

// A default value is neither loading nor holding a result. The members are independent, so an
// earlier ipInfo can stay while isLoading is true.
struct NetworkDetectionState {
    bool isLoading = false;
    std::optional<IpInfo> ipInfo;

    bool operator==(const NetworkDetectionState&) const = default;
    static constexpr auto describe() {
        return record<NetworkDetectionState>("NetworkDetectionState",
                                             field("isLoading", &NetworkDetectionState::isLoading),
                                             field("ipInfo", &NetworkDetectionState::ipInfo));
    }
};

} // namespace nelmo
