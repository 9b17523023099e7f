#pragma once

// A user script. Its JavaScript text is no field: it lives in the file <home>/scripts/<id>.js
// (models/script_file.h).

#include "common/record.h"

#include <QList>
#include <QString>
#include <optional>

namespace nelmo {

struct Script {
    qint64 id = 0;
    QString label;
    // Creation or the last save of its text.
    DateTime lastUpdateTime;

    // A new script with a fresh Snowflake id, updated now.
    static Script create(const QString& label);

    bool operator==(const Script&) const = default;
    static constexpr auto describe() {
        return record<Script>("Script", field("id", &Script::id), field("label", &Script::label),
                              field("lastUpdateTime", &Script::lastUpdateTime));
    }
};

namespace ScriptsExt {

// The first script with the id; none when the id is none or no script has it.
std::optional<Script> get(const QList<Script>& scripts, std::optional<qint64> id);

} // namespace ScriptsExt

} // namespace nelmo
