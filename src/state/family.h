#pragma once

// A family gives one member per distinct argument: equal arguments give the same member, whose name is
// the family's name followed by the argument's text form in parentheses ("isUpdatingProvider(7)").
// Members are made on first use and kept; an auto-dispose member forgets its value when its last
// watcher goes, so that the next use starts from its first value, as a new member would.

#include "common/value_codec.h"

#include <QString>
#include <functional>
#include <map>
#include <memory>

namespace nelmo {

template <class Arg, class Member>
class Family {
public:
    // Makes the member of an argument, given the member's name.
    using Make = std::function<std::unique_ptr<Member>(const Arg& arg, QString memberName)>;

    Family(QString name, Make make)
        : m_name(std::move(name))
        , m_make(std::move(make)) {}

    const QString& name() const { return m_name; }

    Member& operator()(const Arg& arg) {
        auto found = m_members.find(arg);
        if (found == m_members.end()) {
            found = m_members.emplace(arg, m_make(arg, memberName(arg))).first;
        }
        return *found->second;
    }

    QString memberName(const Arg& arg) const { return m_name + u'(' + toText(arg) + u')'; }

private:
    QString m_name;
    Make m_make;
    std::map<Arg, std::unique_ptr<Member>> m_members;
};

} // namespace nelmo
