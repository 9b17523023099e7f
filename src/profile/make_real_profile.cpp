/*
 * Builds the configuration for the core from a profile's raw map and the user's settings, and
 * writes such a value as YAML. makeRealProfile edits the profile's map in place, one section after
 * another, so keys that no step touches pass through unchanged. An entry of the wrong kind where a
 * map or list must be edited, such as "tun", "dns" or "rules", ends the build with a JsonError
 * that names it. The rules are handled last, since a rule's target may depend on the profile's
 * groups. The two tasks do the work in the background on data they own.
 */
#include "profile/make_real_profile.h"

#include "common/background_task.h"
#include "common/string_ext.h"
#include "models/parsed_rule.h"
#include "profile/yaml.h"
#include "storage/file_ext.h"

#include <QRegularExpression>

namespace nelmo {

namespace {

json::string jsonText(const QString& text) {
    return toJsonString(text);
}

json::array jsonTexts(const QList<QString>& texts) {
    json::array out;
    out.reserve(std::size_t(texts.size()));
    for (const QString& text : texts) {
        out.emplace_back(jsonText(text));
    }
    return out;
}

template <class E>
json::string storedText(E value) {
    return json::string(storedForm(value));
}

// A map entry the builder changes in place: created as an empty map when missing or null, and a type
// error when the profile holds anything else there.
json::object& sectionOf(json::object& parent, std::string_view key) {
    // The lookup inserts null for a missing key, so missing and null take the same path. The
    // result points into the parent: adding keys to the parent may move it, so finish with it
    // first.
    json::value& value = parent[key];
    if (value.is_null()) {
        value = json::object();
    }
    if (!value.is_object()) {
        throw JsonError('"' + std::string(key) + "\" is " + std::string(jsonKindName(value)) +
                        ", expected a map");
    }
    return value.get_object();
}

// An optional map entry: null when missing or null, a type error when not a map.
json::object* optionalSectionOf(json::object& parent, std::string_view key) {
    // Looks up without inserting, so a profile that lacks the section does not gain an empty one.
    json::value* value = parent.if_contains(key);
    if (!value || value->is_null()) {
        return nullptr;
    }
    if (!value->is_object()) {
        throw JsonError('"' + std::string(key) + "\" is " + std::string(jsonKindName(*value)) +
                        ", expected a map");
    }
    return &value->get_object();
}

// Host and nameserver-policy values may list several addresses: "a, b" and "a;b" become lists, a
// single address stays the whole text, untouched.
json::value splitAddresses(const QString& value) {
    static const QRegularExpression separators(QStringLiteral("[, ;]+"));
    const QStringList parts = value.split(separators, Qt::SkipEmptyParts);
    if (parts.size() > 1) {
        return jsonTexts(parts);
    }
    return jsonText(value);
}

// Takes any map type whose entries() yields name and value pairs; if a name came twice, the later
// value would stay.
template <class Map>
json::object splitAddressMap(const Map& map) {
    json::object out;
    for (const auto& [name, value] : map.entries()) {
        out[jsonText(name)] = splitAddresses(value);
    }
    return out;
}

json::string textForm(const json::value& value) {
    if (value.is_string()) {
        return value.get_string();
    }
    // Doubles are formatted apart because the JSON serializer writes them with an exponent, 1.5 as
    // 1.5E0. Whole numbers take the last line, 443 becoming "443".
    if (value.is_double()) {
        return jsonText(QString::number(value.get_double(), 'g', QLocale::FloatingPointShortest));
    }
    return json::string(json::serialize(value));
}

void setTopLevelSettings(json::object& m, const ClashConfig& p) {
    m["external-controller"] = storedText(p.externalController);
    // Cleared whatever the profile says, as are the next two.
    m["external-ui"] = "";
    m["interface-name"] = "";
    m["external-ui-url"] = "";
    m["tcp-concurrent"] = p.tcpConcurrent;
    m["unified-delay"] = p.unifiedDelay;
    m["ipv6"] = p.ipv6;
    m["log-level"] = storedText(p.logLevel);
    // Placeholders that put both keys right after "log-level" when the profile lacks them.
    m["port"] = 0;
    m["socks-port"] = 0;
    m["keep-alive-interval"] = p.keepAliveInterval;
    m["mixed-port"] = p.mixedPort;
    // Assigning to an existing key keeps its place. A profile with none of these keys ends up with
    // "log-level", "port", "socks-port", "keep-alive-interval", "mixed-port" in that order.
    m["port"] = p.port;
    m["socks-port"] = p.socksPort;
    m["redir-port"] = p.redirPort;
    m["tproxy-port"] = p.tproxyPort;
    m["find-process-mode"] = storedText(p.findProcessMode);
    m["allow-lan"] = p.allowLan;
    m["mode"] = storedText(p.mode);
}

void setTun(json::object& m, const Tun& tun) {
    // Only the six keys below are replaced; other keys of the profile's "tun" map stay.
    json::object& section = sectionOf(m, "tun");
    section["enable"] = tun.enable;
    section["device"] = jsonText(tun.device);
    section["dns-hijack"] = jsonTexts(tun.dnsHijack);
    section["stack"] = storedText(tun.stack);
    section["route-address"] = jsonTexts(tun.routeAddress);
    section["auto-route"] = tun.autoRoute;
}

// The core wants sniffer ports as texts; profiles often write them as numbers.
void portsAsTexts(json::object& m) {
    json::object* sniffer = optionalSectionOf(m, "sniffer");
    json::object* sniff = sniffer ? optionalSectionOf(*sniffer, "sniff") : nullptr;
    if (!sniff) {
        return;
    }
    for (auto& protocol : *sniff) {
        // A protocol without a map of settings, or without a list of ports, is left as it is. A
        // list [80, "8080-8880"] becomes ["80", "8080-8880"].
        json::object* settings = protocol.value().if_object();
        json::value* ports = settings ? settings->if_contains("ports") : nullptr;
        if (!ports || !ports->is_array()) {
            continue;
        }
        json::array texts;
        texts.reserve(ports->get_array().size());
        for (const json::value& port : ports->get_array()) {
            texts.emplace_back(textForm(port));
        }
        *ports = std::move(texts);
    }
}

// Downloaded provider files live in a folder of their profile, one file per URL.
void redirectProviders(json::object& m, std::string_view key, const QString& folder) {
    json::object* providers = optionalSectionOf(m, key);
    if (!providers) {
        return;
    }
    for (auto& entry : *providers) {
        // Unlike the section itself, a single provider may not be null: it is refused like any
        // other kind that is not a map.
        if (!entry.value().is_object()) {
            throw JsonError('"' + std::string(key) + "\".\"" + std::string(entry.key()) + "\" is " +
                            std::string(jsonKindName(entry.value())) + ", expected a map");
        }
        json::object& provider = entry.value().get_object();
        const json::value* type = provider.if_contains("type");
        const json::value* url = provider.if_contains("url");
        // Only providers fetched over HTTP are redirected; the others keep the path the profile
        // gives them.
        if (!type || !type->is_string() || type->get_string() != "http" || !url || url->is_null()) {
            continue;
        }
        // The name depends on the URL alone, so a rebuild finds the same file again, and a changed
        // URL gets a new one. The folder must end with a slash.
        provider["path"] = jsonText(folder + toMd5(toQString(textForm(*url))));
    }
}

void setHosts(json::object& m, const ClashConfig& p) {
    json::object& hosts = sectionOf(m, "hosts");
    for (const auto& [name, value] : p.hosts.entries()) {
        // The user's entry replaces one of the same name in the profile; the profile's other hosts
        // stay.
        hosts[jsonText(name)] = splitAddresses(value);
    }
}

void setDns(json::object& m, const MakeRealProfileState& state) {
    json::object& dns = sectionOf(m, "dns");
    const json::value* enable = dns.if_contains("enable");
    // Only a real boolean true counts as on; a missing key or the text "true" counts as off. The
    // value is read now because the section may be replaced below.
    const bool profileDnsOn = enable && enable->is_bool() && enable->get_bool();
    if (state.overrideDns || !profileDnsOn) {
        // A copy, since the extra server belongs to this build and not to the user's settings.
        Dns userDns = state.realPatchConfig.dns;
        if (!profileDnsOn) {
            // Added when the user's DNS stands in for a profile that has none switched on, but not
            // when it overrides a working one.
            userDns.nameserver.append(QStringLiteral("system://"));
        }
        json::object replaced = recordToJson(userDns);
        // Written again over the record's own form, so that a policy naming several addresses
        // becomes a list.
        replaced["nameserver-policy"] = splitAddressMap(userDns.nameserverPolicy);
        // The whole section is exchanged: no key of the profile's "dns" survives.
        dns = std::move(replaced);
    }
    if (state.appendSystemDns) {
        json::value& nameserver = dns["nameserver"];
        if (nameserver.is_null()) {
            nameserver = json::array();
        }
        if (!nameserver.is_array()) {
            throw JsonError("\"dns\".\"nameserver\" is " + std::string(jsonKindName(nameserver)) +
                            ", expected a list");
        }
        json::array& list = nameserver.get_array();
        if (std::find(list.begin(), list.end(), json::value("system://")) == list.end()) {
            list.emplace_back("system://");
        }
    }
}

// The profile's rules, every line checked to be a text.
json::array takeProfileRules(json::object& m) {
    json::value* found = m.if_contains("rules");
    json::array rules;
    if (found && !found->is_null()) {
        if (!found->is_array()) {
            throw JsonError("\"rules\" is " + std::string(jsonKindName(*found)) + ", expected a list");
        }
        rules = std::move(found->get_array());
        for (const json::value& line : rules) {
            // finalMatchTarget later calls get_string on the lines without a check and relies on
            // this one.
            if (!line.is_string()) {
                throw JsonError("a line of \"rules\" is " + std::string(jsonKindName(line)) +
                                ", expected a text");
            }
        }
    }
    if (found) {
        // A stable erase keeps the order of the remaining keys, where a plain one may move another
        // key into the gap. makeRealProfile adds "rules" again afterwards, which puts it last in
        // the map.
        m.stable_erase("rules");
    }
    return rules;
}

bool targetsMatch(const ParsedRule& rule) {
    return rule.ruleTarget && rule.ruleTarget->compare(u"MATCH", Qt::CaseInsensitive) == 0;
}

// Where the profile's final catch-all sends traffic: the target of the last MATCH line that has one.
std::optional<QString> finalMatchTarget(const json::array& rules) {
    // Searched from the end, passing over MATCH lines with an empty or missing target.
    for (auto line = rules.rbegin(); line != rules.rend(); ++line) {
        const ParsedRule parsed = ParsedRule::parseString(toQString(line->get_string()));
        if (parsed.ruleAction == RuleAction::MATCH && parsed.ruleTarget && !parsed.ruleTarget->isEmpty()) {
            return parsed.ruleTarget;
        }
    }
    return std::nullopt;
}

// The group the home screen's mode routes through: the first selector group other than GLOBAL, else
// GLOBAL (which the core always has).
QString mainSelectorOf(const json::object& m) {
    const json::value* groups = m.if_contains("proxy-groups");
    if (groups && groups->is_array()) {
        // Groups that are malformed are passed over here, not refused.
        for (const json::value& group : groups->get_array()) {
            const json::object* fields = group.if_object();
            const json::value* name = fields ? fields->if_contains("name") : nullptr;
            const json::value* type = fields ? fields->if_contains("type") : nullptr;
            if (name && name->is_string() && type && type->is_string() && type->get_string() == "select" &&
                name->get_string() != "GLOBAL") {
                return toQString(name->get_string());
            }
        }
    }
    return QStringLiteral("GLOBAL");
}

// The added rules in front of the profile's: a target "MATCH" (in any case) stands for the profile's
// final catch-all target, or for the main selector in a profile without one (the core knows no target
// "MATCH" and would refuse the whole configuration).
json::array mergeRules(const QList<Rule>& addedRules, json::array profileRules, const QString& mainSelector) {
    // Without added rules the profile's lines go back untouched.
    if (addedRules.isEmpty()) {
        return profileRules;
    }
    QList<ParsedRule> parsed;
    parsed.reserve(addedRules.size());
    for (const Rule& rule : addedRules) {
        parsed.append(ParsedRule::parseString(rule.value));
    }
    const bool anyMatchTarget = std::any_of(parsed.cbegin(), parsed.cend(), targetsMatch);
    // The profile's rules are parsed only when some added rule needs the target. It is worked out
    // before the lines are moved out below.
    const std::optional<QString> target =
        anyMatchTarget ? finalMatchTarget(profileRules).value_or(mainSelector) : std::optional<QString>();
    json::array out;
    out.reserve(std::size_t(addedRules.size()) + profileRules.size());
    for (qsizetype i = 0; i < addedRules.size(); ++i) {
        // With a profile ending in "MATCH,Proxy", an added rule aimed at "match" is sent to
        // "Proxy". Without such a line and with "Auto" as the first selector group, it is sent to
        // "Auto".
        if (target && targetsMatch(parsed[i])) {
            ParsedRule retargeted = parsed[i];
            retargeted.ruleTarget = target;
            out.emplace_back(jsonText(retargeted.value()));
        } else {
            // Rules that need no new target keep the user's own text and are not rebuilt from
            // their parsed form.
            out.emplace_back(jsonText(addedRules[i].value));
        }
    }
    for (json::value& line : profileRules) {
        out.emplace_back(std::move(line));
    }
    return out;
}

} // namespace

json::object makeRealProfile(MakeRealProfileState state) {
    // Takes the map out of the state, whose other fields are still read below through p and
    // directly.
    json::object m = std::move(state.rawConfig);
    const ClashConfig& p = state.realPatchConfig;

    setTopLevelSettings(m, p);
    setTun(m, p.tun);
    m["geodata-loader"] = storedText(p.geodataLoader);
    portsAsTexts(m);
    sectionOf(m, "profile");
    // For profile 7 under "/data" this is "/data/providers/7/", so profiles that share a provider
    // URL still have separate files.
    const QString providersFolder =
        state.profilesPath + QStringLiteral("/providers/") + QString::number(state.profileId) + u'/';
    redirectProviders(m, "proxy-providers", providersFolder + QStringLiteral("proxies/"));
    redirectProviders(m, "rule-providers", providersFolder + QStringLiteral("rules/"));
    // The application keeps the selections itself and hands them over with every set-up.
    sectionOf(m, "profile")["store-selected"] = false;
    m["geox-url"] = recordToJson(p.geoXUrl);
    // The user's global User-Agent when set, else the default handed in with the state.
    m["global-ua"] = jsonText(p.globalUa.value_or(state.defaultUA));
    setHosts(m, p);
    setDns(m, state);
    // Taken out before the merge, which consumes the lines; mainSelectorOf needs only the groups,
    // which are still in the map.
    json::array profileRules = takeProfileRules(m);
    m["rules"] = mergeRules(state.addedRules, std::move(profileRules), mainSelectorOf(m));
    return m;
}

QCoro::Task<json::object> makeRealProfileTask(MakeRealProfileState state) {
    // The state is moved into the job, so the caller shares nothing with the background work. The
    // lambda is mutable because it moves its captured state on into makeRealProfile.
    auto building =
        runInBackground([state = std::move(state)]() mutable { return makeRealProfile(std::move(state)); });
    co_return co_await std::move(building);
}

QCoro::Task<void> writeYamlFileTask(json::value value, QString path) {
    auto writing = runInBackground([value = std::move(value), path = std::move(path)] {
        // The inner callback only borrows the value, which the job around it owns until the write
        // is done.
        FileExt::safeWriteWith(path, [&value](QIODevice& file) { Yaml::write(value, file); });
    });
    co_await writing;
}

} // namespace nelmo
