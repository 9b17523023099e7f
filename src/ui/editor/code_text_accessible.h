#pragma once

// What screen readers and other programs on the accessibility bus read of the editor's text area. Qt
// Quick's own description of a TextEdit gives its whole text as the value and takes every piece a reader
// asks for out of a copy of the whole text: on a profile of several megabytes each keystroke then cost
// seconds while an assistive tool listened. This one gives the line of the caret as the value, as native
// text editors do, and reads any other piece (a character, a word, a line, a range) from the document
// itself, so no request copies more than the lines it names.

class QQuickItem;

namespace nelmo {

// Describes `textEdit` (a TextEdit whose document the editor fills) this way for as long as it lives;
// installs the description for the process on the first call.
void describeAsCodeText(QQuickItem& textEdit);

} // namespace nelmo
