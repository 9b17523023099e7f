#pragma once

// A request's JSON body read as a stock panel's form validation does: each field's first failing rule
// gives it a message, and a request with any failure is answered 422 {"message", "errors"} instead of
// being handled.

#include "common/json.h"
#include "http_message.h"

#include <QStringList>
#include <optional>

namespace nelmo::standin_panel {

class FormInput {
public:
    explicit FormInput(const HttpRequest& request);

    // Each reader checks its rules and gives the value; a failed field reads as empty or 0.
    QString text(const char* field);     // required text
    QString email(const char* field);    // required e-mail address
    QString password(const char* field); // required, at least 8 characters
    qint64 integer(const char* field);   // required integer (a JSON number or a text of digits)
    qint64 integerIn(const char* field, const QList<qint64>& allowed);
    QString textIn(const char* field, const QStringList& allowed);
    // A text that may be left out (missing, null or blank: none).
    std::optional<QString> optionalText(const char* field);

    // The 422 answer when any rule failed.
    std::optional<HttpAnswer> failure() const;

private:
    const json::value* present(const char* field) const;
    void fail(const char* field, const QString& message);

    json::object m_body;
    QList<std::pair<QString, QString>> m_errors; // field, message
};

} // namespace nelmo::standin_panel
