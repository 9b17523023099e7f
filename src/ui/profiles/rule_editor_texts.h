#pragma once

// The rule editor's words for the types and targets, in the current language: a name for every type,
// a description for seven, an example for six (the general hint for the others); a name and a
// description for each target.

#include "enum/enums.h"

#include <QString>

namespace nelmo::RuleEditorTexts {

QString actionLabel(RuleAction action);
// Empty for the types without one.
QString actionDescription(RuleAction action);
QString actionExample(RuleAction action);
QString targetLabel(RuleTarget target);
QString targetDescription(RuleTarget target);

} // namespace nelmo::RuleEditorTexts
