#pragma once

// The untyped heart of the state container. Every provider (a notifier, a derived value, an
// asynchronous value, a family member) is a node with a version that grows on each real change of its
// value. A change marks the derived nodes that read it as possibly stale and queues the listeners
// downstream; the queue is then drained: each listener first brings its node up to date (a derived
// node recomputes only when an input it read has really changed) and is called only when the node's
// version moved. So a diamond of derived values recomputes each value once per change, never with a
// half-updated input, and a listener never hears of a change that left its value equal.
//
// Everything runs on the main thread; nothing here locks.

#include <QString>
#include <cstdint>
#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

namespace nelmo {

class DerivedNode;
class ProviderNode;

enum class Lifetime {
    // The value lives until the container goes.
    keepAlive,
    // The value is dropped when the last watcher (listener or derived reader) goes; the next use
    // starts again from the first value.
    autoDispose,
};

namespace detail {

struct Listener {
    ProviderNode* node = nullptr;
    std::function<void()> onChange;
    std::uint64_t seenVersion = 0;
    bool queued = false;
};

} // namespace detail

// Keeps a listener attached; destroying (or resetting) it detaches the listener. Move-only.
class Subscription {
public:
    Subscription() = default;
    explicit Subscription(std::unique_ptr<detail::Listener> listener);
    Subscription(Subscription&&) noexcept;
    Subscription& operator=(Subscription&&) noexcept;
    ~Subscription();

    void reset();
    explicit operator bool() const { return bool(m_listener); }

private:
    std::unique_ptr<detail::Listener> m_listener;
};

class ProviderNode {
public:
    ProviderNode(QString name, Lifetime lifetime);
    virtual ~ProviderNode();
    ProviderNode(const ProviderNode&) = delete;
    ProviderNode& operator=(const ProviderNode&) = delete;

    // The provider's name, "isUpdatingProvider(7)" for a family member.
    const QString& name() const { return m_name; }
    Lifetime lifetime() const { return m_lifetime; }
    // Grows by one on every change that watchers hear of.
    std::uint64_t version() const { return m_version; }
    // Listeners plus derived values that read this node.
    qsizetype watcherCount() const { return qsizetype(m_listeners.size() + m_dependentSlots.size()); }

    // Brings the value up to date (a derived value recomputes when an input changed; an unbuilt
    // value is built). Called before every read.
    virtual void refresh() = 0;

    // Calls `onChange` after each change of the value; `fireImmediately` calls it once now too.
    Subscription subscribe(std::function<void()> onChange, bool fireImmediately = false);

protected:
    // Tells the container that the value has really changed (the caller applied its change test).
    void changed();
    // The version moves without waking anyone: used by derived values, whose readers were already
    // marked stale when an input changed.
    void bumpVersion() { ++m_version; }
    // Drops the value of an auto-dispose node; the next read builds it again.
    virtual void dispose() = 0;

private:
    friend class DerivedNode;
    friend class Subscription;

    void addDependent(DerivedNode* dependent);
    void removeDependent(DerivedNode* dependent);
    void removeListener(detail::Listener* listener);
    void disposeIfUnwatched();
    void closeDependentGaps();
    void markDependentsStale();
    void queueListeners();

    QString m_name;
    Lifetime m_lifetime;
    std::uint64_t m_version = 0;
    std::vector<detail::Listener*> m_listeners;
    // The derived values that read this node, in the order they first read it. A node read by thousands
    // (the groups, read by every card's delay) is joined and left at every recomputation of a reader:
    // each reader has its slot keyed, a reader that leaves empties its slot (null), and the gaps are
    // closed once they outnumber the readers.
    std::vector<DerivedNode*> m_dependents;
    std::unordered_map<DerivedNode*, std::size_t> m_dependentSlots;
};

} // namespace nelmo
