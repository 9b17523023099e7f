/*
 * Holds a group's members as rows and answers QML's role requests from them, working out titles,
 * marks and delay texts on each read. New members arrive through setRows, which also rebuilds the
 * index from names to row numbers that the marks, the delays and rowOf look rows up in. setDelay
 * writes a delay into the rows at once but leaves the signal to a queued notifyDelays, so data()
 * can be ahead of what views were told. The gathered row numbers hold only while the rows stay in
 * place.
 */
#include "ui/proxies/proxy_cards_model.h"

#include "ui/proxies/delay_texts.h"
#include "ui/proxies/proxy_row_texts.h"

#include <algorithm>

namespace nelmo {

namespace {

// Text and band are computed from the delay, so the three roles are always told together.
const QList<int> kDelayRoles{ProxyCardsModel::delayRole, ProxyCardsModel::delayTextRole,
                             ProxyCardsModel::delayBandRole};

// The roles that differ between two rows of one member.
QList<int> changedRoles(const ProxyCardRow& shown, const ProxyCardRow& next) {
    QList<int> roles;
    // data() derives title, subtitle, flag and initial from name and type, so a new type outdates
    // them too. The name needs no check: rows are matched by it.
    if (shown.proxy.type != next.proxy.type) {
        roles << ProxyCardsModel::typeRole << ProxyCardsModel::rowTitleRole
              << ProxyCardsModel::rowSubtitleRole << ProxyCardsModel::avatarFlagRole
              << ProxyCardsModel::avatarInitialRole;
    }
    if (shown.description != next.description) {
        roles << ProxyCardsModel::descriptionRole;
    }
    if (shown.delay != next.delay) {
        roles << kDelayRoles;
    }
    if (shown.region != next.region) {
        roles << ProxyCardsModel::regionRole;
    }
    return roles;
}

} // namespace

ProxyCardsModel::ProxyCardsModel(QObject* parent)
    : KeyedListModel(parent) {}

int ProxyCardsModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(m_rows.size());
}

QVariant ProxyCardsModel::data(const QModelIndex& index, int role) const {
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid)) {
        return {};
    }
    const ProxyCardRow& row = m_rows.at(index.row());
    switch (role) {
    case nameRole:
        return row.proxy.name;
    case typeRole:
        return row.proxy.type;
    case descriptionRole:
        return row.description;
    case delayRole:
        // An invalid QVariant reaches QML as undefined, which keeps "never tested" apart from 0.
        return row.delay ? QVariant(*row.delay) : QVariant();
    case selectedRole:
        // Without the empty check, a member with an empty name would count as selected while there
        // is no selection.
        return !m_selectedName.isEmpty() && row.proxy.name == m_selectedName;
    case pinnedRole:
        return !m_pinnedName.isEmpty() && row.proxy.name == m_pinnedName;
    case delayTextRole:
        return delayText(row.delay);
    case delayBandRole:
        return int(delayBand(row.delay));
    case regionRole:
        return row.region;
    case rowTitleRole:
        return proxyRowTexts(row.proxy.name, row.proxy.type).title;
    case rowSubtitleRole:
        return proxyRowTexts(row.proxy.name, row.proxy.type).subtitle;
    case avatarFlagRole:
        return proxyRowTexts(row.proxy.name, row.proxy.type).flag.value_or(QString());
    case avatarInitialRole:
        return proxyRowTexts(row.proxy.name, row.proxy.type).initial;
    default:
        return {};
    }
}

QHash<int, QByteArray> ProxyCardsModel::roleNames() const {
    return {{nameRole, "name"},
            {typeRole, "type"},
            {descriptionRole, "description"},
            {delayRole, "delay"},
            {selectedRole, "selected"},
            {pinnedRole, "pinned"},
            {delayTextRole, "delayText"},
            {delayBandRole, "delayBand"},
            {regionRole, "region"},
            {rowTitleRole, "rowTitle"},
            {rowSubtitleRole, "rowSubtitle"},
            {avatarFlagRole, "avatarFlag"},
            {avatarInitialRole, "avatarInitial"}};
}

void ProxyCardsModel::setRows(const QList<ProxyCardRow>& rows) {
    // Delays not told yet are told at the rows they were recorded for, before the rows move.
    notifyDelays();
    showSnapshot(
        m_rows, rows, [](const ProxyCardRow& row) { return row.proxy.name; }, changedRoles);
    // Row numbers shift when members come, go or move, so the index is built afresh. Rows are
    // appended from the top, so the first entry of a name is its topmost row.
    m_rowsByName.clear();
    for (int i = 0; i < m_rows.size(); ++i) {
        m_rowsByName[m_rows.at(i).proxy.name].append(i);
    }
    const bool regionsShown =
        std::ranges::any_of(m_rows, [](const ProxyCardRow& row) { return !row.region.isEmpty(); });
    if (std::exchange(m_regionsShown, regionsShown) != regionsShown) {
        Q_EMIT regionsShownChanged();
    }
}

