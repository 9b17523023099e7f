// The effective routing rules view's load over the stand-in core (the composition, the stored current
// profile and its database as the application has them): the set-up inputs, the effective
// configuration built from the profile and the rows paired with the added rules, until the view's model
// holds them. With 1,000 added rules against 10; the run ends with the ratio of the two.
//
// Open and scroll, in a real window (QT_QPA_PLATFORM=offscreen, or a display): the view as a page of its
// own with 10,000 added rules against 10. The frame that shows the rules once their load ends (goal: one
// frame, 16.7 ms), then the list scrolled from the top one step a frame at its top flick speed for up to
// 600 frames: the frame times (goal: p95 at most 16.7 ms). The run ends with the ratios of the two sizes.
//
// Rule card: what making one card of the list costs (what it leaves for later is not counted); the
// frame that shows the rules makes a screenful of them at once.

#include "app/window_drawing.h"
#include "event_loop_spin.h"
#include "frame_timing.h"
#include "l10n/app_localizations.h"
#include "ratio_reporter.h"
#include "storage/database/database.h"
#include "storage/database/rules_dao.h"
#include "support/monitor_world.h"
#include "support/wait.h"
#include "ui/settings/effective_rules_view_model.h"

#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQmlComponent>
#include <QQuickItem>
#include <QQuickStyle>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <map>
#include <memory>

void qml_register_types_Nelmo();

using namespace nelmo;

namespace {

constexpr int kLoadLimitMs = 60'000;
constexpr int kScrollFrames = 600;
constexpr double kFramesPerSecond = 60;

constexpr char kWindow[] = R"(
import QtQuick
import QtQuick.Controls
import Nelmo

ApplicationWindow {
    width: 900
    height: 700
    visible: true

    // Made once the window draws, so that the load's end is timed against frames of a window already up.
    Loader {
        id: page
        objectName: "page"
        anchors.fill: parent
        active: false
        sourceComponent: EffectiveRoutingRulesView {
            embedded: false
        }
    }
    OverlayHost {
        anchors.fill: parent
        backdrop: page
    }
    %1
}
)";

test::MonitorWorld& world() {
    static std::unique_ptr<test::MonitorWorld> started = [] {
        QQuickStyle::setStyle(QStringLiteral("Material"));
        AppLocalizations::load(LocaleId::of(QStringLiteral("en")));
        auto made = std::make_unique<test::MonitorWorld>();
        if (!made->start()) {
            qFatal("the stand-in core did not start");
        }
        qml_register_types_Nelmo();
        return made;
    }();
    return *started;
}

// The current profile with `count` added rules, stored in one transaction and seen by the set-up inputs.
bool storeRules(int count) {
    test::MonitorWorld& outside = world();
    if (outside.setUpInputLines().size() == count) {
        return true;
    }
    outside.clearRules();
    QList<Rule> rules;
    rules.reserve(count);
    for (int i = 0; i < count; ++i) {
        rules.append(Rule::fromValue(QStringLiteral("DOMAIN-SUFFIX,site%1.example,DIRECT").arg(i)));
    }
    test::await(Database::instance().rulesDao().putAllProfileAddedRules(
                    test::MonitorWorld::currentProfileId().toLongLong(), rules),
                kLoadLimitMs);
    return bench::spinUntil([&] { return outside.setUpInputLines().size() == count; }, kLoadLimitMs);
}

// Argument: the number of added rules of the current profile.
void BM_EffectiveRulesLoad(benchmark::State& state) {
    const auto count = int(state.range(0));
    if (!storeRules(count)) {
        state.SkipWithError("the rules were not stored");
        return;
    }
    EffectiveRulesViewModel model;
    for (auto _ : state) {
        model.reload();
        if (!bench::spinUntil([&] { return !model.loading(); }, kLoadLimitMs) ||
            model.totalCount() != count) {
            state.SkipWithError("the load did not give every rule");
            return;
        }
    }
}
BENCHMARK(BM_EffectiveRulesLoad)->Arg(10)->Arg(1000)->Unit(benchmark::kMillisecond);

// The shown frame and the scroll's 95th percentile per number of rules, for the closing ratios.
std::map<int, std::pair<double, double>> g_viewFrames;

