#pragma once

#include <QTranslator>

namespace nelmo {

// Lets QML read the accessors' texts with Qt's own translation calls, so bindings are evaluated again when
// the locale changes (QQmlEngine::retranslate):
//   qsTrId("show")                      a text
//   qsTrId("deleteTip").arg(label)      a message with one argument ("%1" in the template)
//   qsTrId("minutesAgo", count)         a plural
//   qsTr(key, "computed")               a key made at run time; English where the catalogue lacks it,
//                                       the key itself for a key no catalogue has
// Translation calls of other contexts (Qt's own controls) are left to other translators.
class QmlTranslator : public QTranslator {
    Q_OBJECT
public:
    using QTranslator::QTranslator;

    bool isEmpty() const override { return false; }
    QString translate(const char* context, const char* sourceText, const char* disambiguation = nullptr,
                      int n = -1) const override;
};

} // namespace nelmo
