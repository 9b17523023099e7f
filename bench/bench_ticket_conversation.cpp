// A ticket's conversation in a real window offscreen (QT_QPA_PLATFORM=offscreen) over an in-process
// stand-in panel: 300 messages of 1 to 2 KB each, against a ticket without messages in the same run.
//
// Open: from making the view until the conversation shows its messages (the panel's answer included);
// and from the answer's arrival to the frame that shows it, with that frame's time since the one before
// (the goal: within one frame budget).
// Scroll: once the move to the newest message has ended, the list scrolled from its end to its top and
// back, a step each frame; reports the frame figures of frame_timing.h (the benchmark's time is their
// mean, so the ratio compares the two conversations). A spinning square keeps the window drawing when
// there is nothing to scroll.

#include "app/window_drawing.h"
#include "event_loop_spin.h"
#include "frame_timing.h"
#include "l10n/app_localizations.h"
#include "qt_benchmark_main.h"
#include "ratio_reporter.h"
#include "support/ticket_world.h"
#include "ui/airport/tickets/ticket_detail_model.h"

#include <QElapsedTimer>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickStyle>
#include <iostream>
#include <memory>

void qml_register_types_Nelmo();

using namespace nelmo;

namespace {

constexpr int kMessages = 300;
constexpr int kOpenLimitMs = 20000;
constexpr qreal kStepPx = 90;
constexpr int kGlideLimitMs = 1000;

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
    %2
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
        QElapsedTimer opening;
        opening.start();
        std::unique_ptr<QQuickWindow> window = bench::makeWindow(
            engine,
            QByteArray(kWindow).replace("%1", QByteArray::number(id)).replace("%2", bench::kKeepDrawingQml));
        QQuickItem* list = window ? messagesOf(*window) : nullptr;
        auto* view = window ? window->findChild<QQuickItem*>(QStringLiteral("view")) : nullptr;
        if (!list || !view) {
            state.SkipWithError("the conversation does not build");
            return;
        }
        int direction = 0;
        int turns = 0;
        bench::FrameTimer frames(*window, [&] {
            if (direction == 0) {
                return;
            }
            const qreal top = list->property("originY").toReal();
            const qreal end = std::max(top, top + list->property("contentHeight").toReal() - list->height());
            const qreal next = list->property("contentY").toReal() + direction * kStepPx;
            list->setProperty("contentY", std::clamp(next, top, end));
            if ((direction < 0 && next <= top) || (direction > 0 && next >= end) ||
                frames.intervals() > 600) {
                direction = -direction;
                ++turns;
            }
        });
        // The panel's answer arrives when the conversation stops loading.
        auto* conversation = view->property("conversation").value<TicketDetailModel*>();
        bool answered = false;
        QObject::connect(conversation, &TicketDetailModel::stateChanged, list, [&] {
            if (!answered && !conversation->loading()) {
                answered = true;
                frames.mark();
            }
        });
        const bool opened = bench::spinUntil(
            [&] { return list->isVisible() && list->property("count").toInt() == state.range(0); },
            kOpenLimitMs);
        if (!opened) {
            state.SkipWithError("the conversation never showed");
            return;
        }
        const double openMs = double(opening.nsecsElapsed()) / 1e6;
        bench::spinUntil([&] { return frames.sinceMarkMs() >= 0 && !view->property("gliding").toBool(); },
                         kGlideLimitMs);

        // Up to the top, then down to the end again: a step a frame.
        frames.restart();
        direction = -1;
        if (!bench::spinUntil([&] { return turns >= 2 && frames.intervals() >= 60; }, 60000)) {
            state.SkipWithError("the scroll never ended");
            return;
        }
        direction = 0;
        state.SetIterationTime(frames.meanMs() / 1e3);
        frames.report(state);
        state.counters["open_ms"] = openMs;
        state.counters["shown_ms"] = frames.sinceMarkMs();
        state.counters["open_frame_ms"] = frames.markedFrameMs();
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
    // Drawn the way the program draws on this machine.
    chooseWindowDrawing();
    benchmark::Initialize(&argc, argv);
    bench::RatioReporter reporter("BM_TicketConversation/300", "BM_TicketConversation/0");
    benchmark::RunSpecifiedBenchmarks(&reporter);
    made.reset();
    std::cout << "mean frame time, 300 messages over none: " << reporter.ratio() << '\n'
              << "goal: open_frame_ms and p95_frame_ms <= " << bench::kFrameBudgetMs << '\n';
    benchmark::Shutdown();
    return 0;
}
