#pragma once

// Insertion-ordered map and set. They keep the order in which entries came (JSON objects, YAML maps,
// user lists) but compare like sets: two maps are equal when they hold equal keys with equal values.
// A map whose order is itself a setting (the user's hosts, a DNS policy read top to bottom) is an
// OrderSensitiveMap: equal only with the same entries in the same order.

#include <QHash>
#include <QList>
#include <initializer_list>
#include <utility>

namespace nelmo {

enum class EntryOrder { ignoredByEquality, significant };

template <class K, class V, EntryOrder Order = EntryOrder::ignoredByEquality>
class OrderedMap {
public:
    using Entry = std::pair<K, V>;

    OrderedMap() = default;
    OrderedMap(std::initializer_list<Entry> entries) {
        for (const auto& entry : entries) {
            insert(entry.first, entry.second);
        }
    }

    // Replaces the value of an existing key in place, keeping its position; a new key goes last.
    void insert(const K& key, const V& value) {
        if (const auto found = m_index.constFind(key); found != m_index.cend()) {
            m_entries[*found].second = value;
            return;
        }
        m_index.insert(key, m_entries.size());
        m_entries.append({key, value});
    }

    void insert(const K& key, V&& value) {
        if (const auto found = m_index.constFind(key); found != m_index.cend()) {
            m_entries[*found].second = std::move(value);
            return;
        }
        m_index.insert(key, m_entries.size());
        m_entries.append({key, std::move(value)});
    }

    // The value of the key, to change in place (it keeps its position); a new key goes last with a
    // default value.
    V& operator[](const K& key) {
        auto found = m_index.constFind(key);
        if (found == m_index.cend()) {
            found = m_index.insert(key, m_entries.size());
            m_entries.append({key, V{}});
        }
        return m_entries[*found].second;
    }

    bool remove(const K& key) {
        const auto found = m_index.constFind(key);
        if (found == m_index.cend()) {
            return false;
        }
        m_entries.removeAt(*found);
        reindex();
        return true;
    }

    bool contains(const K& key) const { return m_index.contains(key); }
    const V* find(const K& key) const {
        const auto found = m_index.constFind(key);
        return found == m_index.cend() ? nullptr : &m_entries[*found].second;
    }
    // The value of the key to change in place, or null when absent. Not the const one cast: indexing the
    // list here detaches it from the copies that share it.
    V* find(const K& key) {
        const auto found = m_index.constFind(key);
        return found == m_index.cend() ? nullptr : &m_entries[*found].second;
    }
    // The key's position in entries(), or -1 when absent.
    qsizetype indexOf(const K& key) const { return m_index.value(key, -1); }
    V value(const K& key, const V& fallback = V{}) const {
        const V* found = find(key);
        return found ? *found : fallback;
    }

    qsizetype size() const { return m_entries.size(); }
    bool isEmpty() const { return m_entries.isEmpty(); }
    const QList<Entry>& entries() const { return m_entries; }
    QList<K> keys() const {
        QList<K> out;
        out.reserve(m_entries.size());
        for (const auto& entry : m_entries) {
            out.append(entry.first);
        }
        return out;
    }
    auto begin() const { return m_entries.cbegin(); }
    auto end() const { return m_entries.cend(); }

    friend bool operator==(const OrderedMap& a, const OrderedMap& b) {
        if constexpr (Order == EntryOrder::significant) {
            return a.m_entries == b.m_entries;
        }
        if (a.size() != b.size()) {
            return false;
        }
        for (const auto& [key, value] : a.m_entries) {
            const V* other = b.find(key);
            if (!other || !(*other == value)) {
                return false;
            }
        }
        return true;
    }

private:
    void reindex() {
        m_index.clear();
        for (qsizetype i = 0; i < m_entries.size(); ++i) {
            m_index.insert(m_entries[i].first, i);
        }
    }

    QList<Entry> m_entries;
    QHash<K, qsizetype> m_index;
};

template <class K, class V>
using OrderSensitiveMap = OrderedMap<K, V, EntryOrder::significant>;

template <class T>
class OrderedSet {
public:
    OrderedSet() = default;
    OrderedSet(std::initializer_list<T> values) {
        for (const auto& value : values) {
            insert(value);
        }
    }
    explicit OrderedSet(const QList<T>& values) {
        for (const auto& value : values) {
            insert(value);
        }
    }

    bool insert(const T& value) {
        if (contains(value)) {
            return false;
        }
        m_values.append(value);
        return true;
    }
    bool remove(const T& value) { return m_values.removeOne(value); }
    bool contains(const T& value) const { return m_values.contains(value); }
    qsizetype size() const { return m_values.size(); }
    bool isEmpty() const { return m_values.isEmpty(); }
    const QList<T>& values() const { return m_values; }
    auto begin() const { return m_values.cbegin(); }
    auto end() const { return m_values.cend(); }

    friend bool operator==(const OrderedSet& a, const OrderedSet& b) {
        if (a.size() != b.size()) {
            return false;
        }
        for (const auto& value : a.m_values) {
            if (!b.contains(value)) {
                return false;
            }
        }
        return true;
    }

private:
    QList<T> m_values;
};

} // namespace nelmo
