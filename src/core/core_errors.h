#pragma once

#include <QString>
#include <stdexcept>

namespace nelmo {

// A failure of the link with the core program: the socket cannot be bound, the core cannot be launched
// or does not connect back. `what()` is a sentence that can be shown as it stands.
class CoreLinkError : public std::runtime_error {
public:
    explicit CoreLinkError(const QString& message)
        : std::runtime_error(message.toStdString()) {}
    QString message() const { return QString::fromStdString(what()); }
};

// A request that changes the core's state got no reply (no connection, time-out or shutdown), so its
// outcome is unknown and must not be taken for success.
class CoreNoAnswerError : public CoreLinkError {
public:
    CoreNoAnswerError()
        : CoreLinkError(QStringLiteral("The core did not answer")) {}
};

// The launched core did not connect back to the socket: it ended first, or the time ran out.
class CoreConnectBackError : public CoreLinkError {
public:
    using CoreLinkError::CoreLinkError;
};

} // namespace nelmo
