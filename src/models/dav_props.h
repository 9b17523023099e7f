#pragma once

// A WebDAV backup destination. Only stored: nothing in the program talks to it.

#include "common/record.h"

namespace nelmo {

struct DAVProps {
    QString uri;
    QString user;
    // The user's secret: the text form shows a mask so that logging a configuration never reveals it.
    QString password;
    QString fileName = QStringLiteral("backup.zip");

    bool operator==(const DAVProps&) const = default;
    static constexpr auto describe() {
        return record<DAVProps>("DAVProps", field("uri", &DAVProps::uri).required(),
                                field("user", &DAVProps::user).required(),
                                field("password", &DAVProps::password).required().masked("******"),
                                field("fileName", &DAVProps::fileName));
    }
};

} // namespace nelmo
