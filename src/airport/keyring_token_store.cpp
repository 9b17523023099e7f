#include "airport/keyring_token_store.h"

#include "airport/secret_library.h"
#include "common/common_print.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>

namespace nelmo {
namespace {

constexpr const char* kAccountAttribute = "account";
constexpr const char* kAccount = "airport";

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

// The keyring's own words; they never hold the secret.
void logRefusal(const char* what, const GError* error) {
    commonPrint().log(
        QStringLiteral("keyring %1 failed: %2").arg(QLatin1String(what), QString::fromUtf8(error->message)),
        LogLevel::warning);
}

} // namespace

std::optional<QString> KeyringTokenStore::token() const {
    GError* failure = nullptr;
    const SecretHolder secret(
        m_secrets.lookup(sessionSchema(), nullptr, &failure, kAccountAttribute, kAccount, nullptr),
        SecretFree{&m_secrets});
    const ErrorHolder error(failure, ErrorFree{&m_secrets});
    if (error) {
        logRefusal("read", error.get());
    }
    if (secret && *secret.get() != '\0') {
        return QString::fromUtf8(secret.get());
    }
    return m_file.token();
}

void KeyringTokenStore::setToken(const std::optional<QString>& token) {
    const bool storing = token && !token->isEmpty();
    GError* failure = nullptr;
    if (storing) {
        m_secrets.store(sessionSchema(), SECRET_COLLECTION_DEFAULT, "Nelmo panel session",
                        token->toUtf8().constData(), nullptr, &failure, kAccountAttribute, kAccount, nullptr);
    } else {
        m_secrets.clear(sessionSchema(), nullptr, &failure, kAccountAttribute, kAccount, nullptr);
    }
    const ErrorHolder error(failure, ErrorFree{&m_secrets});
    if (error) {
        logRefusal(storing ? "write" : "removal", error.get());
        m_file.setToken(token);
        return;
    }
    // The keyring holds it now: no copy stays behind in the file.
    m_file.setToken(std::nullopt);
}

bool secretServiceAnswers() {
    const QDBusConnection bus = QDBusConnection::sessionBus();
    return bus.isConnected() &&
           bus.interface()->isServiceRegistered(QStringLiteral("org.freedesktop.secrets"));
}

std::unique_ptr<SessionTokenStore> openSessionTokenStore(Preferences& preferences) {
    if (secretServiceAnswers()) {
        if (const SecretLibrary* secrets = secretLibrary()) {
            return std::make_unique<KeyringTokenStore>(*secrets, preferences);
        }
    }
    return std::make_unique<PreferencesTokenStore>(preferences);
}

} // namespace nelmo
