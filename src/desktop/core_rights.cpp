#include "desktop/core_rights.h"

#include "common/common_print.h"
#include "l10n/app_localizations.h"

#include <QFile>
#include <grp.h>
#include <sys/stat.h>
#include <unistd.h>

namespace nelmo {

namespace {

// Owner read, write, execute and set-user-ID; the group may run it; others nothing.
constexpr auto kCoreMode = "4750";

} // namespace

bool hasCoreRights(const QString& corePath) {
    struct stat status {};
    if (::stat(QFile::encodeName(corePath).constData(), &status) != 0) {
        return false;
    }
    return status.st_uid == 0 && (status.st_mode & S_ISUID) && (status.st_mode & S_IXUSR);
}

QList<Command> grantCoreRightsCommands(const QString& corePath, const QString& group) {
    // chmod after chown: changing the owner clears the set-user-ID bit.
    return {{"sudo", {"-S", "chown", "root:" + group, corePath}, std::nullopt},
            {"sudo", {"-S", "chmod", kCoreMode, corePath}, std::nullopt}};
}

QString primaryGroupName() {
    const group* entry = ::getgrgid(::getgid());
    return entry ? QString::fromLocal8Bit(entry->gr_name) : QString::number(::getgid());
}

CoreRightsGrant::CoreRightsGrant(QString corePath, PasswordPrompt& prompt, CommandRunner& runner,
                                 std::function<void(const QString&)> notify)
    : m_corePath(std::move(corePath))
    , m_prompt(prompt)
    , m_runner(runner)
    , m_notify(std::move(notify)) {}

QCoro::Task<AuthorizeCode> CoreRightsGrant::authorizeCore() {
    if (hasCoreRights(m_corePath)) {
        co_return AuthorizeCode::none;
    }
    auto asking = m_prompt.askAdministratorPassword();
    std::optional<QString> password = co_await asking;
    if (!password) {
        m_notify(AppLocalizations::current().tunNoAdminPassword());
        co_return AuthorizeCode::error;
    }
    QByteArray input = password->toUtf8() + '\n';
    password->fill(u'\0');
    bool granted = true;
    for (Command command : grantCoreRightsCommands(m_corePath, primaryGroupName())) {
        command.input = input;
        auto running = m_runner.run(std::move(command));
        const CommandOutcome outcome = co_await running;
        if (!outcome.succeeded()) {
            granted = false;
            break;
        }
    }
    input.fill('\0');
    if (!granted) {
        commonPrint().log("TUN rights: sudo refused to change the core", LogLevel::warning);
        m_notify(AppLocalizations::current().tunAdminPasswordRefused());
        co_return AuthorizeCode::error;
    }
    co_return AuthorizeCode::success;
}

} // namespace nelmo
