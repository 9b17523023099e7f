#pragma once

// What screen readers and other programs on the accessibility bus read of a one-line text field: the text
// as the field shows it, so a hidden password reads as its mask characters, never as the password. Qt
// Quick's own description of a field hands out its `text` whatever the echo mode; this one takes its
// place for every text field that is part of the accessible tree (a control, or an item with an
// `Accessible` attachment). Name, description, focus, selection and caret are the field's own.

namespace nelmo {

// Installs the description for the process; once, before the first window is shown. Repeated calls
// are harmless.
void installTextInputAccessible();

} // namespace nelmo
