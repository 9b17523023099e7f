// The file editor page in a real window offscreen (QT_QPA_PLATFORM=offscreen) over generated profiles
// of about 2 MB and 10 MB, against a plain TextEdit in a Flickable with the same text and font, sized by
// its content and following its caret as the editor does (sized by its implicit size, a TextEdit lays
// the whole document out again at every keystroke, seconds on these files).
//
// Open: from making the page with the text to the first frame drawn with all of it in (goal: at most
// 1.5 times the plain one's time), and the longest close of the page beside it.
// Keystroke: a character typed in the middle of the document, timed until the next frame is drawn; the
// 95th percentile over 200 keystrokes (goal: 16 ms at 10 MB), its ratio to the plain one's, and the
// 95th percentile of the main thread's CPU time per keystroke. The editor is timed a second time with
// a screen reader reading the text area's name, value and caret line after each keystroke, as it does
// when the text changes (goal: the same 16 ms).
// Search: the find bar's search over the document for a word that occurs hundreds of thousands of times
// (stopping at the cap) and for a regular expression, until its match is drawn; the longest gap between
// ticks of a 1 ms probe timer while it runs, the main thread's longest stall (goal: 16 ms), and the
// longest main-thread CPU time between ticks, which the machine's load does not stretch.

#include "app/window_drawing.h"
#include "controller/global_state.h"
#include "event_loop_spin.h"
#include "generated_profile.h"
#include "l10n/app_localizations.h"
#include "l10n/localization.h"
#include "qt_benchmark_main.h"
#include "ratio_reporter.h"
#include "stall_probe.h"
#include "thread_cpu.h"
#include "ui/editor/editor_links.h"
#include "ui/editor/find_controller.h"

#include <QAccessible>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <vector>

void qml_register_types_Nelmo();

using namespace nelmo;

namespace {

constexpr int kKeystrokes = 200;
constexpr int kLimitMs = 120'000;

constexpr char kEditorWindow[] = R"(
import QtQuick
import QtQuick.Controls
import Nelmo

Window {
    width: 900
    height: 700
    visible: true
    property alias stack: stack

    StackView {
        id: stack
        anchors.fill: parent
    }
    OverlayHost {
        anchors.fill: parent
        navigator: stack
    }
}
)";

constexpr char kEditorPage[] = R"(
import Nelmo
EditorPage {
    title: "profile"
    saveAction: () => {}
}
)";

constexpr char kPlainPage[] = R"(
import QtQuick
import Nelmo

Flickable {
    id: flick
    property alias textEdit: edit
    property string initialText
    contentWidth: edit.width
    contentHeight: edit.height
    clip: true
    TextEdit {
        id: edit
        text: flick.initialText
        width: Math.max(flick.width, edit.contentWidth)
        height: Math.max(flick.height, edit.contentHeight)
        textFormat: TextEdit.PlainText
        wrapMode: TextEdit.NoWrap
        font.family: Theme.monoFamily
        font.pixelSize: Theme.measure.ap(Theme.textTheme.bodyLarge.font.pixelSize)
        selectByMouse: true
        onCursorRectangleChanged: {
            flick.contentY = Math.max(0, Math.min(edit.cursorRectangle.y - flick.height / 2,
                                                  flick.contentHeight - flick.height))
        }
    }
}
)";

// Sizes by the benchmark's argument: 2 or 10 MB.
const QString& profileText(int megabytes) {
    static const QString two = QString::fromStdString(bench::generatedProfileYaml(
        {QStringLiteral("--proxies"), QStringLiteral("2000"), QStringLiteral("--groups"),
         QStringLiteral("50"), QStringLiteral("--rules"), QStringLiteral("42000")}));
    static const QString ten = QString::fromStdString(bench::generatedProfileYaml(
        {QStringLiteral("--proxies"), QStringLiteral("5000"), QStringLiteral("--groups"),
         QStringLiteral("100"), QStringLiteral("--rules"), QStringLiteral("250000")}));
    return megabytes == 2 ? two : ten;
}

struct Bench {
    // The imports' status messages go where the program's go.
    const EditorLinks links{.feedback = globalState()};
    QQmlEngine engine;
    std::unique_ptr<QQuickWindow> window;

    Bench() {
        EditorLinks::install(&links);
        engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
        Localization::attach(engine);
        QQmlComponent component(&engine);
        component.setData(kEditorWindow, QUrl::fromLocalFile(QStringLiteral("/EditorBench.qml")));
        window.reset(qobject_cast<QQuickWindow*>(component.create()));
        if (!window) {
            qFatal("%s", qPrintable(component.errorString()));
        }
    }
};

Bench& bench() {
    static std::unique_ptr<Bench> made = [] {
        QQuickStyle::setStyle(QStringLiteral("Material"));
        AppLocalizations::load(LocaleId::of(QStringLiteral("en")));
        qml_register_types_Nelmo();
        return std::make_unique<Bench>();
    }();
    return *made;
}