void ProxyCardsModel::setMarks(const QString& selectedName, const QString& pinnedName) {
    // Both names are stored before the first signal, so a view reading either mark in answer to it
    // gets the new state. A name without a row is kept too, and marks its row once setRows brings
    // one.
    const QString oldSelected = std::exchange(m_selectedName, selectedName);
    const QString oldPinned = std::exchange(m_pinnedName, pinnedName);
    if (oldSelected != selectedName) {
        notifyRows(oldSelected, {selectedRole});
        notifyRows(selectedName, {selectedRole});
    }
    if (oldPinned != pinnedName) {
        notifyRows(oldPinned, {pinnedRole});
        notifyRows(pinnedName, {pinnedRole});
    }
}

void ProxyCardsModel::setDelay(const QString& proxyName, const std::optional<int>& delay) {
    const QList<int> rows = m_rowsByName.value(proxyName);
    // An unset delay differs from 0, so a first test starting on a node counts as a change.
    if (rows.isEmpty() || m_rows.at(rows.first()).delay == delay) {
        return;
    }
    // An empty list means no notice is due for this batch, so one call is queued for however many
    // delays follow. If setRows tells them earlier, the queued call finds nothing left, or tells
    // newer ones.
    if (m_delayedRows.isEmpty()) {
        QMetaObject::invokeMethod(this, &ProxyCardsModel::notifyDelays, Qt::QueuedConnection);
    }
    for (const int row : rows) {
        m_rows[row].delay = delay;
        m_delayedRows.append(row);
    }
}

// Unset both for a node without a row and for one never tested.
std::optional<int> ProxyCardsModel::delayOf(const QString& proxyName) const {
    const int row = rowOf(proxyName);
    return row < 0 ? std::nullopt : m_rows.at(row).delay;
}

void ProxyCardsModel::readDelays(const std::function<std::optional<int>(const QString&)>& currentDelay) {
    int first = -1;
    int last = -1;
    for (int row = 0; row < m_rows.size(); ++row) {
        const std::optional<int> delay = currentDelay(m_rows.at(row).proxy.name);
        if (delay != m_rows.at(row).delay) {
            m_rows[row].delay = delay;
            // If rows 2 and 7 differ, first stays 2, last ends at 7, and one signal covers 2 to 7,
            // unchanged rows included.
            first = first < 0 ? row : first;
            last = row;
        }
    }
    if (first >= 0) {
        Q_EMIT dataChanged(index(first), index(last), kDelayRoles);
    }
}

void ProxyCardsModel::addWatcher() {
    ++m_watchers;
    setWatched(true);
}

void ProxyCardsModel::removeWatcher() {
    if (--m_watchers == 0) {
        QMetaObject::invokeMethod(
            this, [this] { setWatched(m_watchers > 0); }, Qt::QueuedConnection);
    }
}

void ProxyCardsModel::setWatched(bool watched) {
    if (watched != m_watched) {
        m_watched = watched;
        Q_EMIT watchedChanged();
    }
}

void ProxyCardsModel::setTestUrl(const QString& url) {
    if (url != m_testUrl) {
        m_testUrl = url;
        Q_EMIT testUrlChanged();
    }
}

int ProxyCardsModel::rowOf(const QString& proxyName) const {
    const QList<int> rows = m_rowsByName.value(proxyName);
    return rows.isEmpty() ? -1 : rows.first();
}

void ProxyCardsModel::notifyRows(const QString& proxyName, const QList<int>& roles) {
    for (const int row : m_rowsByName.value(proxyName)) {
        const QModelIndex changed = index(row);
        Q_EMIT dataChanged(changed, changed, roles);
    }
}

void ProxyCardsModel::notifyDelays() {
    // The list is emptied before any signal, so a delay set in answer to one starts a new batch
    // with its own queued call.
    QList<int> rows = std::exchange(m_delayedRows, {});
    // Rows 5, 3, 4, 3, 9 become 3, 4, 5, 9: a node answering twice is listed twice, and runs can
    // only be found in sorted, distinct numbers.
    std::sort(rows.begin(), rows.end());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    for (qsizetype start = 0; start < rows.size();) {
        qsizetype end = start + 1;
        // end stops one past the run: for 3, 4, 5, 9 the first signal covers rows 3 to 5, the
        // second row 9 alone.
        while (end < rows.size() && rows.at(end) == rows.at(end - 1) + 1) {
            ++end;
        }
        Q_EMIT dataChanged(index(rows.at(start)), index(rows.at(end - 1)), kDelayRoles);
        start = end;
    }
}

} // namespace nelmo
