/*
 * Loads the keyring client library at run time and hands out its functions as one set. The table
 * is filled completely or not given at all, so a caller holding the pointer need not test single
 * functions.
 */
#include "airport/secret_library.h"

#include "common/common_print.h"

#include <QLibrary>
#include <optional>

namespace nelmo {
namespace {

template <typename Function>
bool resolve(QLibrary& library, const char* name, Function& function) {
    // The target type is deduced from the table's member, which takes it from the library's
    // header, so the cast follows the declared signature.
    function = reinterpret_cast<Function>(library.resolve(name));
    return function != nullptr;
}

std::optional<SecretLibrary> loadSecretLibrary() {
    // Never unloaded: GLib's type system keeps the library's types registered until the process ends.
    QLibrary library(QStringLiteral("secret-1"), 0);
    SecretLibrary functions;
    // GLib's own function is found through the library's dependencies.
    const bool loaded = library.load() && resolve(library, "secret_password_lookup_sync", functions.lookup) &&
                        resolve(library, "secret_password_store_sync", functions.store) &&
                        resolve(library, "secret_password_clear_sync", functions.clear) &&
                        resolve(library, "secret_password_free", functions.freeSecret) &&
                        resolve(library, "g_error_free", functions.freeError);
    if (!loaded) {
        commonPrint().log(QStringLiteral("keyring library unavailable: ") + library.errorString(),
                          LogLevel::warning);
        return std::nullopt;
    }
    return functions;
}

} // namespace

const SecretLibrary* secretLibrary() {
    // A failed load is remembered too: later calls return null without trying or logging again.
    static const std::optional<SecretLibrary> library = loadSecretLibrary();
    return library ? &*library : nullptr;
}

} // namespace nelmo
