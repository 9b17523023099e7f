// The settings page and its panes, the developer tools and the resources page as Qt Quick Tests over the
// stand-in core (quick/tst_*.qml).

#include "support/screens_quick_test.h"

namespace {

int settingsScreensMain(int argc, char** argv) {
    return nelmo::test::runScreensQuickTest(argc, argv, "settings_screens",
                                            NELMO_SOURCE_DIR "/tests/ui/settings/quick");
}

} // namespace

NELMO_TEST_FILE_MAIN(settingsScreensMain)
