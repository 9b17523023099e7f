#pragma once

// Which lines open a block that could fold, for the markers beside the line numbers: in YAML a line
// whose next non-blank line is indented deeper (or that ends with a colon); in JavaScript and JSON a line
// that opens more brackets than it closes.

#include "enum/enums.h"

#include <QList>
#include <QTextBlock>

namespace nelmo {

// For each line of `block` (the editor keeps several lines to a block), whether it opens a fold.
QList<bool> foldOpenersOf(const QTextBlock& block, Language language);

} // namespace nelmo
