#pragma once

// An engine made ready for the application's QML as start-up makes it: the module's types registered and
// the Material style chosen once per process, before any QML loads; the current catalogue's texts and
// the module's import path.

#include "l10n/localization.h"

#include <QQmlEngine>
#include <QQuickStyle>

void qml_register_types_Nelmo();

namespace nelmo::test {

inline void prepareAppEngine(QQmlEngine& engine) {
    static const bool registered = [] {
        qml_register_types_Nelmo();
        QQuickStyle::setStyle(QStringLiteral("Material"));
        return true;
    }();
    Q_UNUSED(registered);
    Localization::attach(engine);
    engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
}

} // namespace nelmo::test
