#pragma once

// The kinds of failure that the error wording tells apart (besides NetworkError of the HTTP access and
// JsonError of the record toolkit, which counts as a format error). Each carries a text of its own.

#include <QString>
#include <stdexcept>

namespace nelmo {

class MessageError : public std::runtime_error {
public:
    explicit MessageError(const QString& message)
        : std::runtime_error(message.toStdString()) {}
    QString message() const { return QString::fromStdString(what()); }
};

// A failure of a plain network socket (not of the HTTP client).
class SocketError : public MessageError {
public:
    using MessageError::MessageError;
};

// A failure reported by a plain HTTP exchange (a status, a failed redirect), outside the HTTP client
// that classifies its failures by kind.
class HttpError : public MessageError {
public:
    using MessageError::MessageError;
};

// Text that could not be read as the format it claims (YAML, XML, a number, ...).
class FormatError : public MessageError {
public:
    using MessageError::MessageError;
};

// The panel no longer accepts the signed-in session; the sign-in screen takes over, so the user is told
// nothing further.
class AirportSessionExpiredError : public MessageError {
public:
    AirportSessionExpiredError()
        : MessageError(QStringLiteral("The session has expired")) {}
};

} // namespace nelmo
