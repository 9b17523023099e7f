/*
 * Reads a stored JSON array of hotkey bindings one entry at a time, keeping the readable entries
 * in their order.
 */
#include "models/hot_key_action.h"

#include "common/common_print.h"

namespace nelmo {

QList<HotKeyAction> hotKeyActionsSkippingUnknownFromJson(const json::value& value) {
    if (!value.is_array()) {
        throwJsonType("array", value);
    }
    QList<HotKeyAction> bindings;
    for (const json::value& entry : value.get_array()) {
        // The try sits inside the loop so that a bad entry costs only itself: three entries with a
        // bad second give two bindings and one warning.
        try {
            bindings.append(recordFromJson<HotKeyAction>(entry));
        } catch (const std::exception& error) {
            commonPrint().log(QStringLiteral("hotkey entry skipped (%1): %2")
                                  .arg(QString::fromUtf8(error.what()), serializeJsonText(entry)),
                              LogLevel::warning);
        }
    }
    return bindings;
}

} // namespace nelmo
