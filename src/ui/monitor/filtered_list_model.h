#pragma once

// The part of a monitoring list that narrows its rows: the keyword chips and the search text. Each change
// that makes a difference asks the list to filter its rows again.

#include "ui/kit/keyed_list_model.h"

#include <QStringList>
#include <QtQml/qqmlregistration.h>

namespace nelmo {

class FilteredListModel : public nelmo::KeyedListModel {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(QStringList keywords READ keywords WRITE setKeywords NOTIFY keywordsChanged)
    Q_PROPERTY(QString query READ query WRITE setQuery NOTIFY queryChanged)
    Q_PROPERTY(int count READ count NOTIFY countChanged)

public:
    QStringList keywords() const { return m_keywords; }
    void setKeywords(const QStringList& keywords);
    // Adds a chip unless it is already there.
    Q_INVOKABLE void addKeyword(const QString& keyword);
    QString query() const { return m_query; }
    void setQuery(const QString& query);
    int count() const { return rowCount(); }

Q_SIGNALS:
    void keywordsChanged();
    void queryChanged();
    void countChanged();

protected:
    using KeyedListModel::KeyedListModel;

    // Applies the keywords and the search text to the rows shown.
    virtual void refilter() = 0;

private:
    QStringList m_keywords;
    QString m_query;
};

} // namespace nelmo
