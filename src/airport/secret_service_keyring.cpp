/*
 * Keeps the session token in the desktop keyring and picks where the token is stored. The three
 * keyring calls use the same schema and attribute pair, so they address the same item, and each
 * turns its GError into a KeyringAnswer. They block until the service replies.
 */
#include "airport/secret_service_keyring.h"

#include "airport/secret_library.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>

namespace nelmo {
namespace {

constexpr const char* kAccountAttribute = "account";
constexpr const char* kAccount = "airport";

// The schema name and the attribute pair identify the saved item; changing either would leave
// earlier sessions unfound. The null attribute name ends the list.
const SecretSchema* sessionSchema() {
    static const SecretSchema schema = {
        "com.nelmo.app.PanelSession",
        SECRET_SCHEMA_NONE,
        {{kAccountAttribute, SECRET_SCHEMA_ATTRIBUTE_STRING}, {nullptr, SECRET_SCHEMA_ATTRIBUTE_STRING}},
        0,
        nullptr,
        nullptr,
        nullptr,
        nullptr,
        nullptr,
        nullptr,
        nullptr};
    return &schema;
}

// Memory from the library goes back through the library's own functions. A unique_ptr skips its
// deleter for null, so a call without an error or a secret frees nothing.
struct ErrorFree {
    const SecretLibrary* secrets;
    void operator()(GError* error) const { secrets->freeError(error); }
};
using ErrorHolder = std::unique_ptr<GError, ErrorFree>;

struct SecretFree {
    const SecretLibrary* secrets;
    void operator()(gchar* secret) const { secrets->freeSecret(secret); }
};
using SecretHolder = std::unique_ptr<gchar, SecretFree>;

// The answer to a call that reported through `failure`: the keyring's own words when it refused.
KeyringAnswer answerOf(const SecretLibrary& secrets, GError* failure) {
    const ErrorHolder error(failure, ErrorFree{&secrets});
    return error ? KeyringAnswer{.done = false, .secret = {}, .refusal = QString::fromUtf8(error->message)}
                 : KeyringAnswer{.done = true, .secret = {}, .refusal = {}};
}

} // namespace

KeyringAnswer SecretServiceKeyring::lookup() {
    GError* failure = nullptr;
    const SecretHolder secret(
        m_secrets.lookup(sessionSchema(), nullptr, &failure, kAccountAttribute, kAccount, nullptr),
        SecretFree{&m_secrets});
    KeyringAnswer answer = answerOf(m_secrets, failure);
    // No secret and no error means that nothing is stored: the answer is done with an empty
    // secret, not a refusal.
    if (secret) {
        answer.secret = QByteArray(secret.get());
    }
    return answer;
}

KeyringAnswer SecretServiceKeyring::store(const QByteArray& secret) {
    GError* failure = nullptr;
    // Storing under the same attributes replaces the earlier item. The closing null ends the
    // variable argument list and must stay last.
    m_secrets.store(sessionSchema(), SECRET_COLLECTION_DEFAULT, "Nelmo panel session", secret.constData(),
                    nullptr, &failure, kAccountAttribute, kAccount, nullptr);
    return answerOf(m_secrets, failure);
}

KeyringAnswer SecretServiceKeyring::clear() {
    GError* failure = nullptr;
    // The returned flag only says whether an item was removed, so clearing an empty keyring still
    // counts as done.
    m_secrets.clear(sessionSchema(), nullptr, &failure, kAccountAttribute, kAccount, nullptr);
    return answerOf(m_secrets, failure);
}

bool secretServiceAnswers() {
    const QDBusConnection bus = QDBusConnection::sessionBus();
    // The connection is tested first because interface() is null on a bus that is not connected.
    return bus.isConnected() &&
           bus.interface()->isServiceRegistered(QStringLiteral("org.freedesktop.secrets"));
}

std::unique_ptr<SessionTokenStore> openSessionTokenStore(Preferences& preferences) {
    // Asking the bus first keeps the library unloaded where no keyring runs.
    if (secretServiceAnswers()) {
        if (const SecretLibrary* secrets = secretLibrary()) {
            return std::make_unique<KeyringTokenStore>(std::make_shared<SecretServiceKeyring>(*secrets),
                                                       preferences);
        }
    }
    return std::make_unique<PreferencesTokenStore>(preferences);
}

} // namespace nelmo
