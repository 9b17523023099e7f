/*
 * Locates a value in an ascending list by binary search, once both ends have been settled by
 * direct comparison.
 */
#include "common/iterable_ext.h"

namespace nelmo {

int findInterval(const QList<double>& list, double x) {
    if (list.isEmpty() || x < list.first()) {
        return -1;
    }
    const int last = int(list.size()) - 1;
    if (x >= list.last()) {
        return last;
    }
    int lo = 0;
    int hi = last;
    while (lo <= hi) {
        const int mid = lo + (hi - lo) / 2;
        // The test for the last index comes first, as list[mid + 1] would lie outside the list
        // there.
        if (mid == last || (list[mid] <= x && x < list[mid + 1])) {
            return mid;
        }
        if (x >= list[mid]) {
            lo = mid + 1;
        } else {
            hi = mid - 1;
        }
    }
    return -1;
}

} // namespace nelmo
