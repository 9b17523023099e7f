#pragma once

// The start-up error screen's texts and its copy button. The screen shows when start-up fails, before
// or without the message catalogue, so its texts are English only.

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace nelmo {

class InitErrorDetails : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString title READ title CONSTANT)
    Q_PROPERTY(QString headline READ headline CONSTANT)
    Q_PROPERTY(QString errorHeading READ errorHeading CONSTANT)
    Q_PROPERTY(QString stackHeading READ stackHeading CONSTANT)
    Q_PROPERTY(QString copyLabel READ copyLabel CONSTANT)
    Q_PROPERTY(QString copiedNotice READ copiedNotice CONSTANT)

public:
    using QObject::QObject;

    static QString title() { return QStringLiteral("Init Failed"); }
    static QString headline() {
        return QStringLiteral(
            "The application encountered a critical error during startup and cannot continue.");
    }
    static QString errorHeading() { return QStringLiteral("Error Details:"); }
    static QString stackHeading() { return QStringLiteral("Stack Trace:"); }
    static QString copyLabel() { return QStringLiteral("Copy Details"); }
    static QString copiedNotice() { return QStringLiteral("Error details copied to clipboard"); }

    // "=== ERROR ===", the error, a blank line, "=== STACK TRACE ===" and the trace, line by line.
    static QString clipboardText(const QString& error, const QString& stackTrace);
    // Puts clipboardText on the clipboard.
    Q_INVOKABLE void copy(const QString& error, const QString& stackTrace) const;
};

} // namespace nelmo
