// The helpers on hot paths: YAML text of a large configuration (every set-up), decoding the core's
// proxies reply, appending to the bounded log list, and filtering the connections view.
#include "common/fixed_list.h"
#include "generated_profile.h"
#include "models/core/proxies_data.h"
#include "models/list_state.h"
#include "profile/yaml.h"

#include <benchmark/benchmark.h>
#include <map>

using namespace nelmo;

namespace {

// A configuration of `rules` rules with proxies and groups in proportion (110,000 rules: about 5 MB).
const json::value& configuration(int rules) {
    // The library may call a benchmark function several times while it settles the iteration
    // count, so each size is generated and parsed once and kept until the program ends. References
    // into a std::map stay valid when other sizes are inserted, which is why returning one is
    // sound.
    static std::map<int, json::value> cache;
    if (const auto found = cache.find(rules); found != cache.end()) {
        return found->second;
    }
    // Integer division sets the proportions: 110,000 rules give 5,000 proxies and 100 groups,
    // 27,500 give 1,250 and 25. Below 1,100 rules the group count would become 0.
    const std::string text = bench::generatedProfileJson(
        {QStringLiteral("--proxies"), QString::number(rules / 22), QStringLiteral("--groups"),
         QString::number(rules / 1100), QStringLiteral("--rules"), QString::number(rules),
         QStringLiteral("--tricky")});
    return cache.emplace(rules, parseJson(text)).first->second;
}

void BM_YamlEncode(benchmark::State& state) {
    // Fetched before the loop, so that generating and parsing the configuration stay out of the
    // measured time.
    const json::value& value = configuration(int(state.range(0)));
    // Outlives the loop for the figures below; every pass encodes the same value, so the last size
    // holds for each of them.
    std::size_t bytes = 0;
    for (auto _ : state) {
        const std::string text = Yaml::encodeUtf8(value);
        bytes = text.size();
        benchmark::DoNotOptimize(text.data());
    }
    state.counters["yamlMB"] = double(bytes) / 1e6;
    state.SetBytesProcessed(std::int64_t(state.iterations()) * std::int64_t(bytes));
}
BENCHMARK(BM_YamlEncode)->Arg(27500)->Arg(55000)->Arg(110000)->Unit(benchmark::kMillisecond);

// A getProxies reply of about 5 MB: every proxy with its delay history, groups listing members.
QByteArray proxiesReply() {
    json::object proxies;
    json::array all;
    for (int i = 0; i < 10000; ++i) {
        const std::string name = "proxy-" + std::to_string(i) + " 🇭🇰 香港";
        json::array history;
        for (int h = 0; h < 4; ++h) {
            // The digit appended to the time must stay a single one: h runs from 0 to 3, giving
            // seconds 00 to 03 and delays 100 to 103.
            history.push_back(json::object{
                {"time", "2024-05-01T08:30:0" + std::to_string(h) + ".123456789+08:00"}, {"delay", 100 + h}});
        }
        proxies[name] = json::object{{"name", name},    {"type", "Shadowsocks"},
                                     {"udp", true},     {"xudp", false},
                                     {"tfo", false},    {"history", history},
                                     {"alive", true},   {"id", "a1b2c3d4-" + std::to_string(i)},
                                     {"interface", ""}, {"dialer-proxy", ""},
                                     {"mptcp", false}};
        // The proxies take indexes 0 to 9,999 of this array before a group is appended; the member
        // lookup below relies on that order.
        all.push_back(json::string(name));
    }
    for (int g = 0; g < 100; ++g) {
        const std::string name = "group-" + std::to_string(g);
        json::array members;
        for (int m = 0; m < 100; ++m) {
            // Each group takes its own slice of 100: group 3 lists proxies 300 to 399, and group
            // 99 ends at 9,999, the last proxy. With fewer proxies or larger groups the index
            // would run into group names or past the end.
            members.push_back(all[std::size_t(g * 100 + m)]);
        }
        proxies[name] =
            json::object{{"name", name},    {"type", "Selector"}, {"now", members[0]}, {"all", members},
                         {"hidden", false}, {"icon", ""},         {"testUrl", nullptr}};
        all.push_back(json::string(name));
    }
    return serializeJson(json::object{{"proxies", proxies}, {"all", all}});
}

// What the background decoding task does with the reply.
void BM_DecodeProxiesReply(benchmark::State& state) {
    const QByteArray reply = proxiesReply();
    for (auto _ : state) {
        // Only the parse is timed, since the reply text is built before the loop; the gap to the
        // next benchmark is the cost of filling the record.
        benchmark::DoNotOptimize(parseJson(reply));
    }
    state.counters["replyMB"] = double(reply.size()) / 1e6;
    state.SetBytesProcessed(std::int64_t(state.iterations()) * reply.size());
}
BENCHMARK(BM_DecodeProxiesReply)->Unit(benchmark::kMillisecond);

// For comparison: decoding and then reading the reply into its record.
void BM_DecodeAndReadProxiesReply(benchmark::State& state) {
    const QByteArray reply = proxiesReply();
    for (auto _ : state) {
        benchmark::DoNotOptimize(fromJson<ProxiesData>(parseJson(reply)));
    }
    state.SetBytesProcessed(std::int64_t(state.iterations()) * reply.size());
}
BENCHMARK(BM_DecodeAndReadProxiesReply)->Unit(benchmark::kMillisecond);

void BM_FixedListAddAtCapacity(benchmark::State& state) {
    FixedList<Log> logs(1000);
    const Log line{LogLevel::info, QStringLiteral("[APP] a line of the log"),
                   QStringLiteral("2024-05-01 08:30:00")};
    // Filled beforehand with as many lines as the constructor was given, so the timed adds meet a
    // full list and not one still growing.
    for (int i = 0; i < 1000; ++i) {
        logs.add(line);
    }
    for (auto _ : state) {
        logs.add(line);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_FixedListAddAtCapacity);

void BM_TrackerFilter(benchmark::State& state) {
    TrackerInfosState connections;
    for (int i = 0; i < 1000; ++i) {
        TrackerInfo info;
        info.id = QString::number(i);
        // Multiples of 3 become udp, 334 of the 1,000 entries; the rest are tcp.
        info.metadata.network = i % 3 ? QStringLiteral("tcp") : QStringLiteral("udp");
        info.metadata.host = QStringLiteral("host-%1.example.com").arg(i);
        info.metadata.destinationIP = QStringLiteral("10.0.%1.%2").arg(i / 256).arg(i % 256);
        info.metadata.process = i % 2 ? QStringLiteral("firefox") : QStringLiteral("curl");
        info.chains = {QStringLiteral("Proxy"), QStringLiteral("HK %1").arg(i % 10)};
        connections.trackerInfos.append(info);
    }
    // This text occurs in every host and "Proxy" in every chain, while "firefox" is the process of
    // the odd entries only, 500 of the 1,000.
    connections.query = QStringLiteral("example");
    connections.keywords = {QStringLiteral("Proxy"), QStringLiteral("firefox")};
    for (auto _ : state) {
        benchmark::DoNotOptimize(list(connections));
    }
}
BENCHMARK(BM_TrackerFilter)->Unit(benchmark::kMicrosecond);

} // namespace

// This main creates no Qt application object, so a benchmark added here cannot count on a running
// event loop.
BENCHMARK_MAIN();
