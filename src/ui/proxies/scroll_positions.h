#pragma once

// Where each group page of the proxies view was scrolled to, per profile, kept until exit so that a
// page switch, a tab switch or a rebuild returns to the same place.

#include <QHash>
#include <QString>
#include <optional>

namespace nelmo {

class ScrollPositions {
public:
    // The key of a group page: the profile's id ("null" without a profile) and the group's name.
    static QString groupPageKey(std::optional<qint64> profileId, const QString& groupName);

    // The offset kept under the key; 0 for a page never scrolled.
    double position(const QString& key) const { return m_positions.value(key, 0.0); }
    void setPosition(const QString& key, double offset) { m_positions.insert(key, offset); }

private:
    QHash<QString, double> m_positions;
};

} // namespace nelmo
