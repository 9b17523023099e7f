#pragma once

// How a followed list moved from one snapshot to the next. The sources are bounded lists that only
// grow at their newest end and drop at their oldest, so a change is a count of oldest entries gone and
// a count of newest entries come: the views apply it as one removal and one insertion, never a reset.

#include <QList>
#include <algorithm>

namespace nelmo {

struct FollowStep {
    qsizetype dropped = 0;  // entries gone from the oldest end
    qsizetype appended = 0; // entries come at the newest end

    bool operator==(const FollowStep&) const = default;
};

// The smallest drop after which what remains of `shown` starts `next`; when nothing of `shown` is
// left in `next`, every entry is dropped and every entry of `next` appended.
template <class T>
FollowStep followStep(const QList<T>& shown, const QList<T>& next) {
    for (qsizetype dropped = 0; dropped < shown.size(); ++dropped) {
        const qsizetype kept = shown.size() - dropped;
        if (kept <= next.size() && std::equal(shown.begin() + dropped, shown.end(), next.begin())) {
            return {dropped, next.size() - kept};
        }
    }
    return {shown.size(), next.size()};
}

} // namespace nelmo
