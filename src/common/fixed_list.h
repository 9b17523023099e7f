#pragma once

// A list that keeps only its last `maximum` items (0: no bound). The item storage is shared, not
// copied: copies and copyWith() see the same items, so that the in-app log and request lists can grow
// in place while their holders make a new object only to signal a change.

#include "common/value_codec.h"

#include <QList>
#include <deque>
#include <memory>
#include <stdexcept>

namespace nelmo {

// Removes the first items of a sequence until at most `maximum` remain; 0 keeps everything.
template <class Sequence>
void truncate(Sequence& items, qsizetype maximum) {
    if (maximum == 0 || qsizetype(items.size()) <= maximum) {
        return;
    }
    items.erase(items.begin(), items.begin() + (qsizetype(items.size()) - maximum));
}

template <class T>
class FixedList {
public:
    using Storage = std::deque<T>;

    explicit FixedList(qsizetype maximum, std::shared_ptr<Storage> items = nullptr)
        : m_maximum(maximum)
        , m_items(items ? std::move(items) : std::make_shared<Storage>()) {
        truncate(*m_items, m_maximum);
    }

    // Appends, then drops the oldest item when the bound is passed: no copy of the items.
    void add(const T& item) {
        m_items->push_back(item);
        if (m_maximum != 0 && qsizetype(m_items->size()) > m_maximum) {
            m_items->pop_front();
        }
    }

    // Counted from the oldest; an index outside the list throws std::out_of_range.
    const T& operator[](qsizetype index) const { return m_items->at(std::size_t(index)); }

    FixedList copyWith() const { return FixedList(*this); }
    void clear() { m_items->clear(); }

    // A snapshot of the items, oldest first.
    QList<T> list() const { return QList<T>(m_items->begin(), m_items->end()); }

    qsizetype maximum() const { return m_maximum; }
    qsizetype size() const { return qsizetype(m_items->size()); }
    bool isEmpty() const { return m_items->empty(); }
    auto begin() const { return m_items->cbegin(); }
    auto end() const { return m_items->cend(); }
    const std::shared_ptr<Storage>& storage() const { return m_items; }

    // Two values are the same list when they share their storage.
    friend bool operator==(const FixedList& a, const FixedList& b) {
        return a.m_items == b.m_items && a.m_maximum == b.m_maximum;
    }

private:
    qsizetype m_maximum;
    std::shared_ptr<Storage> m_items;
};

template <class T>
struct Codec<FixedList<T>> {
    static void writeText(QString& out, const FixedList<T>& value) {
        detail::writeSequenceText(out, value, u'[', u']');
    }
    static std::size_t hash(const FixedList<T>& value) {
        return std::hash<const void*>{}(value.storage().get()) ^ std::size_t(value.maximum());
    }
};

} // namespace nelmo
