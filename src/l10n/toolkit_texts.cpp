/*
 * Gives the toolkit's control labels in the language of the current locale. Each getter reads the
 * locale name anew and hands it to textFor, which finds the table row and picks a column, so no
 * chosen text is kept. The locale change signal is passed on as changed, which makes QML bindings
 * read the properties again.
 */
#include "l10n/toolkit_texts.h"

#include "l10n/app_localizations.h"
#include "l10n/locale_changes.h"

#include <QHash>

namespace nelmo {

namespace {

// Per text: English, Simplified Chinese, Traditional Chinese, Russian, Korean, Japanese.
struct Translations {
    const char* en;
    const char* zhCN;
    const char* zhTW;
    const char* ru;
    const char* ko;
    const char* ja;
};

const QHash<QString, Translations>& toolkitTexts() {
    static const QHash<QString, Translations> texts{
        {QStringLiteral("back"), {"Back", "返回", "返回", "Назад", "뒤로", "戻る"}},
        {QStringLiteral("close"), {"Close", "关闭", "關閉", "Закрыть", "닫기", "閉じる"}},
        {QStringLiteral("scrollBar"),
         {"Scroll bar", "滚动条", "捲軸", "Полоса прокрутки", "스크롤바", "スクロールバー"}},
    };
    return texts;
}

} // namespace

ToolkitTexts::ToolkitTexts(QObject* parent)
    : QObject(parent) {
    connect(&LocaleChanges::instance(), &LocaleChanges::changed, this, &ToolkitTexts::changed);
}

QString ToolkitTexts::back() const {
    return textFor(QStringLiteral("back"), AppLocalizations::currentLocaleName());
}

QString ToolkitTexts::close() const {
    return textFor(QStringLiteral("close"), AppLocalizations::currentLocaleName());
}

QString ToolkitTexts::scrollBar() const {
    return textFor(QStringLiteral("scrollBar"), AppLocalizations::currentLocaleName());
}

QString ToolkitTexts::textFor(const QString& name, const QString& localeName) {
    // An unknown name yields a value-initialised row with null pointers, so a null English text
    // means not found and gives an empty string.
    const Translations texts = toolkitTexts().value(name);
    if (!texts.en) {
        return {};
    }
    // The part before the first underscore: "ja_JP" gives "ja", and a bare "ja" stays whole.
    const QString language = localeName.section(QLatin1Char('_'), 0, 0);
    const char* text = texts.en;
    // Must come before the plain "zh" test, which would also match these: "zh_Hant_HK" reads
    // Traditional, "zh_CN" Simplified.
    if (localeName == QLatin1String("zh_TW") || localeName.startsWith(QLatin1String("zh_Hant"))) {
        text = texts.zhTW;
    } else if (language == QLatin1String("zh")) {
        text = texts.zhCN;
    } else if (language == QLatin1String("ru")) {
        text = texts.ru;
    } else if (language == QLatin1String("ko")) {
        text = texts.ko;
    } else if (language == QLatin1String("ja")) {
        text = texts.ja;
    }
    return QString::fromUtf8(text);
}

} // namespace nelmo
