#pragma once

// The rights the core needs to open TUN: owned by root with the set-user-ID bit. Granting them asks
// the user for the administrator password and hands it to sudo on its standard input, never on a
// command line, in a log or in storage. Only the user's own group may run the root-owned core.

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

class PasswordPrompt {
public:
    virtual ~PasswordPrompt() = default;
    // The entered password, or nothing when the user dismissed the prompt.
    virtual QCoro::Task<std::optional<QString>> askAdministratorPassword() = 0;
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
