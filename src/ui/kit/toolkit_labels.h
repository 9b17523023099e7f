#pragma once

// The few labels the kit's own controls carry for screen readers and tooltips (an icon-only close or
// back button, a dialog's barrier), in the current language (singleton `ToolkitLabels`). They are the
// toolkit's words, not the application's, so they live here rather than in the message catalogues.

#include <QObject>
#include <QQmlEngine>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace nelmo {

class ToolkitLabels : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QString close READ close NOTIFY changed)
    Q_PROPERTY(QString back READ back NOTIFY changed)
    // A modal barrier that closes what it covers when tapped.
    Q_PROPERTY(QString dismiss READ dismiss NOTIFY changed)

public:
    // No default argument: Qt 6.4 makes a default-constructible singleton with its constructor and never
    // calls create().
    explicit ToolkitLabels(QObject* parent);
    static ToolkitLabels* create(QQmlEngine* engine, QJSEngine*);

    QString close() const;
    QString back() const;
    QString dismiss() const;

Q_SIGNALS:
    void changed();
};

} // namespace nelmo
