#pragma once

#include "common/json.h"

#include <QCoroTask>
#include <QString>

namespace nelmo {

// From this length on a JSON text is parsed on a worker thread, so a large reply never stalls the loop.
inline constexpr qsizetype kBackgroundJsonLength = 51'200;

// Parses a JSON text: on a worker thread (the text goes in by copy) from kBackgroundJsonLength
// characters, at once otherwise. A text that is not JSON fails with JsonError.
QCoro::Task<json::value> decodeJsonText(QString text);

} // namespace nelmo
