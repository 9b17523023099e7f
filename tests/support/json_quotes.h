#pragma once

#include <QByteArray>

namespace nelmo::test {

// JSON written with single quotes for double quotes (and \' for an escaped quote inside a JSON text):
// keeps double-encoded lines readable, and moc cannot read raw strings that hold \".
inline QByteArray q(const char* text) {
    return QByteArray(text).replace('\'', '"');
}

} // namespace nelmo::test
