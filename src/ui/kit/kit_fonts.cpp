#include "ui/kit/kit_fonts.h"

#include "common/common_print.h"

#include <QFont>
#include <QFontDatabase>
#include <QStringList>
#include <mutex>

// The resource lives in an object file of its own that only this reference pulls out of the library.
static void initKitFontResource() {
    Q_INIT_RESOURCE(kit_fonts);
}

namespace nelmo {

namespace {

// Registers one bundled file and, when its own family name differs, answers to `alias` as well.
void registerFont(const QString& file, const QString& alias = {}) {
    const int id = QFontDatabase::addApplicationFont(QStringLiteral(":/nelmo/fonts/") + file);
    const QStringList families = QFontDatabase::applicationFontFamilies(id);
    if (families.isEmpty()) {
        commonPrint().log(QStringLiteral("font %1 could not be loaded").arg(file), LogLevel::warning);
        return;
    }
    if (!alias.isEmpty() && families.first() != alias) {
        QFont::insertSubstitution(alias, families.first());
    }
}

} // namespace

void KitFonts::registerAll() {
    static std::once_flag once;
    std::call_once(once, [] {
        initKitFontResource();
        for (const char* weight : {"Regular", "Medium", "SemiBold", "Bold"}) {
            registerFont(QStringLiteral("JetBrainsMono-%1.ttf").arg(QLatin1String(weight)), monoFamily());
        }
        registerFont(QStringLiteral("MaterialIcons-Regular.ttf"));
        registerFont(QStringLiteral("NotoColorEmoji.ttf"), emojiFamily());
    });
}

} // namespace nelmo
