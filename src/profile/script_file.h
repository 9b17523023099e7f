#pragma once

// The file that holds a script's JavaScript text: <home>/scripts/<id>.js.

#include "models/script.h"
#include "storage/app_path.h"

#include <QString>
#include <optional>

namespace nelmo::ScriptExt {

QString path(const Script& script, const AppPath& paths = AppPath::instance());

// The file's text; none when the file does not exist. Bytes that are not valid UTF-8 throw FileError.
std::optional<QString> content(const Script& script, const AppPath& paths = AppPath::instance());

// Writes the text (atomically, creating missing folders) and gives the script updated now. It stores
// no database row: the caller stores the returned record. File-system failures throw FileError.
Script save(const Script& script, const QString& text, const AppPath& paths = AppPath::instance());

} // namespace nelmo::ScriptExt
