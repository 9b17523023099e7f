#include "desktop/core_rights.h"

#include "common/common_print.h"
#include "l10n/app_localizations.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <grp.h>
#include <sys/stat.h>
#include <unistd.h>

namespace nelmo {

namespace {

// Owner read, write, execute and set-user-ID; the group may run it; others nothing.
constexpr auto kCoreMode = "4750";

// Only root can add, rename or remove entries of the folder: it is root's and no one else may write to
// it, or it is sticky (like /tmp), where no one may rename or remove root's entries.
bool onlyRootChanges(const struct stat& folder) {
    return folder.st_uid == 0 && (!(folder.st_mode & (S_IWGRP | S_IWOTH)) || (folder.st_mode & S_ISVTX));
}

bool foldersOnlyRootChanges(const QString& canonicalFolder) {
    QDir folder(canonicalFolder);
    while (true) {
        struct stat status {};
        if (::lstat(QFile::encodeName(folder.path()).constData(), &status) != 0 || !S_ISDIR(status.st_mode) ||
            !onlyRootChanges(status)) {
            return false;
        }
        if (folder.isRoot()) {
            return true;
        }
        folder.setPath(QFileInfo(folder.path()).path());
    }
}

QString refusalNotice(CoreGrantRefusal refusal, const QString& corePath) {
    const AppLocalizations& texts = AppLocalizations::current();
    return refusal == CoreGrantRefusal::link ? texts.tunCoreLinkRefused(corePath)
                                             : texts.tunCoreNeedsInstall(corePath);
}

} // namespace

std::optional<CoreGrantRefusal> coreGrantRefusal(const QString& corePath) {
    struct stat status {};
    if (::lstat(QFile::encodeName(corePath).constData(), &status) != 0) {
        return CoreGrantRefusal::notAFile;
    }
    if (S_ISLNK(status.st_mode)) {
        return CoreGrantRefusal::link;
    }
    if (!S_ISREG(status.st_mode)) {
        return CoreGrantRefusal::notAFile;
    }
    const QString folder = QFileInfo(QFileInfo(corePath).absolutePath()).canonicalFilePath();
    if (folder.isEmpty() || !foldersOnlyRootChanges(folder)) {
        return CoreGrantRefusal::changeableFolder;
    }
    return std::nullopt;
}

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
    const std::optional<CoreGrantRefusal> refusal = coreGrantRefusal(m_corePath);
    if (!refusal && hasCoreRights(m_corePath)) {
        co_return AuthorizeCode::none;
    }
    if (refusal) {
        commonPrint().log(QStringLiteral("TUN rights refused for ") + m_corePath, LogLevel::warning);
        m_notify(refusalNotice(*refusal, m_corePath));
        co_return AuthorizeCode::error;
    }
    // The commands name the file through folders that only root can change, so the one that was checked
    // is the one granted.
    const QFileInfo core(m_corePath);
    const QString checkedPath = QDir(core.absoluteDir().canonicalPath()).filePath(core.fileName());
    auto asking = m_prompt.askAdministratorPassword(checkedPath);
    std::optional<QString> password = co_await asking;
    if (!password) {
        m_notify(AppLocalizations::current().tunNoAdminPassword());
        co_return AuthorizeCode::error;
    }
    QByteArray input = password->toUtf8() + '\n';
    password->fill(u'\0');
    bool granted = true;
    for (Command command : grantCoreRightsCommands(checkedPath, primaryGroupName())) {
        // Bytes of its own for each command: the runner clears what it was given once it is written.
        command.input = QByteArray(input.constData(), input.size());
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
