#pragma once

// The monitoring screens' benchmarks: one stand-in world per process (the tests' MonitorWorld over the
// stand-in core, in English, with the Material style) and a window that shows one page of the screens
// over the window's OverlayHost.

#include "frame_timing.h"
#include "l10n/app_localizations.h"
#include "support/monitor_world.h"

#include <QQmlEngine>
#include <QQuickStyle>
#include <QQuickWindow>
#include <memory>

void qml_register_types_Nelmo();

namespace nelmo::bench {

inline test::MonitorWorld& monitorWorld() {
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

// A 900 × 700 window whose page is `body` (QML of an item that fills its parent, `page` by id) and, when
// given, `extra` beside it; shown. None when the QML does not build.
inline std::unique_ptr<QQuickWindow> showMonitorWindow(QQmlEngine& engine, const QByteArray& body,
                                                       const QByteArray& extra = {}) {
    static constexpr char window[] = R"(
import QtQuick
import QtQuick.Controls
import Nelmo

ApplicationWindow {
    width: 900
    height: 700
    visible: true

    %1
    OverlayHost {
        anchors.fill: parent
        backdrop: page
    }
    %2
}
)";
    return makeWindow(engine, QByteArray(window).replace("%1", body).replace("%2", extra));
}

} // namespace nelmo::bench
