#pragma once

// The panel's API roots this build tries, in order of preference: the build setting
// NELMO_PANEL_BASES (a list separated by ";" or ","), compiled in. The environment variable of the same
// name, when set and not empty, replaces them for the run: tests and demos point a build at a stand-in
// panel on a port of their own.

#include <QStringList>

namespace nelmo {

QStringList configuredPanelBases();

// The entries of a list separated by ";" or ",", trimmed, empty ones left out.
QStringList splitPanelBases(const QString& list);

} // namespace nelmo
