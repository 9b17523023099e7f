/*
 * Keeps a list model in step with the navigation state, reporting differences as row changes where
 * it can. The constructor copies the first state and then listens; each later one goes through
 * apply, which updates the rows, then the current page, then the page shown, because the later
 * steps look into the new rows. m_current is the page the state names, m_shown the last one that
 * had a row. toPage only passes a request on, and the model follows when a new state arrives.
 */
#include "ui/home/navigation_model.h"

#include "l10n/locale_changes.h"
#include "ui/home/navigation_labels.h"

#include <algorithm>

namespace nelmo {

namespace {

bool hasLabel(const QList<NavigationItem>& items, PageLabel label) {
    return std::any_of(items.begin(), items.end(),
                       [&](const NavigationItem& item) { return item.label == label; });
}

} // namespace

NavigationModel::NavigationModel(Provider<NavigationState>& state, ToPage toPage, PageLocator pages,
                                 QObject* parent)
    : QAbstractListModel(parent)
    , m_toPage(std::move(toPage))
    , m_pages(std::move(pages)) {
    const NavigationState& first = state.value();
    m_items = first.navigationItems;
    m_current = first.pageLabel;
    if (rowOf(m_current) >= 0) {
        m_shown = m_current;
    }
    m_subscription = state.listen([this](const NavigationState& next) { apply(next); });
    connect(&LocaleChanges::instance(), &LocaleChanges::changed, this, [this] {
        // Titles are looked up in data(), so views only need to read that role again. Without rows
        // there is no last index to name.
        if (!m_items.isEmpty()) {
            Q_EMIT dataChanged(index(0), index(int(m_items.size()) - 1), {titleRole});
        }
    });
}

int NavigationModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(m_items.size());
}

QVariant NavigationModel::data(const QModelIndex& index, int role) const {
    // Rejects rows out of range before m_items is indexed.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid)) {
        return {};
    }
    const NavigationItem& item = m_items[index.row()];
    switch (role) {
    case labelRole:
        return toStored(item.label);
    case titleRole:
        return navigationTitle(item.label);
    case glyphRole:
        return navigationIconName(item.label);
    case selectedRole:
        return isNavigationSelected(item.label, m_current);
    case pageUrlRole:
        return m_pages(PageRegistry::pageOf(item.label));
    default:
        return {};
    }
}

QHash<int, QByteArray> NavigationModel::roleNames() const {
    return {{labelRole, "label"},
            {titleRole, "title"},
            {glyphRole, "glyph"},
            {selectedRole, "selected"},
            {pageUrlRole, "pageUrl"}};
}

int NavigationModel::rowOf(PageLabel label) const {
    const auto found = std::find_if(m_items.begin(), m_items.end(),
                                    [&](const NavigationItem& item) { return item.label == label; });
    return found == m_items.end() ? -1 : int(found - m_items.begin());
}

int NavigationModel::shownIndex() const {
    // If the shown page has lost its row, rowOf gives -1 and the first row stands in.
    return m_shown ? std::max(0, rowOf(*m_shown)) : 0;
}

void NavigationModel::toPage(const QString& label) {
    if (const std::optional<PageLabel> page = tryFromStored<PageLabel>(label)) {
        m_toPage(*page);
    }
}

void NavigationModel::apply(const NavigationState& state) {
    // Taken before the rows change, since the index can move while the page stays: a row inserted
    // at 0 takes a page from 1 to 2.
    const int before = shownIndex();
    applyItems(state.navigationItems);
    applyCurrent(state.pageLabel);
    if (rowOf(m_current) >= 0) {
        m_shown = m_current;
    }
    if (shownIndex() != before) {
        Q_EMIT shownIndexChanged();
    }
}

void NavigationModel::applyItems(const QList<NavigationItem>& items) {
    // Going backwards, a removal does not shift the rows still to be checked. Afterwards each
    // remaining label is also in `items`.
    for (int row = int(m_items.size()) - 1; row >= 0; --row) {
        if (!hasLabel(items, m_items[row].label)) {
            beginRemoveRows({}, row, row);
            m_items.removeAt(row);
            endRemoveRows();
        }
    }
    // Rows before `row` already match `items`. From a, c to a, b, c: a matches, b is new and goes
    // in at 1, and c then matches at 2.
    for (int row = 0; row < items.size(); ++row) {
        if (row < m_items.size() && m_items[row].label == items[row].label) {
            if (m_items[row] != items[row]) {
                m_items[row] = items[row];
                Q_EMIT dataChanged(index(row), index(row));
            }
        } else if (!hasLabel(m_items, items[row].label)) {
            beginInsertRows({}, row, row);
            m_items.insert(row, items[row]);
            endInsertRows();
        } else {
            // The pages changed their order, which the navigation never does today.
            beginResetModel();
            // The label sits at another row, so the new list is taken whole and nothing is left to
            // compare.
            m_items = items;
            endResetModel();
            return;
        }
    }
}

void NavigationModel::applyCurrent(PageLabel current) {
    const PageLabel previous = std::exchange(m_current, current);
    for (int row = 0; row < m_items.size(); ++row) {
        const PageLabel label = m_items[row].label;
        // From dashboard to proxies the dashboard entry is marked before and after, so its row
        // reports nothing.
        if (isNavigationSelected(label, previous) != isNavigationSelected(label, current)) {
            Q_EMIT dataChanged(index(row), index(row), {selectedRole});
        }
    }
}

} // namespace nelmo
