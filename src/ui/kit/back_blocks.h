#pragma once

// The application's back block (singleton `BackBlocks`): while any view that must not be left by the
// back key or the window's close request is on the screen (a search in progress, an editor), the count
// is above zero and `blocked` is true. A count, not a flag, so that the first of two nested blocks to
// leave does not unblock the other.

#include <QObject>
#include <QQmlEngine>
#include <QtQml/qqmlregistration.h>

namespace nelmo {

class BackBlocks : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(int count READ count NOTIFY changed)
    Q_PROPERTY(bool blocked READ blocked NOTIFY changed)

public:
    // The process's one count, whichever engine asks.
    static BackBlocks& instance();
    static BackBlocks* create(QQmlEngine*, QJSEngine*);

    int count() const { return m_count; }
    bool blocked() const { return m_count > 0; }

    Q_INVOKABLE void block();
    // Never below zero.
    Q_INVOKABLE void unblock();

Q_SIGNALS:
    void changed();

private:
    BackBlocks() = default;

    int m_count = 0;
};

} // namespace nelmo
