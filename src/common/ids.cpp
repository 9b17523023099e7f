/*
 * Builds random texts from Qt's global generator, one of them prefixed with the clock; the
 * functions are independent of each other.
 */
#include "common/ids.h"

#include <QRandomGenerator>
#include <chrono>

namespace nelmo::utils {

QString id() {
    const auto since = std::chrono::system_clock::now().time_since_epoch();
    QString out = QString::number(std::chrono::duration_cast<std::chrono::microseconds>(since).count());
    auto* random = QRandomGenerator::global();
    for (int i = 0; i < 8; ++i) {
        out += QChar(u'a' + char16_t(random->bounded(26)));
    }
    return out;
}

QString uuidV4() {
    quint8 bytes[16];
    QRandomGenerator::global()->fillRange(reinterpret_cast<quint32*>(bytes), sizeof(bytes) / sizeof(quint32));
    // The high nibble of byte 6 becomes 4, the UUID version, and the low nibble stays random: 0xAB
    // turns into 0x4B.
    bytes[6] = quint8((bytes[6] & 0x0f) | 0x40);
    // The top two bits become 10, the variant, so this byte's first digit is 8, 9, a or b: 0xFF
    // turns into 0xBF.
    bytes[8] = quint8((bytes[8] & 0x3f) | 0x80);
    static constexpr char16_t hex[] = u"0123456789abcdef";
    QString out;
    out.reserve(36);
    for (int i = 0; i < 16; ++i) {
        // Hyphens before bytes 4, 6, 8 and 10 give digit groups of 8-4-4-4-12.
        if (i == 4 || i == 6 || i == 8 || i == 10) {
            out += u'-';
        }
        out += QChar(hex[bytes[i] >> 4]);
        out += QChar(hex[bytes[i] & 0x0f]);
    }
    return out;
}

QString generateRandomString() {
    static constexpr char16_t latin[] = u"abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    constexpr int latinCount = 62;
    constexpr int firstIdeograph = 0x4E00;
    constexpr int ideographCount = 0x9FA5 - 0x4E00 + 1;
    auto* random = QRandomGenerator::global();
    // The upper bound is exclusive, so 201 allows a length of 200.
    const int length = random->bounded(20, 201);
    QString out;
    out.reserve(length);
    for (int i = 0; i < length; ++i) {
        out += random->bounded(2) == 0 ? QChar(latin[random->bounded(latinCount)])
                                       : QChar(char16_t(firstIdeograph + random->bounded(ideographCount)));
    }
    return out;
}

} // namespace nelmo::utils
