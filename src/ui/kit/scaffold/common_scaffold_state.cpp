/*
 * Keeps keywords, search and button state for a page frame and signals real changes only, except
 * that search may be emitted again for the same text. Closing with a report goes through
 * clearInput and then setSearching; resetSearch closes without one.
 */
#include "ui/kit/scaffold/common_scaffold_state.h"

namespace nelmo {

void CommonScaffoldState::addKeyword(const QString& keyword) {
    if (m_keywords.contains(keyword)) {
        return;
    }
    m_keywords.append(keyword);
    Q_EMIT keywordsChanged();
}

void CommonScaffoldState::deleteKeyword(const QString& keyword) {
    if (m_keywords.removeOne(keyword)) {
        Q_EMIT keywordsChanged();
    }
}

void CommonScaffoldState::openSearch() {
    setSearching(true);
}

// The text is stored and announced before search is emitted, so a handler reading searchText sees
// the new value.
void CommonScaffoldState::editSearch(const QString& text) {
    if (text != m_searchText) {
        m_searchText = text;
        Q_EMIT searchTextChanged();
    }
    Q_EMIT search(text);
}

void CommonScaffoldState::clearOrClose() {
    if (!m_searchText.isEmpty()) {
        clearInput();
    } else {
        setSearching(false);
    }
}

void CommonScaffoldState::exitSearching() {
    if (!m_searching) {
        return;
    }
    // The emptied text is reported while searching is still true; the close is announced after it.
    clearInput();
    setSearching(false);
}

void CommonScaffoldState::resetSearch() {
    if (!m_searchText.isEmpty()) {
        m_searchText.clear();
        Q_EMIT searchTextChanged();
    }
    setSearching(false);
}

void CommonScaffoldState::userScrolled(bool towardsEnd) {
    if (m_fabExtended == !towardsEnd) {
        return;
    }
    m_fabExtended = !towardsEnd;
    Q_EMIT fabExtendedChanged();
}

// Reports the empty text even when the field was already empty, so leaving an open search always
// tells the owner.
void CommonScaffoldState::clearInput() {
    if (!m_searchText.isEmpty()) {
        m_searchText.clear();
        Q_EMIT searchTextChanged();
    }
    Q_EMIT search(QString());
}

void CommonScaffoldState::setSearching(bool searching) {
    if (searching == m_searching) {
        return;
    }
    m_searching = searching;
    Q_EMIT searchingChanged();
}

} // namespace nelmo
