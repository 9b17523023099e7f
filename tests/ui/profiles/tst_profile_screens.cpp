// The override page, its added rules and the global rules page as Qt Quick Tests over the stand-in world
// (quick/tst_*.qml).

#include "support/screens_quick_test.h"

namespace {

int profileScreensMain(int argc, char** argv) {
    return nelmo::test::runScreensQuickTest(argc, argv, "profile_screens",
                                            NELMO_SOURCE_DIR "/tests/ui/profiles/quick");
}

} // namespace

NELMO_TEST_FILE_MAIN(profileScreensMain)
