/*
 * Reserves ahead of the append: a full 40 MiB buffer given 1 KiB asks for 56 MiB, while a 20 MiB
 * append asks for its own size.
 */
#include "common/byte_growth.h"

#include <algorithm>

namespace nelmo {

void appendGrowingInPlace(QByteArray& buffer, QByteArrayView bytes) {
    constexpr qsizetype maxStep = qsizetype(16) * 1024 * 1024;
    if (buffer.capacity() - buffer.size() < bytes.size()) {
        buffer.reserve(buffer.size() + std::max(bytes.size(), std::min(buffer.size(), maxStep)));
    }
    buffer.append(bytes);
}

} // namespace nelmo
