#pragma once

// Helpers on lists, sets and maps that the screens share. The sequences are lazy: they make their
// elements while the caller iterates.

#include <QCoroGenerator>
#include <QList>
#include <functional>
#include <optional>

namespace nelmo {

// Yielded values are named locals: the generator hands out a reference to them.

// The elements with the separator between each two neighbours.
template <class Range, class T = std::decay_t<decltype(*std::begin(std::declval<Range&>()))>>
QCoro::Generator<T> separated(const Range& range, T separator) {
    bool first = true;
    for (const auto& element : range) {
        if (!first) {
            T between = separator;
            co_yield between;
        }
        first = false;
        T item = element;
        co_yield item;
    }
}

// Consecutive elements in lists of `size`, the last one possibly shorter.
template <class Range, class T = std::decay_t<decltype(*std::begin(std::declval<Range&>()))>>
QCoro::Generator<QList<T>> chunks(const Range& range, qsizetype size) {
    QList<T> chunk;
    for (const auto& element : range) {
        chunk.append(element);
        if (chunk.size() == size) {
            co_yield chunk;
            chunk.clear();
        }
    }
    if (!chunk.isEmpty()) {
        co_yield chunk;
    }
}

// Exactly `count` elements: the first ones of the range, then filler(position) for missing positions.
template <class Range, class T = std::decay_t<decltype(*std::begin(std::declval<Range&>()))>>
QCoro::Generator<T> fill(const Range& range, qsizetype count, std::function<T(qsizetype)> filler) {
    qsizetype position = 0;
    for (const auto& element : range) {
        if (position == count) {
            co_return;
        }
        T item = element;
        co_yield item;
        ++position;
    }
    for (; position < count; ++position) {
        T item = filler(position);
        co_yield item;
    }
}

// The list in batches of 100 (delay tests of a whole group run 100 at a time).
template <class T>
QList<QList<T>> batch(const QList<T>& list) {
    QList<QList<T>> out;
    for (qsizetype from = 0; from < list.size(); from += 100) {
        out.append(list.mid(from, 100));
    }
    return out;
}

template <class T>
T safeLast(const QList<T>& list, const T& fallback) {
    return list.isEmpty() ? fallback : list.last();
}

// Removes the element when present, else adds it (multi-selection).
template <class Set, class T>
void addOrRemove(Set& set, const T& element) {
    if (set.contains(element)) {
        set.remove(element);
    } else {
        set.insert(element);
    }
}

// The cached value of the key, made and stored first when the key is absent or holds none.
template <class Map, class Key, class Make>
const auto& updateCacheValue(Map& map, const Key& key, Make make) {
    const auto found = map.find(key);
    bool missing = found == map.end();
    if constexpr (requires { found->has_value(); }) {
        missing = missing || !found->has_value();
    }
    if (missing) {
        map.insert(key, make());
    }
    return *map.find(key);
}

// The index i of an ascending list with list[i] <= x < list[i + 1] (the last index for x at or past
// the last element), or -1 when the list is empty or x lies before it.
int findInterval(const QList<double>& list, double x);

} // namespace nelmo
