/*
 * Searches the item's direct children by class name and returns the first match, or null.
 */
#include "ui/kit/accessible_attachment.h"

namespace nelmo {

QObject* accessibleAttachmentOf(const QObject& item) {
    for (QObject* child : item.children()) {
        if (child->inherits("QQuickAccessibleAttached")) {
            return child;
        }
    }
    return nullptr;
}

} // namespace nelmo
