/*
 * Parses JSON text inline or in the background by its length: 51,199 characters stay inline,
 * 51,200 do not.
 */
#include "core/service/decode_json_task.h"

#include "common/background_task.h"

namespace nelmo {

QCoro::Task<json::value> decodeJsonText(QString text) {
    if (text.size() < kBackgroundJsonLength) {
        co_return parseJson(text);
    }
    auto parsing = runInBackground([text = std::move(text)] { return parseJson(text); });
    co_return co_await parsing;
}

} // namespace nelmo
