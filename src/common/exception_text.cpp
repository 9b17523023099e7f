/*
 * Turns a held exception into text: empty for none, what() read as UTF-8, fixed wording for types
 * outside std::exception.
 */
#include "common/exception_text.h"

namespace nelmo {

QString errorText(const std::exception_ptr& error) {
    if (!error) {
        return {};
    }
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        return QString::fromUtf8(e.what());
    } catch (...) {
        return QStringLiteral("unknown error");
    }
}

} // namespace nelmo
