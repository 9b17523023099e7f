#pragma once

// Grants the core executable the rights it needs to open TUN (owned by root with the set-user-ID bit),
// asking for the administrator password when it lacks them. The desktop integration supplies the real
// one; tests give a fake.

#include "enum/enums.h"

#include <QCoroTask>

namespace nelmo {

class CoreAuthorizer {
public:
    virtual ~CoreAuthorizer() = default;
    // none: the rights were already there; success: granted now; error: refused or failed.
    virtual QCoro::Task<AuthorizeCode> authorizeCore() = 0;
};

} // namespace nelmo
