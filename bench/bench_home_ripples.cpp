// The airport home's ripples: one protected frame of the field drawn over a 1280 by 800 upper area (two
// glows, two rings), and the frames a window with spreading rings draws in a second while shown and while
// hidden. Run offscreen (QT_QPA_PLATFORM=offscreen).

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

void protectedRippleFrame(benchmark::State& state) {
    nelmo::RippleField field;
    field.setSize(kUpperArea);
    field.setColor(QColor(0x54, 0xC4, 0x98));
    field.setCenter(QPointF(0.75 * kUpperArea.width(), 188));
    field.setPhase(nelmo::RippleField::Phase::Protected);
    QImage canvas(kUpperArea, QImage::Format_ARGB32_Premultiplied);
    double t = 0;
    for (auto _ : state) {
        t = t >= 1 ? 0.01 : t + 1.0 / 216;
        field.setRing0(t);
        field.setRing1(t >= 0.44 ? t - 0.44 : t + 0.56);
        canvas.fill(Qt::transparent);
        QPainter painter(&canvas);
        painter.setRenderHint(QPainter::Antialiasing);
        field.paint(&painter);
    }
}
BENCHMARK(protectedRippleFrame)->Unit(benchmark::kMicrosecond);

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
    NumberAnimation on ring0 {
        from: 0; to: 1; duration: 3600; loops: Animation.Infinite
        running: field.visible
    }
}
)";

// Paints of the field in one second of the event loop, with the field shown (range 1) or hidden (0).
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
        QElapsedTimer second;
        second.start();
        while (second.elapsed() < 1000) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 16);
        }
        state.counters["paints"] = field->paintCount() - before;
    }
}
BENCHMARK(ripplePaintsPerSecond)->Arg(1)->Arg(0)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace

NELMO_QT_GUI_BENCHMARK_MAIN()