// Argument: the number of added rules of the current profile.
void BM_EffectiveRulesViewOpenAndScroll(benchmark::State& state) {
    const auto count = int(state.range(0));
    if (!storeRules(count)) {
        state.SkipWithError("the rules were not stored");
        return;
    }
    for (auto _ : state) {
        QQmlApplicationEngine engine;
        std::unique_ptr<QQuickWindow> window =
            bench::makeWindow(engine, QByteArray(kWindow).replace("%1", QByteArray(bench::kKeepDrawingQml) +
                                                                            bench::kDrawnBeforeQml));
        if (!window) {
            state.SkipWithError("the page does not build");
            return;
        }
        bench::FrameTimer frames(*window);
        if (!bench::spinUntil([&] { return frames.drawn() >= 2; }, kLoadLimitMs)) {
            state.SkipWithError("the window never drew");
            return;
        }
        QElapsedTimer opened;
        opened.start();
        window->findChild<QObject*>(QStringLiteral("page"))->setProperty("active", true);
        auto* model = window->findChild<EffectiveRulesViewModel*>();
        if (!model) {
            state.SkipWithError("the view has no model");
            return;
        }
        // The load was asked when the view was made; its end is the data's arrival.
        double loadMs = -1;
        QObject::connect(model, &EffectiveRulesViewModel::stateChanged, window.get(), [&] {
            if (!model->loading() && loadMs < 0) {
                loadMs = double(opened.nsecsElapsed()) / 1e6;
                frames.mark();
            }
        });
        QQuickItem* cards = nullptr;
        const bool shown = bench::spinUntil(
            [&] {
                cards = window->findChild<QQuickItem*>(QStringLiteral("ruleCards"));
                return cards && cards->property("count").toInt() == count && frames.sinceMarkMs() >= 0;
            },
            kLoadLimitMs);
        if (!shown) {
            state.SkipWithError("the view does not show the rules");
            return;
        }
        state.counters["load_ms"] = loadMs;
        state.counters["shown_after_data_ms"] = frames.sinceMarkMs();
        state.counters["shown_frame_ms"] = frames.markedFrameMs();
        const double shownFrameMs = frames.markedFrameMs();

        const double stride = cards->property("maximumFlickVelocity").toDouble() / kFramesPerSecond;
        int steps = 0;
        bool done = false;
        frames.restart();
        bench::FrameTimer stepping(*window, [&] {
            const double end = cards->property("contentHeight").toDouble() +
                               cards->property("originY").toDouble() - cards->height();
            const double next = cards->property("contentY").toDouble() + stride;
            cards->setProperty("contentY", std::max(0.0, std::min(next, end)));
            done = ++steps >= kScrollFrames || next >= end;
        });
        bench::spinUntil([&] { return done; }, kLoadLimitMs);
        frames.report(state);
        state.counters["scroll_steps"] = steps;
        state.counters["goal_ms"] = bench::kFrameBudgetMs;
        g_viewFrames[count] = {shownFrameMs, frames.percentileMs(0.95)};
    }
}
BENCHMARK(BM_EffectiveRulesViewOpenAndScroll)
    ->Arg(10)
    ->Arg(10000)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

void BM_RuleCardMade(benchmark::State& state) {
    world();
    QQmlApplicationEngine engine;
    engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
    QQmlComponent component(&engine);
    component.setData("import Nelmo\nRuleExplainCard { width: 860; menus: true }\n",
                      QUrl::fromLocalFile(QStringLiteral("/Card.qml")));
    const QVariantMap card{{QStringLiteral("number"), 42},
                           {QStringLiteral("line"), QStringLiteral("DOMAIN-SUFFIX,site42.example,DIRECT")},
                           {QStringLiteral("kind"), QStringLiteral("Domain suffix")},
                           {QStringLiteral("kindColor"), QColor(Qt::darkBlue)},
                           {QStringLiteral("subject"), QStringLiteral("Domains ending in site42.example")},
                           {QStringLiteral("policy"), QStringLiteral("Direct")},
                           {QStringLiteral("policyIcon"), QStringLiteral("arrow_forward")},
                           {QStringLiteral("policyColor"), QColor(Qt::darkGreen)},
                           {QStringLiteral("noResolveChip"), QString()},
                           {QStringLiteral("sourceChip"), QString()},
                           {QStringLiteral("rule"), QVariantMap()}};
    for (auto _ : state) {
        const std::unique_ptr<QObject> made(component.createWithInitialProperties(card));
        if (!made) {
            state.SkipWithError("the card does not build");
            return;
        }
        state.PauseTiming();
        // What the card left for later finds it gone.
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_RuleCardMade)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    // Drawn the way the program draws on this machine.
    chooseWindowDrawing();
    benchmark::Initialize(&argc, argv);
    bench::RatioReporter reporter("BM_EffectiveRulesLoad/1000", "BM_EffectiveRulesLoad/10");
    benchmark::RunSpecifiedBenchmarks(&reporter);
    if (const double ratio = reporter.ratio(); ratio > 0) {
        std::printf("load with 1,000 added rules / with 10: %.2f\n", ratio);
    }
    if (g_viewFrames.contains(10) && g_viewFrames.contains(10000)) {
        const auto [smallShown, smallScroll] = g_viewFrames[10];
        const auto [largeShown, largeScroll] = g_viewFrames[10000];
        std::printf("view with 10,000 rules / with 10: shown frame %.1f / %.1f ms (%.2f), scroll p95 "
                    "%.1f / %.1f ms (%.2f); goal %.1f ms\n",
                    largeShown, smallShown, largeShown / smallShown, largeScroll, smallScroll,
                    largeScroll / smallScroll, bench::kFrameBudgetMs);
    }
    benchmark::Shutdown();
    return 0;
}
