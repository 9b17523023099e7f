// The override page, its added rules and the global rules page as Qt Quick Tests over the stand-in world
// (override_quick/tst_*.qml).

#include "support/screens_quick_test.h"

namespace {

int overrideScreensMain(int argc, char** argv) {
    return nelmo::test::runScreensQuickTest(argc, argv, "override_screens",
                                            NELMO_SOURCE_DIR "/tests/ui/profiles/override_quick");
}

} // namespace

NELMO_TEST_FILE_MAIN(overrideScreensMain)
