#pragma once

// The effective configuration handed to the core: the profile as the core parsed it (possibly changed
// by the user's script), overlaid with the user's settings, its provider files moved under the
// application's home, the user's hosts and DNS merged in and the user's added rules in front of the
// profile's rules. Key order is the line order of config.yaml: the profile's keys keep their places,
// added keys follow in the order they are first set, and "rules" comes last.

#include "common/json.h"
#include "common/record.h"
#include "models/clash_config.h"
#include "models/rule.h"

#include <QCoroTask>

namespace nelmo {

struct MakeRealProfileState {
    // <home>/profiles
    QString profilesPath;
    qint64 profileId = 0;
    // The profile's parsed configuration.
    json::object rawConfig;
    // The user's patch, its TUN section already as it is to be applied.
    ClashConfig realPatchConfig;
    bool overrideDns = false;
    bool appendSystemDns = false;
    // Global added rules first, then the profile's own, without those the profile disables; none in
    // script mode.
    QList<Rule> addedRules;
    QString defaultUA;

    bool operator==(const MakeRealProfileState&) const = default;
    static constexpr auto describe() {
        return record<MakeRealProfileState>("MakeRealProfileState",
                                            field("profilesPath", &MakeRealProfileState::profilesPath),
                                            field("profileId", &MakeRealProfileState::profileId),
                                            field("rawConfig", &MakeRealProfileState::rawConfig),
                                            field("realPatchConfig", &MakeRealProfileState::realPatchConfig),
                                            field("overrideDns", &MakeRealProfileState::overrideDns),
                                            field("appendSystemDns", &MakeRealProfileState::appendSystemDns),
                                            field("addedRules", &MakeRealProfileState::addedRules),
                                            field("defaultUA", &MakeRealProfileState::defaultUA));
    }
};

// Builds the effective configuration from the state it owns. A profile value of the wrong shape (a
// "tun", "profile", "hosts", "dns", "sniffer" or provider entry that is not a map, "rules" that is not a
// list of texts) throws JsonError; no value is validated beyond its shape.
json::object makeRealProfile(MakeRealProfileState state);

// The same on a worker thread; the caller's data is never touched.
QCoro::Task<json::object> makeRealProfileTask(MakeRealProfileState state);

// Writes the value as YAML to the file at `path` (atomically, in pieces) on a worker thread, where the
// value is also released. Fails with FileError when the file cannot be written.
QCoro::Task<void> writeYamlFileTask(json::value value, QString path);

} // namespace nelmo
