#pragma once

// Block-style YAML text of a JSON-shaped value: 2-space indentation, one-line texts in double quotes,
// texts with line breaks as literal blocks, keys plain unless a reader could take them for something
// else. The text always reads back to the value it was made from.

#include "common/record.h"

#include <QIODevice>
#include <QString>
#include <string>

namespace nelmo {

class Yaml {
public:
    static std::string encodeUtf8(const json::value& value);
    // Writes the same text to the device in pieces of some tens of kilobytes, so a large document is never
    // held whole; a failed write is the device's to report (QSaveFile's commit fails).
    static void write(const json::value& value, QIODevice& device);
    static QString encode(const json::value& value) { return QString::fromStdString(encodeUtf8(value)); }

    // Records and other values with a JSON form are written as that form.
    template <class T>
    requires(!std::is_convertible_v<T, json::value>) static QString encode(const T& value) {
        return encode(nelmo::toJson(value));
    }
};

} // namespace nelmo
