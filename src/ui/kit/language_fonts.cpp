#include "ui/kit/language_fonts.h"

#include "l10n/app_localizations.h"
#include "l10n/locale_changes.h"
#include "l10n/locale_resolver.h"

#include <QFontDatabase>
#include <QGuiApplication>
#include <QHash>
#include <QLibrary>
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

// The family that the desktop's font configuration matches for the language, or an empty text. The
// library is the one the platform's font database already uses, reached at run time rather than linked.
QString fontconfigFamily(const char* language) {
    using Pattern = void;
    using NameParse = Pattern* (*)(const unsigned char*);
    using ConfigSubstitute = int (*)(void*, Pattern*, int);
    using DefaultSubstitute = void (*)(Pattern*);
    using FontMatch = Pattern* (*)(void*, Pattern*, int*);
    using GetString = int (*)(const Pattern*, const char*, int, unsigned char**);
    using Destroy = void (*)(Pattern*);
    constexpr int kMatchPattern = 0;
    constexpr int kResultMatch = 0;

    QLibrary library(QStringLiteral("fontconfig"), 1);
    const auto nameParse = reinterpret_cast<NameParse>(library.resolve("FcNameParse"));
    const auto configSubstitute = reinterpret_cast<ConfigSubstitute>(library.resolve("FcConfigSubstitute"));
    const auto defaultSubstitute =
        reinterpret_cast<DefaultSubstitute>(library.resolve("FcDefaultSubstitute"));
    const auto fontMatch = reinterpret_cast<FontMatch>(library.resolve("FcFontMatch"));
    const auto getString = reinterpret_cast<GetString>(library.resolve("FcPatternGetString"));
    const auto destroy = reinterpret_cast<Destroy>(library.resolve("FcPatternDestroy"));
    if (!nameParse || !configSubstitute || !defaultSubstitute || !fontMatch || !getString || !destroy) {
        return {};
    }
    const QByteArray query = QByteArrayLiteral("sans-serif:lang=") + language;
    Pattern* pattern = nameParse(reinterpret_cast<const unsigned char*>(query.constData()));
    if (!pattern) {
        return {};
    }
    configSubstitute(nullptr, pattern, kMatchPattern);
    defaultSubstitute(pattern);
    int result = 0;
    Pattern* match = fontMatch(nullptr, pattern, &result);
    destroy(pattern);
    if (!match) {
        return {};
    }
    unsigned char* family = nullptr;
    const QString name = getString(match, "family", 0, &family) == kResultMatch && family
                             ? QString::fromUtf8(reinterpret_cast<const char*>(family))
                             : QString();
    destroy(match);
    return name;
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
