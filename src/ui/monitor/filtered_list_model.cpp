/*
 * Stores the chips and the search text and drives the subclass's refilter(). The new value is
 * stored before that call, because refilter() reads it back through the getters, and the change
 * signal follows once the rows are up to date.
 */
#include "ui/monitor/filtered_list_model.h"

namespace nelmo {

void FilteredListModel::setKeywords(const QStringList& keywords) {
    QStringList distinct = keywords;
    distinct.removeDuplicates();
    if (distinct == m_keywords) {
        return;
    }
    m_keywords = std::move(distinct);
    refilter();
    Q_EMIT keywordsChanged();
}

void FilteredListModel::addKeyword(const QString& keyword) {
    // With chips a and b, adding a gives a, b, a, which setKeywords() reduces to the current list
    // and ignores.
    setKeywords(m_keywords + QStringList{keyword});
}

void FilteredListModel::setQuery(const QString& query) {
    if (query == m_query) {
        return;
    }
    m_query = query;
    refilter();
    Q_EMIT queryChanged();
}

} // namespace nelmo
