/*
 * Looks up the current locale's name in a constant table each time the text is read. Nothing is
 * cached: the locale's change signal is passed on as this object's own, which makes QML bindings
 * read the text again.
 */
#include "ui/kit/barrier_texts.h"

#include "l10n/app_localizations.h"
#include "l10n/locale_changes.h"

#include <array>

namespace nelmo {

namespace {

struct Dismiss {
    const char* locale;
    const char16_t* text;
};

// English first: the text of any other locale.
constexpr std::array kDismiss{
    Dismiss{"en", u"Dismiss"}, Dismiss{"ja", u"閉じる"},  Dismiss{"ko", u"닫기"},
    Dismiss{"ru", u"Закрыть"}, Dismiss{"zh_CN", u"关闭"}, Dismiss{"zh_TW", u"關閉"},
};

} // namespace

BarrierTexts* BarrierTexts::create(QQmlEngine* engine, QJSEngine*) {
    return new BarrierTexts(engine);
}

BarrierTexts::BarrierTexts(QObject* parent)
    : QObject(parent) {
    connect(&LocaleChanges::instance(), &LocaleChanges::changed, this, &BarrierTexts::changed);
}

QString BarrierTexts::dismiss() const {
    const QString locale = AppLocalizations::currentLocaleName();
    for (const Dismiss& entry : kDismiss) {
        const QString name = QString::fromLatin1(entry.locale);
        // The underscore keeps the match to whole codes: ja_JP takes ja, while a bare zh matches
        // neither Chinese entry and falls through to English.
        if (locale == name || locale.startsWith(name + QLatin1Char('_'))) {
            return QString::fromUtf16(entry.text);
        }
    }
    return QString::fromUtf16(kDismiss.front().text);
}

} // namespace nelmo
