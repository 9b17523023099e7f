// The file editor page and the scripts page as Qt Quick Tests over the stand-in world (quick/tst_*.qml).

#include "support/screens_quick_test.h"

namespace {

int editorScreensMain(int argc, char** argv) {
    return nelmo::test::runScreensQuickTest(argc, argv, "editor_screens",
                                            NELMO_SOURCE_DIR "/tests/ui/editor/quick");
}

} // namespace

NELMO_TEST_FILE_MAIN(editorScreensMain)
