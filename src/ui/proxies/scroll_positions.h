#pragma once

// Where each list of the proxies view was scrolled to, per profile and group, kept until exit so that a
// page switch, a tab switch or a rebuild returns to the same place. A place is a row and how far the
// view's top lies into it: lists of rows of different heights only estimate their content's origin, so
// an offset from the start would not lead back to the same row.

#include <QHash>
#include <QString>
#include <optional>

namespace nelmo {

struct ScrollPlace {
    // -1: the list's start.
    int row = -1;
    double offset = 0;

    bool operator==(const ScrollPlace&) const = default;
};

class ScrollPositions {
public:
    // The key of a group page: the profile's id ("null" without a profile) and the group's name.
    static QString groupPageKey(std::optional<qint64> profileId, const QString& groupName);

    // The place kept under the key; the start for a list never scrolled.
    ScrollPlace place(const QString& key) const { return m_places.value(key); }
    void setPlace(const QString& key, const ScrollPlace& place) { m_places.insert(key, place); }

private:
    QHash<QString, ScrollPlace> m_places;
};

} // namespace nelmo
