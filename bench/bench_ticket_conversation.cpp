// A ticket's conversation in a real window offscreen (QT_QPA_PLATFORM=offscreen) over an in-process
// stand-in panel: 300 messages of 1 to 2 KB each, against a ticket without messages in the same run.
//
// Open: from making the view until the conversation shows its messages.
// Scroll: the list scrolled from its end to its top and back, a step each frame; reports the time
// between drawn frames (the benchmark's time is their mean, so the ratio compares the two
// conversations), the longest one and how many ran past 16.7 ms. A spinning square keeps the window
// drawing when there is nothing to scroll.

#include "event_loop_spin.h"
#include "l10n/app_localizations.h"
#include "qt_benchmark_main.h"
#include "ratio_reporter.h"
#include "support/ticket_world.h"

#include <QElapsedTimer>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickStyle>
#include <QQuickWindow>
#include <iostream>
#include <memory>

void qml_register_types_Nelmo();

using namespace nelmo;

namespace {

constexpr double kFrameMs = 1000.0 / 60;
constexpr int kMessages = 300;
constexpr int kOpenLimitMs = 20000;
constexpr qreal kStepPx = 90;

constexpr char kWindow[] = R"(
import QtQuick
import QtQuick.Controls
import Nelmo

ApplicationWindow {
    width: 900
    height: 700
    visible: true

    TicketDetailView {
        objectName: "view"
        anchors.fill: parent
        ticketId: %1
    }
    Rectangle {
        width: 8
        height: 8
        RotationAnimation on rotation {
            from: 0
            to: 360
            duration: 1000
            loops: Animation.Infinite
        }
    }
}
)";

// Words of varied length, 1 to 2 KB a message.
QString messageText(int index) {
    QString text;
    const int length = 1024 + (index * 37) % 1024;
    for (int word = 0; text.size() < length; ++word) {
        text += QStringLiteral("support%1 ").arg((index + word) % 97).left(3 + (index + word) % 9);
    }
    return text;
}

struct Tickets {
    test::TicketWorld world;
    qint64 empty = 0;
    qint64 long_ = 0;
};

// Made at the first benchmark; gone before the application object.
std::unique_ptr<Tickets> made;

Tickets& tickets() {
    if (!made) {
        made = [] {
            QQuickStyle::setStyle(QStringLiteral("Material"));
            AppLocalizations::load(LocaleId::of(QStringLiteral("en")));
            qml_register_types_Nelmo();
            auto result = std::make_unique<Tickets>();
            result->world.signIn();
            result->empty = result->world.addTicket(QStringLiteral("Nothing yet"), 0, 0, 1000);
            result->long_ = result->world.addTicket(QStringLiteral("A long thread"), 0, 0, 1000, kMessages);
            for (standin_panel::Ticket& ticket : result->world.panel.store().tickets) {
                for (int i = 0; i < ticket.messages.size(); ++i) {
                    ticket.messages[i].message = messageText(i);
                }
            }
            return result;
        }();
    }
    return *made;
}

QQuickItem* messagesOf(QQuickWindow& window) {
    return window.findChild<QQuickItem*>(QStringLiteral("ticketMessages"));
}

// Argument: the number of messages (0 or 300).
void BM_TicketConversation(benchmark::State& state) {
    Tickets& world = tickets();
    const qint64 id = state.range(0) == 0 ? world.empty : world.long_;
    for (auto _ : state) {
        QQmlEngine engine;
        engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
        QQmlComponent component(&engine);
        QElapsedTimer opening;
        opening.start();
        component.setData(QByteArray(kWindow).replace("%1", QByteArray::number(id)),
                          QUrl::fromLocalFile(QStringLiteral("/Bench.qml")));
        std::unique_ptr<QQuickWindow> window(qobject_cast<QQuickWindow*>(component.create()));
        QQuickItem* list = window ? messagesOf(*window) : nullptr;
        if (!list) {
            qWarning() << component.errorString();
            state.SkipWithError("the conversation does not build");
            return;
        }
        const bool opened = bench::spinUntil(
            [&] { return list->isVisible() && list->property("count").toInt() == state.range(0); },
            kOpenLimitMs);
        if (!opened) {
            state.SkipWithError("the conversation never showed");
            return;
        }
        const double openMs = double(opening.nsecsElapsed()) / 1e6;

        // Up to the top, then down to the end again: a step a frame.
        QElapsedTimer run;
        run.start();
        qint64 lastFrame = -1;
        double longestMs = 0;
        double totalMs = 0;
        int over = 0;
        int frames = 0;
        int direction = -1;
        int turns = 0;
        QObject::connect(window.get(), &QQuickWindow::frameSwapped, list, [&] {
            const qint64 now = run.nsecsElapsed();
            if (lastFrame >= 0) {
                const double intervalMs = double(now - lastFrame) / 1e6;
                longestMs = std::max(longestMs, intervalMs);
                totalMs += intervalMs;
                over += intervalMs > kFrameMs ? 1 : 0;
                ++frames;
            }
            lastFrame = now;
            const qreal top = list->property("originY").toReal();
            const qreal end = std::max(top, top + list->property("contentHeight").toReal() - list->height());
            const qreal next = list->property("contentY").toReal() + direction * kStepPx;
            list->setProperty("contentY", std::clamp(next, top, end));
            if ((direction < 0 && next <= top) || (direction > 0 && next >= end) || frames > 600) {
                direction = -direction;
                ++turns;
            }
        });
        if (!bench::spinUntil([&] { return turns >= 2 && frames >= 60; }, 60000)) {
            state.SkipWithError("the scroll never ended");
            return;
        }
        state.SetIterationTime(totalMs / frames / 1e3);
        state.counters["open_ms"] = openMs;
        state.counters["longest_frame_ms"] = longestMs;
        state.counters["frames_over_16_7ms"] = over;
        state.counters["frames"] = frames;
    }
}
BENCHMARK(BM_TicketConversation)
    ->Arg(0)
    ->Arg(kMessages)
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    bench::RatioReporter reporter("BM_TicketConversation/300", "BM_TicketConversation/0");
    benchmark::RunSpecifiedBenchmarks(&reporter);
    made.reset();
    std::cout << "mean frame time, 300 messages over none: " << reporter.ratio() << '\n';
    benchmark::Shutdown();
    return 0;
}
