/*
 * Gives a page label its text, glyph and mark, keeping no state. The text comes from the current
 * localizations at each call, so whoever shows it has to ask again after a language change.
 */
#include "ui/home/navigation_labels.h"

#include "l10n/app_localizations.h"

namespace nelmo {

QString navigationTitle(PageLabel label) {
    const AppLocalizations& texts = AppLocalizations::current();
    switch (label) {
    case PageLabel::dashboard:
        return texts.navDashboard();
    case PageLabel::proxies:
        return texts.navProxies();
    case PageLabel::plans:
        return texts.navPlans();
    case PageLabel::account:
        return texts.navMyAccount();
    case PageLabel::tools:
        return texts.settings();
    default:
        // Labels not listed above, such as logs, are looked up by their stored name.
        return AppLocalizations::computed(toStored(label));
    }
}

QString navigationIconName(PageLabel label) {
    switch (label) {
    case PageLabel::dashboard:
        return QStringLiteral("home");
    case PageLabel::proxies:
        return QStringLiteral("location_on");
    case PageLabel::plans:
        return QStringLiteral("shopping_bag");
    case PageLabel::account:
        return QStringLiteral("person");
    case PageLabel::tools:
        return QStringLiteral("settings");
    case PageLabel::logs:
        return QStringLiteral("article");
    default:
        return QStringLiteral("radio_button_unchecked");
    }
}

bool isNavigationSelected(PageLabel label, PageLabel current) {
    // The dashboard entry is marked on two pages, any other entry on its own page alone.
    return label == current || (label == PageLabel::dashboard && current == PageLabel::proxies);
}

} // namespace nelmo
