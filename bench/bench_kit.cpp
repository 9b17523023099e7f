// The widget kit's hot paths: building a list of cards, cutting names into emoji runs, drawing one frame of
// the speed chart. Run offscreen (QT_QPA_PLATFORM=offscreen).

#include "qt_benchmark_main.h"
#include "ui/kit/charts/dual_line_geometry.h"
#include "ui/kit/text/emoji_spans.h"

#include <QImage>
#include <QPainter>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QtQml/qqmlextensionplugin.h>
#include <cmath>

Q_IMPORT_QML_PLUGIN(NelmoPlugin)

namespace {

// A list tall enough that every one of its 1,000 cards is made at once.
constexpr char kCardList[] = R"(
import QtQuick
import Nelmo

ListView {
    width: 400
    height: 1000 * 80
    model: 1000
    delegate: CommonCard {
        required property int index
        width: 400
        height: 72
        label: "Server group " + index
        iconName: "dns"
        selected: index % 7 === 0
        Text {
            x: 16
            text: "Tokyo " + index
            font: Theme.textTheme.bodyMedium.font
        }
    }
}
)";

void cardsInAListView(benchmark::State& state) {
    QQmlEngine engine;
    engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
    QQmlComponent component(&engine);
    // A local URL keeps the compilation synchronous.
    component.setData(kCardList, QUrl::fromLocalFile(QStringLiteral("/CardList.qml")));
    if (!component.isReady()) {
        state.SkipWithError(component.errorString().toStdString().c_str());
        return;
    }
    QQuickWindow window;
    for (auto _ : state) {
        std::unique_ptr<QObject> object(component.create());
        auto* list = qobject_cast<QQuickItem*>(object.get());
        list->setParentItem(window.contentItem());
        QMetaObject::invokeMethod(list, "forceLayout");
        benchmark::DoNotOptimize(list->property("count"));
    }
}
BENCHMARK(cardsInAListView)->Unit(benchmark::kMillisecond);

// 10,000 names as profiles carry them: flags, pictographs, joined sequences and plain text.
QStringList mixedNames() {
    const QStringList parts{QStringLiteral("🇯🇵 Tokyo"),
                            QStringLiteral("🇺🇸 Los Angeles"),
                            QStringLiteral("🚀 Premium"),
                            QStringLiteral("Hong Kong"),
                            QStringLiteral("👨‍👩‍👧 Family"),
                            QStringLiteral("1️⃣ IPLC"),
                            QStringLiteral("Singapore ⚡"),
                            QStringLiteral("🇬🇧 London 👍🏽")};
    QStringList names;
    for (int i = 0; i < 10000; ++i) {
        names.append(parts[i % parts.size()] + QStringLiteral(" %1 | x%2").arg(i).arg(i % 3 + 1));
    }
    return names;
}

void splitTenThousandNames(benchmark::State& state) {
    const QStringList names = mixedNames();
    for (auto _ : state) {
        qsizetype spans = 0;
        for (const QString& name : names) {
            spans += nelmo::splitEmoji(name).size();
        }
        benchmark::DoNotOptimize(spans);
    }
}
BENCHMARK(splitTenThousandNames)->Unit(benchmark::kMillisecond);

// Two series of 30 speeds, normalised as the chart keeps them, drawn as the account page draws them
// (fills, dashed upload line, grid) on a 600 by 200 canvas.
void dualLineChartFrame(benchmark::State& state) {
    QList<QPointF> upload;
    QList<QPointF> download;
    for (int i = 0; i < 30; ++i) {
        upload.append(QPointF(i, 40 * (0.5 + 0.5 * std::sin(i / 3.0))));
        download.append(QPointF(i, 120 * (0.5 + 0.5 * std::cos(i / 4.0))));
    }
    const nelmo::NormalizedSeries series = nelmo::normalizeSeries(upload, download);
    nelmo::DualLineFrame frame;
    frame.first = series.first;
    frame.second = series.second;
    frame.fill = true;
    frame.dashed = true;
    frame.grid = true;
    QImage canvas(600, 200, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        canvas.fill(Qt::transparent);
        QPainter painter(&canvas);
        nelmo::paintDualLineFrame(painter, canvas.size(), frame);
    }
}
BENCHMARK(dualLineChartFrame)->Unit(benchmark::kMicrosecond);

} // namespace

NELMO_QT_GUI_BENCHMARK_MAIN()
