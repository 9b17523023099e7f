#pragma once

#include <QObject>

namespace nelmo {

// Tells whoever shows texts that the current locale changed (a load of another locale than the one
// shown, whichever caller made it).
class LocaleChanges : public QObject {
    Q_OBJECT
public:
    static LocaleChanges& instance();

Q_SIGNALS:
    void changed(const QString& localeName);
};

} // namespace nelmo
