#pragma once

// The pages of the home frame and the entries of the side navigation, from the navigation state: one
// row per page of the current layout, in its order, with the entry's text, glyph and mark, and the QML
// file of the page once its screen exists. Rows come and go by page (a page appearing, such as the logs
// when logging is switched on, is one inserted row), so the page views of the other rows stay.

#include "models/navigation_state.h"
#include "state/provider.h"
#include "ui/home/page_registry.h"

#include <QAbstractListModel>
#include <QUrl>
#include <QtQml/qqmlregistration.h>
#include <functional>

namespace nelmo {

class NavigationModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The navigation comes from the application")
    // The row whose page is shown: the current page's row; while the current page has no row, the page
    // shown before stays (the first row at start). Follows its page when rows come or go before it.
    Q_PROPERTY(int shownIndex READ shownIndex NOTIFY shownIndexChanged)

public:
    enum Role { labelRole = Qt::UserRole + 1, titleRole, glyphRole, selectedRole, pageUrlRole };

    using ToPage = std::function<void(PageLabel label)>;
    // The QML file of a page.
    using PageLocator = std::function<QUrl(PageRegistry::Page page)>;

    NavigationModel(Provider<NavigationState>& state, ToPage toPage, PageLocator pages,
                    QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    int shownIndex() const;
    // Shows the page of the label ("dashboard", "tools"...).
    Q_INVOKABLE void toPage(const QString& label);

Q_SIGNALS:
    void shownIndexChanged();

private:
    void apply(const NavigationState& state);
    void applyItems(const QList<NavigationItem>& items);
    void applyCurrent(PageLabel current);
    int rowOf(PageLabel label) const;

    ToPage m_toPage;
    PageLocator m_pages;
    QList<NavigationItem> m_items;
    PageLabel m_current = PageLabel::dashboard;
    // The page shown; none before any row was current.
    std::optional<PageLabel> m_shown;
    Subscription m_subscription;
};

} // namespace nelmo
