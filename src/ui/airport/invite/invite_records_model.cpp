/*
 * Turns invite records into ready display texts and serves them to a view by role. The texts are
 * made once, in show, so data only looks up a stored row. show builds the whole next list first
 * and then hands it to the keyed base together with the rows on screen.
 */
#include "ui/airport/invite/invite_records_model.h"

#include "l10n/app_localizations.h"
#include "ui/airport/invite/invite_texts.h"

namespace nelmo {

int InviteRecordsModel::rowCount(const QModelIndex& parent) const {
    // The list is flat: a valid parent is a row, and rows have no children.
    return parent.isValid() ? 0 : int(m_rows.size());
}

QVariant InviteRecordsModel::data(const QModelIndex& index, int role) const {
    if (!checkIndex(index, CheckIndexOption::IndexIsValid)) {
        return {};
    }
    const Row& row = m_rows.at(index.row());
    switch (role) {
    case maskedEmailRole:
        return row.maskedEmail;
    case avatarRole:
        return row.avatar;
    case dateRole:
        return row.date;
    case rewardRole:
        return row.reward;
    default:
        return {};
    }
}

QHash<int, QByteArray> InviteRecordsModel::roleNames() const {
    return {
        {maskedEmailRole, "maskedEmail"}, {avatarRole, "avatar"}, {dateRole, "date"}, {rewardRole, "reward"}};
}

void InviteRecordsModel::show(const QList<V2InviteRecord>& records) {
    const QString none = AppLocalizations::current().orderHistoryNoPaidTime();
    QList<Row> next;
    next.reserve(records.size());
    for (const V2InviteRecord& record : records) {
        // The address is filled in last, so a "%1" inside it is not taken for a placeholder.
        next.append(Row{
            .key = QStringLiteral("%1|%2|%3").arg(record.createdAt).arg(record.amount).arg(record.email),
            .maskedEmail = maskedEmail(record.email, none),
            .avatar = avatarSeed(record.email),
            .date = inviteTimeText(record.createdAt),
            .reward = inviteRewardText(record.amount),
        });
    }
    // Rows of one key show the same texts.
    showSnapshot(
        m_rows, next, [](const Row& row) { return row.key; },
        [](const Row&, const Row&) { return QList<int>(); });
}

} // namespace nelmo
