#pragma once

// The rights the core needs to open TUN: owned by root with the set-user-ID bit. Granting them asks
// the user for the administrator password and hands it to sudo on its standard input, never on a
// command line, in a log or in storage. Only the user's own group may run the root-owned core.
// A set-user-ID file in a folder that someone other than root can change could be swapped for another
// program, or a link could point the grant at any file: the grant refuses a link, and a core that does
// not lie in folders only root can change, and says how to install the core instead.

#include "desktop/command_runner.h"
#include "desktop/core_authorizer.h"

#include <QCoroTask>
#include <QList>
#include <QString>
#include <functional>
#include <optional>

namespace nelmo {

// From stat(2): owned by root, set-user-ID and executable by its owner. False when it cannot be read.
bool hasCoreRights(const QString& corePath);

// Why the core at this path must not be granted rights, or nothing when it may: the path is a link, not a
// regular file, or a folder on its way can be changed by someone other than root.
enum class CoreGrantRefusal { link, notAFile, changeableFolder };
std::optional<CoreGrantRefusal> coreGrantRefusal(const QString& corePath);

class PasswordPrompt {
public:
    virtual ~PasswordPrompt() = default;
    // The entered password, or nothing when the user dismissed the prompt. `elevatedFile`: the file that
    // will run with administrator rights, named in the prompt.
    virtual QCoro::Task<std::optional<QString>> askAdministratorPassword(const QString& elevatedFile) = 0;
};

// The two sudo commands, without the password.
QList<Command> grantCoreRightsCommands(const QString& corePath, const QString& group);

// The name of the primary group of the user running the application.
QString primaryGroupName();

class CoreRightsGrant final : public CoreAuthorizer {
public:
    // notify: tells the user why TUN stays off.
    CoreRightsGrant(QString corePath, PasswordPrompt& prompt, CommandRunner& runner,
                    std::function<void(const QString&)> notify);

    QCoro::Task<AuthorizeCode> authorizeCore() override;

private:
    QString m_corePath;
    PasswordPrompt& m_prompt;
    CommandRunner& m_runner;
    std::function<void(const QString&)> m_notify;
};

} // namespace nelmo
