#pragma once

// The name screen readers give a modal barrier that dismisses what it covers when tapped, in the six
// supported languages (singleton `BarrierTexts`); it follows the current locale and reads English in any
// other language. Like the toolkit's other texts it is not in the message catalogues.

#include <QObject>
#include <QQmlEngine>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace nelmo {

class BarrierTexts : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QString dismiss READ dismiss NOTIFY changed)

public:
    // No default argument: Qt 6.4 makes a default-constructible singleton with its constructor and never
    // calls create().
    explicit BarrierTexts(QObject* parent);
    static BarrierTexts* create(QQmlEngine* engine, QJSEngine*);

    QString dismiss() const;

Q_SIGNALS:
    void changed();
};

} // namespace nelmo
