#pragma once

// The stand-in program's state between its runs, as a real panel keeps it: the accounts, orders and the
// rest of the data as they are now, and the live sessions, in one JSON file written whole after each
// answered request. Tests in-process keep no file.

#include "panel_store.h"

#include <QString>

namespace nelmo::standin_panel {

// The file in the program's own data folder ($XDG_DATA_HOME/standin-panel/state.json).
QString defaultStateFilePath();

// The stored state, or none when the file does not exist; throws std::runtime_error naming the file
// when it cannot be read.
std::optional<json::object> readStateFile(const QString& path);
// The store made of a stored state.
void restoreState(PanelStore& store, const json::object& state);
// Replaces the file atomically; throws std::runtime_error naming the file when it cannot be written.
void writeStateFile(const QString& path, const PanelStore& store);

} // namespace nelmo::standin_panel
