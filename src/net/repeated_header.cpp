/*
 * Scans a header value once for a comma outside quotes: a="x, y" gives false, a=1, a=2 gives true.
 */
#include "net/repeated_header.h"

namespace nelmo {

bool holdsRepeatedValues(QByteArrayView value) {
    bool quoted = false;
    for (qsizetype i = 0; i < value.size(); ++i) {
        const char c = value[i];
        if (quoted && c == '\\') {
            ++i; // the escaped character, whatever it is
        } else if (c == '"') {
            quoted = !quoted;
        } else if (c == ',' && !quoted) {
            return true;
        }
    }
    return false;
}

} // namespace nelmo
