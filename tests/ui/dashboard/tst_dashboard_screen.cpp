// The dashboard's cards and controls as Qt Quick Tests over the stand-in core (quick/tst_*.qml).

#include "support/screens_quick_test.h"

namespace {

int dashboardScreenMain(int argc, char** argv) {
    return nelmo::test::runScreensQuickTest(argc, argv, "dashboard_screen",
                                            NELMO_SOURCE_DIR "/tests/ui/dashboard/quick");
}

} // namespace

NELMO_TEST_FILE_MAIN(dashboardScreenMain)
