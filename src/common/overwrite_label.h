#pragma once

#include <QString>

namespace nelmo::utils {

// The next label of a numbering series: "Work" gives "Work(1)", "Work(9)" gives "Work(10)",
// "Work(07)" gives "Work(8)". The number is counted up as decimal text, so it never overflows.
QString getOverwriteLabel(const QString& label);

} // namespace nelmo::utils
