#pragma once

#include <QObject>

namespace nelmo {

// The `Accessible` attachment of an item, when it has one: a child object of Qt Quick's attachment class,
// whose header Qt does not publish.
QObject* accessibleAttachmentOf(const QObject& item);

} // namespace nelmo
