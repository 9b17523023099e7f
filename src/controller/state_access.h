#pragma once

// The whole of the state container as the controller sees it, one narrow interface per concern. Only
// the store-backed implementation provides all of it; each caller takes the pieces it uses.

#include "controller/core_run_access.h"
#include "controller/groups_access.h"
#include "controller/profiles_access.h"
#include "controller/run_records_access.h"
#include "controller/settings_access.h"
#include "controller/view_access.h"

namespace nelmo {

class StateAccess : public SettingsAccess,
                    public CoreRunAccess,
                    public ProfilesAccess,
                    public GroupsAccess,
                    public RunRecordsAccess,
                    public ViewAccess {};

} // namespace nelmo