// Waits for the next frame the window draws. The software renderer swaps no frame that has nothing new
// to show, so the frame's end is waited for.
bool nextFrame(QQuickWindow& window) {
    bool drawn = false;
    const QMetaObject::Connection watch =
        QObject::connect(&window, &QQuickWindow::afterFrameEnd, [&drawn] { drawn = true; });
    window.requestUpdate();
    const bool ok = bench::spinUntil([&] { return drawn; }, 5000);
    QObject::disconnect(watch);
    return ok;
}

QQuickItem* textEditOf(QQuickItem* page) {
    return page->property("textEdit").value<QQuickItem*>();
}

// The page made with the text, inside the window, and shown with all of the text in.
QQuickItem* openPage(const char* source, const QString& text, double* openMs = nullptr) {
    Bench& b = bench();
    QQmlComponent component(&b.engine);
    component.setData(source, QUrl::fromLocalFile(QStringLiteral("/Page.qml")));
    QQuickItem* stackItem = b.window->property("stack").value<QQuickItem*>();
    // A page sized before the window has laid its stack out would show a text area of no size, whose
    // few rendered lines would flatter every figure.
    if (!bench::spinUntil([&] { return stackItem->width() > 0 && stackItem->height() > 0; }, kLimitMs)) {
        qFatal("the window did not lay its stack out within %d ms", kLimitMs);
    }
    QElapsedTimer clock;
    clock.start();
    auto* page = qobject_cast<QQuickItem*>(component.createWithInitialProperties(
        {{QStringLiteral("initialText"), text}}, b.engine.rootContext()));
    if (!page) {
        qFatal("%s", qPrintable(component.errorString()));
    }
    page->setParentItem(stackItem);
    page->setSize(stackItem->size());
    QQuickItem* edit = textEditOf(page);
    // A page that never shows its text would be timed as its time limit.
    if (!bench::spinUntil([&] { return edit->property("length").toInt() == text.size(); }, kLimitMs) ||
        !nextFrame(*b.window)) {
        qFatal("the page did not show its text within %d ms", kLimitMs);
    }
    if (openMs) {
        *openMs = double(clock.nsecsElapsed()) / 1e6;
    }
    return page;
}

// Argument: megabytes. The editor page, or the plain TextEdit of the same text.
void openBenchmark(benchmark::State& state, const char* source) {
    const QString& text = profileText(int(state.range(0)));
    double longestCloseMs = 0;
    for (auto _ : state) {
        double openMs = 0;
        QQuickItem* page = openPage(source, text, &openMs);
        state.SetIterationTime(openMs / 1e3);
        // Closing is timed beside: a page that takes its document apart line by line stalls the window.
        QElapsedTimer closing;
        closing.start();
        delete page;
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        longestCloseMs = std::max(longestCloseMs, double(closing.nsecsElapsed()) / 1e6);
    }
    state.counters["bytes"] = double(text.toUtf8().size());
    state.counters["longest_close_ms"] = longestCloseMs;
}

void BM_OpenPlain(benchmark::State& state) {
    openBenchmark(state, kPlainPage);
}
BENCHMARK(BM_OpenPlain)->Arg(2)->Arg(10)->Iterations(3)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_OpenEditor(benchmark::State& state) {
    openBenchmark(state, kEditorPage);
}
BENCHMARK(BM_OpenEditor)->Arg(2)->Arg(10)->Iterations(3)->UseManualTime()->Unit(benchmark::kMillisecond);

// Each keystroke benchmark's 95th percentile, by page and megabytes ("editor/10"), for the ratios printed at
// the end.
std::map<std::string, double>& keystrokeP95() {
    static std::map<std::string, double> made;
    return made;
}

// Argument: megabytes.
// What a screen reader asks of the text area after a keystroke: its name, its value and the caret's line.
void readAsScreenReader(QQuickItem& edit) {
    QAccessibleInterface* element = QAccessible::queryAccessibleInterface(&edit);
    benchmark::DoNotOptimize(element->text(QAccessible::Name));
    benchmark::DoNotOptimize(element->text(QAccessible::Value));
    if (QAccessibleTextInterface* text = element->textInterface()) {
        int start = 0;
        int end = 0;
        benchmark::DoNotOptimize(
            text->textAtOffset(text->cursorPosition(), QAccessible::LineBoundary, &start, &end));
    }
}

