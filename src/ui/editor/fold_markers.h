#pragma once

// Which lines open a block that could fold, for the markers beside the line numbers: in YAML a line
// whose next non-blank line is indented deeper (or that ends with a colon); in JavaScript and JSON a line
// that opens more brackets than it closes.

#include "enum/enums.h"

#include <QTextBlock>

namespace nelmo {

// Whether the line `line` of `block` (the editor keeps several lines to a block) opens a fold.
bool opensFold(const QTextBlock& block, int line, Language language);

} // namespace nelmo
