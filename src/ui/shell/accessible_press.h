#pragma once

// A hook for tests of the whole program, beside the accessible tree dump: with
// NELMO_ACCESSIBLE_PRESS=<file> in the environment, every line appended to the file names an element
// of the window, which is pressed the way a screen reader presses it (its accessible press action; the
// first shown element of that name). The file is read five times a second. Nothing happens without the
// variable.

#include <QObject>
#include <QPointer>
#include <QQuickWindow>
#include <QString>

namespace nelmo {

class AccessiblePress : public QObject {
    Q_OBJECT
public:
    // Follows `window` when the variable is set.
    static void followIfAsked(QQuickWindow& window);

    // Presses the first shown element named `name`; false when there is none or it cannot be pressed.
    static bool press(QQuickWindow& window, const QString& name);

private:
    AccessiblePress(QQuickWindow& window, QString path);
    void readNewLines();

    QPointer<QQuickWindow> m_window;
    QString m_path;
    qint64 m_readUpTo = 0;
};

} // namespace nelmo
