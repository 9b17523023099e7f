#include "ui/kit/kit_fonts.h"

#include "common/common_print.h"

#include <QFontDatabase>
#include <QResource>
#include <QThreadPool>
#include <mutex>

// The resource lives in an object file of its own that only this reference pulls out of the library.
static void initKitFontResource() {
    Q_INIT_RESOURCE(kit_fonts);
}

namespace nelmo {

namespace {

void registerBundledFont(const QString& file) {
    // Registered over the program's own pages rather than a copy on the heap: the fonts are megabytes,
    // and only the glyphs drawn are then read in. The resource is built uncompressed for this.
    const QResource resource(QStringLiteral(":/nelmo/fonts/") + file);
    const QByteArray data = resource.isValid() && resource.compressionAlgorithm() == QResource::NoCompression
                                ? QByteArray::fromRawData(reinterpret_cast<const char*>(resource.data()),
                                                          qsizetype(resource.size()))
                                : QByteArray();
    if (data.isEmpty() || QFontDatabase::addApplicationFontFromData(data) < 0) {
        commonPrint().log(QStringLiteral("font %1 could not be loaded").arg(file), LogLevel::warning);
    }
}

void registerFontResource() {
    static std::once_flag once;
    std::call_once(once, [] { initKitFontResource(); });
}

} // namespace

void KitFonts::readDesktopFontsAhead() {
    QThreadPool::globalInstance()->start([] { QFontDatabase::families(); });
}

void KitFonts::registerIconFont() {
    static std::once_flag once;
    std::call_once(once, [] {
        registerFontResource();
        registerBundledFont(QStringLiteral("MaterialIcons-Regular.ttf"));
    });
}

QString KitFonts::monoFamily() {
    static std::once_flag once;
    std::call_once(once, [] {
        registerFontResource();
        for (const char* weight : {"Regular", "Medium", "SemiBold", "Bold"}) {
            registerBundledFont(QStringLiteral("JetBrainsMono-%1.ttf").arg(QLatin1String(weight)));
        }
    });
    return QStringLiteral("JetBrainsMono");
}

QString KitFonts::emojiFamily() {
    static std::once_flag once;
    std::call_once(once, [] {
        registerFontResource();
        registerBundledFont(QStringLiteral("NotoColorEmoji.ttf"));
    });
    return QStringLiteral("Twemoji");
}

} // namespace nelmo
