#pragma once

// Proxy groups and their members as the core reports them, and the delay order of members.

#include "common/record.h"

namespace nelmo {

struct Proxy {
    QString name;
    // The core's type name; a group type name when the member is itself a group.
    QString type;
    // For a member that is a group: its current member.
    std::optional<QString> now;

    bool operator==(const Proxy&) const = default;
    static constexpr auto describe() {
        return record<Proxy>("Proxy", field("name", &Proxy::name).required(),
                             field("type", &Proxy::type).required(), field("now", &Proxy::now));
    }
};

struct Group {
    GroupType type = GroupType::Selector;
    QList<Proxy> all;
    std::optional<QString> now;
    std::optional<bool> hidden;
    std::optional<QString> testUrl;
    QString icon;
    QString name;

    // The core may leave the mark out; an absent mark shows the group.
    bool isHidden() const { return hidden.value_or(false); }

    bool operator==(const Group&) const = default;
    static constexpr auto describe() {
        return record<Group>("Group", field("type", &Group::type).required(), field("all", &Group::all),
                             field("now", &Group::now), field("hidden", &Group::hidden),
                             field("testUrl", &Group::testUrl), field("icon", &Group::icon),
                             field("name", &Group::name).required());
    }
};

// URLTest and Fallback: the core chooses the current member.
bool isComputedSelected(GroupType type);
// "Selector", "URLTest", "Fallback", "LoadBalance", "Relay".
QList<QString> groupTypeValueList();

// The member shown as selected, given the name the user's selection proposes ("" for none).
QString getCurrentSelectedName(const Group& group, const QString& proposedProxyName);
// The first group of that name.
std::optional<Group> getGroup(const QList<Group>& groups, const QString& name);

// The delay that orders members: tested ones by increasing delay, then untested (0), then failed
// (negative); `group` plays no part.
struct DelayState {
    int delay = 0;
    bool group = false;

    bool operator==(const DelayState&) const = default;
    static constexpr auto describe() {
        return record<DelayState>("DelayState", field("delay", &DelayState::delay),
                                  field("group", &DelayState::group));
    }
};

// Below, equal to or above 0 as `a` sorts before, with or after `b`.
int compareTo(const DelayState& a, const DelayState& b);

} // namespace nelmo
