/*
 * Carries a change from a node to its watchers. changed() raises the version, marks the derived
 * nodes downstream stale, queues the listeners and drains the queue, which is one for the whole
 * process. A Subscription owns its Listener, while nodes and queue hold bare pointers to it, so
 * both must let go before it is freed.
 */
#include "state/provider_node.h"

#include "state/derived_node.h"

#include <algorithm>
#include <deque>

namespace nelmo {

namespace {

// Listeners waiting to be told of a change, drained by the outermost change. A change made by a
// listener only adds to the queue, so listeners run one after another, never nested.
struct PendingListeners {
    std::deque<detail::Listener*> queue;
    bool draining = false;
};

PendingListeners& pending() {
    static PendingListeners instance;
    return instance;
}

void forget(detail::Listener* listener) {
    auto& queue = pending().queue;
    if (listener->queued) {
        queue.erase(std::remove(queue.begin(), queue.end(), listener), queue.end());
        listener->queued = false;
    }
}

void drain() {
    auto& state = pending();
    // A change made inside a listener ends here; the loop already running delivers what it queued.
    if (state.draining) {
        return;
    }
    state.draining = true;
    // Clears the flag even when a listener throws; left set, it would stop every later delivery.
    struct Reset {
        ~Reset() { pending().draining = false; }
    } reset;
    while (!state.queue.empty()) {
        detail::Listener* listener = state.queue.front();
        state.queue.pop_front();
        // Cleared before the call, so the listener can be queued again by a change it makes
        // itself.
        listener->queued = false;
        ProviderNode* node = listener->node;
        if (!node) {
            continue;
        }
        node->refresh();
        if (node->version() != listener->seenVersion) {
            // Stored before the call for the same reason. If the node went from version 4 to 7
            // while the listener waited, it is called once.
            listener->seenVersion = node->version();
            listener->onChange();
        }
    }
}

} // namespace

Subscription::Subscription(std::unique_ptr<detail::Listener> listener)
    : m_listener(std::move(listener)) {}

Subscription::Subscription(Subscription&& other) noexcept
    : m_listener(std::move(other.m_listener)) {}

Subscription& Subscription::operator=(Subscription&& other) noexcept {
    if (this != &other) {
        // The incoming listener is already attached at this point, so replacing a subscription to
        // the same auto-dispose node does not drop its value in between.
        reset();
        m_listener = std::move(other.m_listener);
    }
    return *this;
}

Subscription::~Subscription() {
    reset();
}

void Subscription::reset() {
    if (!m_listener) {
        return;
    }
    // Taken out first: the listener's closure may own what the node's disposal touches.
    std::unique_ptr<detail::Listener> listener = std::move(m_listener);
    forget(listener.get());
    // The node is null when it was destroyed before its subscription.
    if (listener->node) {
        listener->node->removeListener(listener.get());
    }
}

ProviderNode::ProviderNode(QString name, Lifetime lifetime)
    : m_name(std::move(name))
    , m_lifetime(lifetime) {}

ProviderNode::~ProviderNode() {
    for (detail::Listener* listener : m_listeners) {
        forget(listener);
        listener->node = nullptr;
    }
    for (DerivedNode* dependent : m_dependents) {
        if (dependent) {
            dependent->forgetInput(this);
        }
    }
}

Subscription ProviderNode::subscribe(std::function<void()> onChange, bool fireImmediately) {
    // Must come before the version is read below, or bringing the value up to date could look like
    // a change.
    refresh();
    auto listener = std::make_unique<detail::Listener>();
    listener->node = this;
    listener->onChange = std::move(onChange);
    listener->seenVersion = m_version;
    detail::Listener* attached = listener.get();
    m_listeners.push_back(attached);
    Subscription subscription(std::move(listener));
    if (fireImmediately) {
        attached->onChange();
    }
    return subscription;
}

void ProviderNode::changed() {
    // The version moves first because drain() compares it. Marking is finished before any listener
    // runs, so a listener that reads another derived value finds it marked stale.
    ++m_version;
    markDependentsStale();
    queueListeners();
    drain();
}

void ProviderNode::markDependentsStale() {
    for (DerivedNode* dependent : m_dependents) {
        // A node already stale was marked and its listeners queued earlier, so the walk stops
        // there. In a diamond the bottom node is reached twice but handled once.
        if (dependent && !dependent->m_stale) {
            dependent->m_stale = true;
            dependent->markDependentsStale();
            dependent->queueListeners();
        }
    }
}

void ProviderNode::queueListeners() {
    for (detail::Listener* listener : m_listeners) {
        if (!listener->queued) {
            listener->queued = true;
            pending().queue.push_back(listener);
        }
    }
}

void ProviderNode::addDependent(DerivedNode* dependent) {
    // The slot number is the index the pointer is about to get; a reader already present is not
    // added again.
    if (m_dependentSlots.try_emplace(dependent, m_dependents.size()).second) {
        m_dependents.push_back(dependent);
    }
}

void ProviderNode::removeDependent(DerivedNode* dependent) {
    if (const auto slot = m_dependentSlots.find(dependent); slot != m_dependentSlots.end()) {
        m_dependents[slot->second] = nullptr;
        m_dependentSlots.erase(slot);
        closeDependentGaps();
    }
    disposeIfUnwatched();
}

void ProviderNode::closeDependentGaps() {
    // With two readers left, four slots are kept and five are compacted. Compaction shifts
    // positions, so every slot number is written anew.
    if (m_dependents.size() <= 2 * m_dependentSlots.size()) {
        return;
    }
    std::erase(m_dependents, nullptr);
    for (std::size_t slot = 0; slot < m_dependents.size(); ++slot) {
        m_dependentSlots[m_dependents[slot]] = slot;
    }
}

void ProviderNode::removeListener(detail::Listener* listener) {
    m_listeners.erase(std::remove(m_listeners.begin(), m_listeners.end(), listener), m_listeners.end());
    listener->node = nullptr;
    disposeIfUnwatched();
}

void ProviderNode::disposeIfUnwatched() {
    if (m_lifetime == Lifetime::autoDispose && watcherCount() == 0) {
        dispose();
    }
}

} // namespace nelmo
