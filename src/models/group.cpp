/*
 * Answers questions about proxy groups: which member counts as selected, which group bears a name
 * and how delays rank.
 */
#include "models/group.h"

namespace nelmo {

bool isComputedSelected(GroupType type) {
    return type == GroupType::URLTest || type == GroupType::Fallback;
}

QList<QString> groupTypeValueList() {
    QList<QString> out;
    for (const GroupType type : enumValues<GroupType>()) {
        out.append(toStored(type));
    }
    return out;
}

// For a computed group the core's choice wins and the proposal fills in only when `now` is absent
// or empty; for the other types the proposal wins and `now` fills in.
QString getCurrentSelectedName(const Group& group, const QString& proposedProxyName) {
    if (isComputedSelected(group.type)) {
        return group.now && !group.now->isEmpty() ? *group.now : proposedProxyName;
    }
    if (!proposedProxyName.isEmpty()) {
        return proposedProxyName;
    }
    return group.now.value_or(QString());
}

std::optional<Group> getGroup(const QList<Group>& groups, const QString& name) {
    for (const Group& group : groups) {
        if (group.name == name) {
            return group;
        }
    }
    return std::nullopt;
}

int compareTo(const DelayState& a, const DelayState& b) {
    // Ranks tested, untested and failed as 0, 1 and 2, so delays 80, -1, 0 and 20 sort as 20, 80,
    // 0, -1.
    const auto rank = [](int delay) { return delay > 0 ? 0 : delay == 0 ? 1 : 2; };
    if (rank(a.delay) != rank(b.delay)) {
        return rank(a.delay) < rank(b.delay) ? -1 : 1;
    }
    return a.delay < b.delay ? -1 : a.delay > b.delay ? 1 : 0;
}

} // namespace nelmo
