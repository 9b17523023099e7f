/*
 * Keeps one process-wide pointer to links the caller owns: install() replaces it, null included,
 * and installed() throws std::logic_error while it is null.
 */
#include "ui/editor/editor_links.h"

#include <stdexcept>

namespace nelmo {

namespace {

const EditorLinks* g_editorLinks = nullptr;

} // namespace

const EditorLinks& EditorLinks::installed() {
    if (!g_editorLinks) {
        throw std::logic_error("The editor is made before start-up installed its links");
    }
    return *g_editorLinks;
}

void EditorLinks::install(const EditorLinks* links) {
    g_editorLinks = links;
}

} // namespace nelmo
