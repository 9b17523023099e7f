#pragma once

// The few texts the widget toolkit brings along for its own controls (the names screen readers give the
// back and close buttons and the scroll bar), which the message catalogues do not hold, in the six
// supported languages (singleton `ToolkitTexts`). They follow the current locale; any other language
// reads English.

#include <QObject>
#include <QString>

namespace nelmo {

class ToolkitTexts : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString back READ back NOTIFY changed)
    Q_PROPERTY(QString close READ close NOTIFY changed)
    Q_PROPERTY(QString scrollBar READ scrollBar NOTIFY changed)

public:
    explicit ToolkitTexts(QObject* parent = nullptr);

    QString back() const;
    QString close() const;
    QString scrollBar() const;

    // The text of the locale ("zh_TW", "ja_JP"...), for the three above by name.
    static QString textFor(const QString& name, const QString& localeName);

Q_SIGNALS:
    void changed();
};

} // namespace nelmo
