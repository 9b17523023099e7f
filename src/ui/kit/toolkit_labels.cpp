/*
 * Picks the close, back and dismiss labels from a fixed table by the current locale name. Nothing
 * is cached: each getter looks the locale up again, so the forwarded change signal is enough to
 * make QML bindings read the new words.
 */
#include "ui/kit/toolkit_labels.h"

#include "l10n/app_localizations.h"
#include "l10n/locale_changes.h"

#include <array>

namespace nelmo {

namespace {

struct Labels {
    const char* locale;
    const char16_t* close;
    const char16_t* back;
    const char16_t* dismiss;
};

// English first: the labels of any other locale.
constexpr std::array kLabels{
    Labels{"en", u"Close", u"Back", u"Dismiss"}, Labels{"ja", u"閉じる", u"戻る", u"閉じる"},
    Labels{"ko", u"닫기", u"뒤로", u"닫기"},     Labels{"ru", u"Закрыть", u"Назад", u"Закрыть"},
    Labels{"zh_CN", u"关闭", u"返回", u"关闭"},  Labels{"zh_TW", u"關閉", u"返回", u"關閉"},
};

const Labels& currentLabels() {
    const QString locale = AppLocalizations::currentLocaleName();
    for (const Labels& labels : kLabels) {
        const QString name = QString::fromLatin1(labels.locale);
        // The underscore keeps a longer language code from matching a shorter one. "ja_JP" starts
        // with "ja_" and gets Japanese, while "zh_HK" matches neither Chinese entry and falls
        // through to English.
        if (locale == name || locale.startsWith(name + QLatin1Char('_'))) {
            return labels;
        }
    }
    return kLabels.front();
}

} // namespace

ToolkitLabels* ToolkitLabels::create(QQmlEngine* engine, QJSEngine*) {
    // The engine becomes the parent and so deletes the object with itself.
    return new ToolkitLabels(engine);
}

ToolkitLabels::ToolkitLabels(QObject* parent)
    : QObject(parent) {
    connect(&LocaleChanges::instance(), &LocaleChanges::changed, this, &ToolkitLabels::changed);
}

QString ToolkitLabels::close() const {
    return QString::fromUtf16(currentLabels().close);
}

QString ToolkitLabels::back() const {
    return QString::fromUtf16(currentLabels().back);
}

QString ToolkitLabels::dismiss() const {
    return QString::fromUtf16(currentLabels().dismiss);
}

} // namespace nelmo
