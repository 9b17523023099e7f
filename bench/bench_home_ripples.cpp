// The airport home's ripples: the still picture of the field painted over a 1280 by 800 upper area (two
// glows; painted once per change of the status, not per ring step), and the frames a window with
// spreading rings draws in a second while shown and while hidden. Run offscreen
// (QT_QPA_PLATFORM=offscreen).

#include "qt_benchmark_main.h"
#include "ui/airport/home/ripple_field.h"

#include <QElapsedTimer>
#include <QImage>
#include <QPainter>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QtQml/qqmlextensionplugin.h>
#include <benchmark/benchmark.h>

Q_IMPORT_QML_PLUGIN(NelmoPlugin)

namespace {

constexpr QSize kUpperArea(1280, 800);

void protectedStillPicture(benchmark::State& state) {
    nelmo::RippleField field;
    field.setSize(kUpperArea);
    field.setColor(QColor(0x54, 0xC4, 0x98));
    field.setCenter(QPointF(0.75 * kUpperArea.width(), 188));
    field.setPhase(nelmo::RippleField::Phase::Protected);
    QImage canvas(kUpperArea, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        canvas.fill(Qt::transparent);
        QPainter painter(&canvas);
        painter.setRenderHint(QPainter::Antialiasing);
        field.paintStill(painter);
    }
}
BENCHMARK(protectedStillPicture)->Unit(benchmark::kMicrosecond);

// The rings spread as the home spreads them: only while the field is shown.
constexpr char kSpreadingRings[] = R"(
import QtQuick
import Nelmo

RippleField {
    id: field
    width: 1280
    height: 800
    color: "#54C498"
    center: Qt.point(960, 188)
    phase: RippleField.Protected
    running: field.visible
}
)";

// Frames of the field in one second of the event loop, and paints of its still picture, with the field
// shown (range 1) or hidden (0).
void ripplePaintsPerSecond(benchmark::State& state) {
    const bool shown = state.range(0) == 1;
    QQmlEngine engine;
    engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
    QQmlComponent component(&engine);
    component.setData(kSpreadingRings, QUrl::fromLocalFile(QStringLiteral("/SpreadingRings.qml")));
    QQuickWindow window;
    window.resize(kUpperArea);
    std::unique_ptr<QObject> object(component.create());
    auto* field = qobject_cast<nelmo::RippleField*>(object.get());
    if (!field) {
        state.SkipWithError(component.errorString().toStdString().c_str());
        return;
    }
    field->setParentItem(window.contentItem());
    window.show();
    QElapsedTimer exposing;
    exposing.start();
    while (!window.isExposed() && exposing.elapsed() < 5000) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 16);
    }
    field->setVisible(shown);
    for (auto _ : state) {
        const int before = field->paintCount();
        const int stillBefore = field->stillPaintCount();
        QElapsedTimer second;
        second.start();
        while (second.elapsed() < 1000) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 16);
        }
        state.counters["paints"] = field->paintCount() - before;
        state.counters["still_paints"] = field->stillPaintCount() - stillBefore;
    }
}
BENCHMARK(ripplePaintsPerSecond)->Arg(1)->Arg(0)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace

NELMO_QT_GUI_BENCHMARK_MAIN()
