/*
 * Counts blocks in one static object that C++ and QML share.
 */
#include "ui/kit/back_blocks.h"

namespace nelmo {

BackBlocks& BackBlocks::instance() {
    static BackBlocks blocks;
    return blocks;
}

BackBlocks* BackBlocks::create(QQmlEngine*, QJSEngine*) {
    // Without this the engine could take ownership and delete a function-local static.
    QJSEngine::setObjectOwnership(&instance(), QJSEngine::CppOwnership);
    return &instance();
}

void BackBlocks::block() {
    ++m_count;
    Q_EMIT changed();
}

void BackBlocks::unblock() {
    if (m_count == 0) {
        return;
    }
    --m_count;
    Q_EMIT changed();
}

} // namespace nelmo
