#include "ui/kit/language_fonts.h"

#include "l10n/app_localizations.h"
#include "l10n/locale_changes.h"
#include "l10n/locale_resolver.h"

#include <QFontDatabase>
#include <QGuiApplication>
#include <QHash>
#include <fontconfig/fontconfig.h>
#include <memory>
#include <mutex>

namespace nelmo {

namespace {

struct Region {
    // The font configuration's name of the language.
    const char* fontconfigLanguage;
    QStringList knownFamilies;
};

const QHash<QString, Region>& regions() {
    static const QHash<QString, Region> byLocale{
        {QStringLiteral("ja"),
         {"ja",
          {"Noto Sans CJK JP", "Source Han Sans JP", "Source Han Sans", "IPAexGothic", "IPAPGothic",
           "TakaoPGothic", "VL PGothic"}}},
        {QStringLiteral("ko"),
         {"ko", {"Noto Sans CJK KR", "Source Han Sans KR", "Source Han Sans K", "NanumGothic", "UnDotum"}}},
        {QStringLiteral("zh_CN"),
         {"zh-cn",
          {"Noto Sans CJK SC", "Source Han Sans SC", "Source Han Sans CN", "WenQuanYi Micro Hei",
           "WenQuanYi Zen Hei"}}},
        {QStringLiteral("zh_TW"),
         {"zh-tw",
          {"Noto Sans CJK TC", "Source Han Sans TC", "Source Han Sans TW", "AR PL UMing TW",
           "AR PL UKai TW"}}},
    };
    return byLocale;
}

// The family that the desktop's font configuration matches for the language, or an empty text.
QString fontconfigFamily(const char* language) {
    using Pattern = std::unique_ptr<FcPattern, decltype(&FcPatternDestroy)>;
    const QByteArray query = QByteArrayLiteral("sans-serif:lang=") + language;
    const Pattern pattern(FcNameParse(reinterpret_cast<const FcChar8*>(query.constData())),
                          &FcPatternDestroy);
    if (!pattern) {
        return {};
    }
    FcConfigSubstitute(nullptr, pattern.get(), FcMatchPattern);
    FcDefaultSubstitute(pattern.get());
    FcResult result = FcResultNoMatch;
    const Pattern match(FcFontMatch(nullptr, pattern.get(), &result), &FcPatternDestroy);
    FcChar8* family = nullptr;
    if (!match || FcPatternGetString(match.get(), FC_FAMILY, 0, &family) != FcResultMatch || !family) {
        return {};
    }
    return QString::fromUtf8(reinterpret_cast<const char*>(family));
}

// Whether the family draws the language's own characters at all: a match of no such font falls back to
// the desktop's default, which must not stand before the region's fonts.
bool drawsLanguage(const QString& family) {
    const QList<QFontDatabase::WritingSystem> systems = QFontDatabase::writingSystems(family);
    return systems.contains(QFontDatabase::Japanese) || systems.contains(QFontDatabase::Korean) ||
           systems.contains(QFontDatabase::SimplifiedChinese) ||
           systems.contains(QFontDatabase::TraditionalChinese);
}

void applyFor(const QString& localeName, const QFont& desktopFont) {
    QFont font = desktopFont;
    const QStringList families = LanguageFonts::familiesFor(localeName);
    if (!families.isEmpty()) {
        font.setFamilies(families + QStringList{desktopFont.family()} + desktopFont.families());
    }
    if (font != QGuiApplication::font()) {
        QGuiApplication::setFont(font);
    }
}

// The supported locale that shows the locale ("ja", "ko", "zh_CN", "zh_TW" for the four regions), as the
// catalogues resolve it.
QString regionName(const QString& localeName) {
    const std::optional<LocaleId> locale = LocaleId::fromText(localeName);
    return locale ? resolveSupportedLocale(*locale).fullName() : QString();
}

} // namespace

QStringList LanguageFonts::familiesFor(const QString& localeName) {
    const auto region = regions().constFind(regionName(localeName));
    if (region == regions().cend()) {
        return {};
    }
    QStringList families;
    if (const QString chosen = fontconfigFamily(region->fontconfigLanguage);
        !chosen.isEmpty() && drawsLanguage(chosen)) {
        families.append(chosen);
    }
    for (const QString& known : region->knownFamilies) {
        if (!families.contains(known) && QFontDatabase::hasFamily(known)) {
            families.append(known);
        }
    }
    return families;
}

void LanguageFonts::follow() {
    static std::once_flag once;
    std::call_once(once, [] {
        // The desktop's font as it was before any language changed it, so that every switch starts from it.
        const QFont desktopFont = QGuiApplication::font();
        applyFor(AppLocalizations::currentLocaleName(), desktopFont);
        QObject::connect(&LocaleChanges::instance(), &LocaleChanges::changed, qApp,
                         [desktopFont](const QString& localeName) { applyFor(localeName, desktopFont); });
    });
}

} // namespace nelmo
