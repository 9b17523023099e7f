// The logs, requests and connections pages as Qt Quick Tests over the stand-in core (quick/tst_*.qml).

#include "support/screens_quick_test.h"

namespace {

int monitorScreensMain(int argc, char** argv) {
    return nelmo::test::runScreensQuickTest(argc, argv, "monitor_screens",
                                            NELMO_SOURCE_DIR "/tests/ui/monitor/quick");
}

} // namespace

NELMO_TEST_FILE_MAIN(monitorScreensMain)
