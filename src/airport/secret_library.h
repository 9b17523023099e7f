#pragma once

// The Secret Service client library, loaded when a keyring is first used instead of with the program:
// a desktop without a keyring never maps it, nor GIO and GObject beneath it, and no start waits for
// their loading. GLib's headers stay out of the unity batches (see src/CMakeLists.txt).

#include <libsecret/secret.h>

namespace nelmo {

struct SecretLibrary {
    decltype(&secret_password_lookup_sync) lookup = nullptr;
    decltype(&secret_password_store_sync) store = nullptr;
    decltype(&secret_password_clear_sync) clear = nullptr;
    decltype(&secret_password_free) freeSecret = nullptr;
    decltype(&g_error_free) freeError = nullptr;
};

// The library's functions, loaded on the first call and kept for the process; none when the library
// or one of its functions cannot be found.
const SecretLibrary* secretLibrary();

} // namespace nelmo
