#pragma once

// Every piece of the controller's state faked at once, for a test or benchmark that drives the whole
// set-up: each piece's plain fields are read and set by name, and `pieces()` attaches them all.

#include "controller/controller_state.h"
#include "support/fake_core_run_access.h"
#include "support/fake_groups_access.h"
#include "support/fake_profiles_access.h"
#include "support/fake_run_records_access.h"
#include "support/fake_settings_access.h"
#include "support/fake_view_access.h"

namespace nelmo::test {

struct FakeControllerState {
    FakeSettingsAccess settings;
    FakeCoreRunAccess coreRun;
    FakeProfilesAccess stored;
    FakeGroupsAccess groups;
    FakeRunRecordsAccess records;
    FakeViewAccess view;

    ControllerState pieces() {
        return {.settings = &settings,
                .coreRun = &coreRun,
                .profiles = &stored,
                .groups = &groups,
                .records = &records,
                .view = &view};
    }
};

} // namespace nelmo::test
