#pragma once

#include <QByteArrayView>

namespace nelmo {

// Valid UTF-8 without the white space at its ends, as QString::trimmed() has it (every character for
// which QChar::isSpace holds), without decoding the rest.
QByteArrayView trimmedUtf8(QByteArrayView text);

} // namespace nelmo