void typeKeystrokes(benchmark::State& state, const char* source, const std::string& kind, bool read = false) {
    Bench& b = bench();
    const QString& text = profileText(int(state.range(0)));
    QQuickItem* page = openPage(source, text);
    QQuickItem* edit = textEditOf(page);
    edit->forceActiveFocus();
    edit->setProperty("cursorPosition", int(text.size() / 2));
    std::vector<double> delays;
    std::vector<double> busy;
    for (auto _ : state) {
        for (int i = 0; i < kKeystrokes; ++i) {
            QKeyEvent press(QEvent::KeyPress, Qt::Key_X, Qt::NoModifier, QStringLiteral("x"));
            QKeyEvent release(QEvent::KeyRelease, Qt::Key_X, Qt::NoModifier, QStringLiteral("x"));
            QElapsedTimer clock;
            clock.start();
            const double cpuBefore = bench::threadCpuMs();
            QCoreApplication::sendEvent(b.window.get(), &press);
            QCoreApplication::sendEvent(b.window.get(), &release);
            if (read) {
                readAsScreenReader(*edit);
            }
            nextFrame(*b.window);
            delays.push_back(double(clock.nsecsElapsed()) / 1e6);
            busy.push_back(bench::threadCpuMs() - cpuBefore);
        }
    }
    // Keys that never reached the text would time empty frames.
    if (edit->property("length").toInt() != text.size() + int(delays.size())) {
        state.SkipWithError("the keys did not reach the text");
    }
    std::sort(delays.begin(), delays.end());
    state.counters["p50_ms"] = delays.at(delays.size() / 2);
    state.counters["p95_ms"] = delays.at(delays.size() * 95 / 100);
    keystrokeP95()[kind + '/' + std::to_string(state.range(0))] = delays.at(delays.size() * 95 / 100);
    state.counters["max_ms"] = delays.back();
    // The main thread's own time, without the time it waited for a processor on a loaded machine.
    std::sort(busy.begin(), busy.end());
    state.counters["cpu_p95_ms"] = busy.at(busy.size() * 95 / 100);
    delete page;
}

void BM_KeystrokePlain(benchmark::State& state) {
    typeKeystrokes(state, kPlainPage, "plain");
}
BENCHMARK(BM_KeystrokePlain)->Arg(2)->Arg(10)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_KeystrokeEditor(benchmark::State& state) {
    typeKeystrokes(state, kEditorPage, "editor");
}
BENCHMARK(BM_KeystrokeEditor)->Arg(2)->Arg(10)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_KeystrokeEditorRead(benchmark::State& state) {
    typeKeystrokes(state, kEditorPage, "read", true);
}
BENCHMARK(BM_KeystrokeEditorRead)->Arg(2)->Arg(10)->Iterations(1)->Unit(benchmark::kMillisecond);

// Arguments: megabytes; 0 for a plain word ("DOMAIN", past the cap at 10 MB), 1 for a regular
// expression with whole words.
void BM_SearchStall(benchmark::State& state) {
    QQuickItem* page = openPage(kEditorPage, profileText(int(state.range(0))));
    auto* find = page->property("find").value<FindController*>();
    find->open();
    for (auto _ : state) {
        find->setPattern(QString());
        find->setRegularExpression(state.range(1) != 0);
        find->setWholeWord(state.range(1) != 0);
        QElapsedTimer run;
        run.start();
        bench::StallProbe probe;
        find->setPattern(state.range(1) != 0 ? QStringLiteral("Group 0\\d+") : QStringLiteral("DOMAIN"));
        // The match is selected a turn after the search ends.
        QQuickItem* edit = textEditOf(page);
        bench::spinUntil(
            [&] {
                return !find->searching() && edit->property("selectionEnd").toInt() == find->currentEnd();
            },
            kLimitMs);
        nextFrame(*bench().window);
        state.counters["matches"] = find->count();
        state.counters["search_ms"] = double(run.elapsed());
        state.counters["longest_stall_ms"] = probe.longestMs();
        state.counters["longest_busy_ms"] = probe.longestBusyMs();
        state.counters["p95_gap_ms"] = probe.p95Ms();
    }
    delete page;
}
BENCHMARK(BM_SearchStall)->ArgsProduct({{2, 10}, {0, 1}})->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    // Drawn the way the program draws on this machine.
    chooseWindowDrawing();
    benchmark::Initialize(&argc, argv);
    bench::RatioReporter reporter("BM_OpenEditor/10", "BM_OpenPlain/10");
    benchmark::RunSpecifiedBenchmarks(&reporter);
    for (const char* size : {"2", "10"}) {
        const double ratio =
            reporter.ratio(std::string("BM_OpenEditor/") + size, std::string("BM_OpenPlain/") + size);
        if (ratio > 0) {
            std::printf("opening %s MB: editor / plain TextEdit: %.2f (goal <= 1.5)\n", size, ratio);
        }
        const auto& p95 = keystrokeP95();
        const auto editor = p95.find(std::string("editor/") + size);
        const auto plain = p95.find(std::string("plain/") + size);
        if (editor != p95.end() && plain != p95.end()) {
            std::printf(
                "keystroke %s MB, 95th percentile: editor %.1f ms, plain TextEdit %.1f ms, ratio %.2f "
                "(goal: editor <= 16 ms at 10 MB)\n",
                size, editor->second, plain->second, editor->second / plain->second);
        }
        const auto read = p95.find(std::string("read/") + size);
        if (read != p95.end() && editor != p95.end()) {
            std::printf(
                "keystroke %s MB, 95th percentile with a screen reader: %.1f ms, ratio to without %.2f "
                "(goal: <= 16 ms at 10 MB)\n",
                size, read->second, read->second / editor->second);
        }
    }
    benchmark::Shutdown();
    return 0;
}
