#pragma once

// The panel's API roots this build tries, in order of preference: the build setting
// NELMO_PANEL_BASES (a list separated by ";" or ","), compiled in. Nothing at run time changes them.

#include <QStringList>

namespace nelmo {

QStringList configuredPanelBases();

// The entries of a list separated by ";" or ",", trimmed, empty ones left out.
QStringList splitPanelBases(const QString& list);

} // namespace nelmo
