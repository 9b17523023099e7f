// The profiles page, its cards and sheets as Qt Quick Tests over the stand-in world (quick/tst_*.qml).

#include "support/screens_quick_test.h"

namespace {

int profilesViewMain(int argc, char** argv) {
    return nelmo::test::runScreensQuickTest(argc, argv, "profiles_view",
                                            NELMO_SOURCE_DIR "/tests/ui/profiles/quick");
}

} // namespace

NELMO_TEST_FILE_MAIN(profilesViewMain)
