#pragma once

// The part of a followed list page that does not depend on what the rows are: the keyword chips, the
// search text, whether the view keeps to the newest entry, and the throttled hand-over of the newest
// snapshot (one per period and tag, shared by the whole application).

#include "enum/enums.h"

#include <QAbstractListModel>
#include <QStringList>
#include <QtQml/qqmlregistration.h>
#include <chrono>

namespace nelmo {

class FollowedListModel : public QAbstractListModel {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(QStringList keywords READ keywords WRITE setKeywords NOTIFY keywordsChanged)
    Q_PROPERTY(QString query READ query WRITE setQuery NOTIFY queryChanged)
    Q_PROPERTY(
        bool autoScrollToEnd READ autoScrollToEnd WRITE setAutoScrollToEnd NOTIFY autoScrollToEndChanged)
    Q_PROPERTY(int count READ count NOTIFY countChanged)

public:
    static constexpr std::chrono::milliseconds updatePeriod{300};

    QStringList keywords() const { return m_keywords; }
    void setKeywords(const QStringList& keywords);
    // Adds a chip unless it is already there.
    Q_INVOKABLE void addKeyword(const QString& keyword);
    Q_INVOKABLE void removeKeyword(const QString& keyword);
    QString query() const { return m_query; }
    void setQuery(const QString& query);
    bool autoScrollToEnd() const { return m_autoScrollToEnd; }
    void setAutoScrollToEnd(bool on);
    int count() const { return rowCount(); }

Q_SIGNALS:
    void keywordsChanged();
    void queryChanged();
    void autoScrollToEndChanged();
    void countChanged();
    // The shown rows changed; a view that keeps to the newest entry moves there.
    void rowsFollowed();

protected:
    FollowedListModel(FunctionTag tag, QObject* parent);

    // Asks for `follow()` at the end of the tag's period; calls while one is pending are dropped.
    void scheduleFollow();
    // Takes the newest snapshot received, when it differs from the shown one.
    virtual void follow() = 0;
    // Applies the keywords and the search text to the shown snapshot.
    virtual void refilter() = 0;

private:
    FunctionTag m_tag;
    QStringList m_keywords;
    QString m_query;
    bool m_autoScrollToEnd = true;
};

} // namespace nelmo
