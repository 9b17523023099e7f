// Building and sorting the groups from a getProxies reply of 10,000 proxies in 100 groups, as the worker
// does it (the reply is moved to the worker, not copied). The goal is at most 30 ms per build, off the
// main thread.
#include "core/compute_groups.h"

#include <benchmark/benchmark.h>

using namespace nelmo;

namespace {

constexpr int kGroups = 100;
constexpr int kProxiesPerGroup = 100;

json::object proxyEntry(const QString& name) {
    return json::object{{"name", name.toStdString()}, {"type", "Shadowsocks"}, {"udp", true}, {"alive", true},
                        {"history", json::array{}},   {"tfo", false}};
}

// "GLOBAL" lists the other 99 groups and every proxy; each other group holds its own 100 proxies, plus
// the next group (nested selections) and, for the URLTest ones, a test URL of their own.
ComputeGroupsState largeState(ProxiesSortType sortType) {
    ComputeGroupsState state;
    state.sortType = sortType;
    state.defaultTestUrl = QStringLiteral("https://www.gstatic.com/generate_204");
    const QString ownUrl = QStringLiteral("https://cp.cloudflare.com/");
    json::array globalMembers;
    OrderedMap<QString, std::optional<int>> defaultDelays;
    OrderedMap<QString, std::optional<int>> ownDelays;
    QList<json::object> groupEntries;
    ProxiesData report;
    for (int g = 1; g < kGroups; ++g) {
        const QString name = QStringLiteral("Group %1").arg(g);
        json::array members;
        for (int p = 0; p < kProxiesPerGroup; ++p) {
            const QString proxy = QStringLiteral("🇺🇸 Node %1-%2").arg(g).arg(p);
            members.emplace_back(proxy.toStdString());
            report.proxies.insert(proxy, proxyEntry(proxy));
            report.all.append(proxy);
            const int delay = (g * 7919 + p * 104729) % 900 - 50;
            defaultDelays.insert(proxy, delay);
            ownDelays.insert(proxy, delay / 2);
        }
        if (g + 1 < kGroups) {
            members.emplace_back(QStringLiteral("Group %1").arg(g + 1).toStdString());
        }
        const bool urlTest = g % 3 == 0;
        json::object entry{{"name", name.toStdString()},
                           {"type", urlTest ? "URLTest" : "Selector"},
                           {"all", members},
                           {"now", members[std::size_t(g % kProxiesPerGroup)]}};
        if (urlTest) {
            entry["testUrl"] = ownUrl.toStdString();
        }
        groupEntries.append(entry);
        globalMembers.emplace_back(name.toStdString());
        state.selectedMap.insert(name, QStringLiteral("Group %1").arg(g + 1));
    }
    for (const QString& proxy : report.all) {
        globalMembers.emplace_back(proxy.toStdString());
    }
    report.proxies.insert(
        QStringLiteral("GLOBAL"),
        json::object{{"name", "GLOBAL"}, {"type", "Selector"}, {"all", globalMembers}, {"now", "Group 1"}});
    report.all.prepend(QStringLiteral("GLOBAL"));
    for (const json::object& entry : groupEntries) {
        const QString name = QString::fromStdString(std::string(entry.at("name").as_string()));
        report.proxies.insert(name, entry);
        report.all.append(name);
    }
    state.report = toJson(report);
    state.delayMap.insert(state.defaultTestUrl, defaultDelays);
    state.delayMap.insert(ownUrl, ownDelays);
    return state;
}

void BM_BuildGroups(benchmark::State& bench, ProxiesSortType sortType) {
    const ComputeGroupsState input = largeState(sortType);
    for (auto _ : bench) {
        benchmark::DoNotOptimize(toGroups(input));
    }
}
BENCHMARK_CAPTURE(BM_BuildGroups, none, ProxiesSortType::none)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_BuildGroups, name, ProxiesSortType::name)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_BuildGroups, delay, ProxiesSortType::delay)->Unit(benchmark::kMillisecond);

// The reply's text parsed, then decoded into the report record by taking the parsed objects over, as
// getProxies does (the groups are built from the parsed report itself).
void BM_DecodeProxiesReply(benchmark::State& bench) {
    const QByteArray reply = serializeJson(largeState(ProxiesSortType::none).report);
    for (auto _ : bench) {
        benchmark::DoNotOptimize(takeProxiesData(parseJson(reply)));
    }
    bench.counters["bytes"] = double(reply.size());
}
BENCHMARK(BM_DecodeProxiesReply)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
