#include "ui/kit/keyed_list_model.h"

#include <algorithm>

namespace nelmo {

QList<bool> longestIncreasingRun(const QList<int>& positions) {
    // tails[k]: the index of the smallest last value of an increasing run of length k + 1 so far;
    // before[i]: the index before i in the run that ends at i.
    QList<qsizetype> tails;
    QList<qsizetype> before(positions.size(), -1);
    for (qsizetype i = 0; i < positions.size(); ++i) {
        const auto longer =
            std::lower_bound(tails.begin(), tails.end(), positions.at(i),
                             [&](qsizetype tail, int value) { return positions.at(tail) < value; });
        if (longer != tails.begin()) {
            before[i] = *(longer - 1);
        }
        if (longer == tails.end()) {
            tails.append(i);
        } else {
            *longer = i;
        }
    }
    QList<bool> kept(positions.size(), false);
    for (qsizetype i = tails.isEmpty() ? -1 : tails.last(); i >= 0; i = before.at(i)) {
        kept[i] = true;
    }
    return kept;
}

} // namespace nelmo
