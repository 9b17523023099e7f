#pragma once

// The texts' QML types. Their classes live with the catalogues, below the screens, which alone decide what
// QML sees of them.

#include "l10n/localization.h"
#include "l10n/toolkit_texts.h"

#include <QtQml/qqmlregistration.h>

namespace nelmo {

struct LocalizationForeign {
    Q_GADGET
    QML_FOREIGN(nelmo::Localization)
    QML_NAMED_ELEMENT(Localization)
    QML_SINGLETON

public:
    static Localization* create(QQmlEngine* engine, QJSEngine* scriptEngine) {
        return Localization::create(engine, scriptEngine);
    }
};

struct ToolkitTextsForeign {
    Q_GADGET
    QML_FOREIGN(nelmo::ToolkitTexts)
    QML_NAMED_ELEMENT(ToolkitTexts)
    QML_SINGLETON
};

} // namespace nelmo
