#pragma once

// Free text that a panel's administrator writes, such as a plan's description, is often HTML. The
// screens draw it as plain text and split it into lines, so the markup goes first.

#include <QString>

namespace nelmo {

// The text without tags, comments and character references: "<br>", "</p>", "</li>" (and the ends of
// divisions and headings) become line breaks, each line is trimmed and empty lines are dropped. A text
// that holds no tag and no reference is given back as it is.
QString plainTextOfHtml(const QString& text);

} // namespace nelmo
