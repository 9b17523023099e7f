#pragma once

// An override seeds one provider of the container with its first value when the container is made.

#include <QList>
#include <QString>
#include <functional>

namespace nelmo {

class Store;

struct Override {
    QString providerName;
    std::function<void(Store&)> apply;
};

using Overrides = QList<Override>;

} // namespace nelmo
