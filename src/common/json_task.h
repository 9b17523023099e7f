#pragma once

// JSON decoding that keeps large texts off the main thread: the core's replies can run to megabytes.

#include "common/background_task.h"
#include "common/value_codec.h"

#include <QCoroTask>
#include <QString>

namespace nelmo {

// From this many characters on, a text is decoded in a background worker.
constexpr qsizetype backgroundDecodeThreshold = 51'200;

// Decodes the text in a short-lived background worker; a decoding failure reaches the caller.
QCoro::Task<json::value> decodeJSONTask(QByteArray utf8);

// The text decoded and read as T (json::value for no conversion): off the main thread from
// backgroundDecodeThreshold characters on, at once below. Invalid JSON and a value of another shape
// fail with JsonError.
template <class T = json::value>
QCoro::Task<T> commonToJSON(QString text) {
    if (text.size() >= backgroundDecodeThreshold) {
        // Named: GCC 12 destroys the temporaries of a co_await expression twice.
        QCoro::Task<json::value> decoding = decodeJSONTask(text.toUtf8());
        json::value decoded = co_await std::move(decoding);
        co_return fromJson<T>(decoded);
    }
    co_return fromJson<T>(parseJson(text));
}

} // namespace nelmo
