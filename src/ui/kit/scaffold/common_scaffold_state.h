#pragma once

// The state of a page frame (QML `CommonScaffoldState`, one per CommonScaffold): the keywords shown as
// chips under the app bar, the classic search (closed, or open with its text), and whether the floating
// action button shows its label.
//
// Search: closed → open by the search button; open → closed by the back arrow, the back key, the close
// button once the field is empty, or the owner giving a new search setting. Leaving by the arrow or the
// back key first reports the emptied text; while open, typing reports each text and keeps it open.

#include <QObject>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

namespace nelmo {

class CommonScaffoldState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QStringList keywords READ keywords NOTIFY keywordsChanged)
    Q_PROPERTY(bool searching READ searching NOTIFY searchingChanged)
    Q_PROPERTY(QString searchText READ searchText NOTIFY searchTextChanged)
    Q_PROPERTY(bool fabExtended READ fabExtended NOTIFY fabExtendedChanged)

public:
    using QObject::QObject;

    QStringList keywords() const { return m_keywords; }
    bool searching() const { return m_searching; }
    QString searchText() const { return m_searchText; }
    bool fabExtended() const { return m_fabExtended; }

    // Appends the keyword unless the list holds it already (then nothing, not even a notice).
    Q_INVOKABLE void addKeyword(const QString& keyword);
    // Removes the keyword's first occurrence.
    Q_INVOKABLE void deleteKeyword(const QString& keyword);

    Q_INVOKABLE void openSearch();
    // The user typed: keeps the text and reports it.
    Q_INVOKABLE void editSearch(const QString& text);
    // The close button: empties a field that holds text (reporting the empty text), else closes.
    Q_INVOKABLE void clearOrClose();
    // The back arrow, the back key, or a screen leaving: empties the field (reporting it) and closes.
    Q_INVOKABLE void exitSearching();
    // The owner gave another search setting: an open search closes without a report.
    Q_INVOKABLE void resetSearch();

    // A scroll by the user: towards the end folds the action button, towards the start unfolds it.
    Q_INVOKABLE void userScrolled(bool towardsEnd);

Q_SIGNALS:
    // The search text to apply (the owner's `onSearch`).
    void search(const QString& text);
    void keywordsChanged();
    void searchingChanged();
    void searchTextChanged();
    void fabExtendedChanged();

private:
    void clearInput();
    void setSearching(bool searching);

    QStringList m_keywords;
    bool m_searching = false;
    QString m_searchText;
    bool m_fabExtended = true;
};

} // namespace nelmo
