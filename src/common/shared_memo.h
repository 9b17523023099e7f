#pragma once

// Values made once and then shared between threads (layouts measure on the interface thread, painted
// items draw on the render thread). Made outside the lock: two threads may make the same value at once,
// which costs a second making but never a wait on another's. Bounded: when full, it starts afresh.

#include <QHash>
#include <QMutex>
#include <optional>

namespace nelmo {

template <class Key, class Value>
class SharedMemo {
public:
    explicit SharedMemo(qsizetype maxEntries)
        : m_maxEntries(maxEntries) {}

    template <class Make>
    Value valueOf(const Key& key, Make make) {
        {
            const QMutexLocker locked(&m_lock);
            if (const auto found = m_values.constFind(key); found != m_values.cend()) {
                return *found;
            }
        }
        Value made = make();
        insert(key, made);
        return made;
    }

    // The value made for `key`, if one was.
    std::optional<Value> find(const Key& key) {
        const QMutexLocker locked(&m_lock);
        if (const auto found = m_values.constFind(key); found != m_values.cend()) {
            return *found;
        }
        return std::nullopt;
    }
    void insert(const Key& key, Value value) {
        const QMutexLocker locked(&m_lock);
        if (m_values.size() >= m_maxEntries) {
            m_values.clear();
        }
        m_values.insert(key, std::move(value));
    }

private:
    const qsizetype m_maxEntries;
    QMutex m_lock;
    QHash<Key, Value> m_values;
};

} // namespace nelmo
