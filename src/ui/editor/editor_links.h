#pragma once

// What the file editor reaches outside itself: the status messages its imports leave. Start-up installs
// the application's; a test installs its own or gives a document its feedback directly.

namespace nelmo {

class UserFeedback;

struct EditorLinks {
    UserFeedback& feedback;

    // The installed links; throws when none are.
    static const EditorLinks& installed();
    static void install(const EditorLinks* links);
};

} // namespace nelmo
