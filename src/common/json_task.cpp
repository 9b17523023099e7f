/*
 * Parses UTF-8 JSON on a background worker, whose callable holds the bytes itself.
 */
#include "common/json_task.h"

namespace nelmo {

QCoro::Task<json::value> decodeJSONTask(QByteArray utf8) {
    auto decoding = runInBackground([utf8 = std::move(utf8)] { return parseJson(utf8); });
    co_return co_await std::move(decoding);
}

} // namespace nelmo
