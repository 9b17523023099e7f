#pragma once

// Whether a response header that must occur once was given more than once. Qt hands a repeated field
// over as one value, the values joined with ", ", and HTTP lets a sender list the values of a field in
// one line the same way; either way the header holds a comma outside its quoted strings, which a single
// "content-disposition" or "subscription-userinfo" value never does.

#include <QByteArrayView>

namespace nelmo {

bool holdsRepeatedValues(QByteArrayView value);

} // namespace nelmo
