#pragma once

// A notifier whose value is an AsyncValue. Its value comes from a source started on first use (a
// stream such as a watched query, which keeps delivering while the notifier lives) and from tasks it
// follows; a task's result that arrives after a newer task began, or after the notifier was disposed,
// is ignored. An auto-dispose notifier stops its source when its last watcher goes and starts loading
// afresh at the next use.

#include "state/async_value.h"
#include "state/change_test.h"
#include "state/provider.h"
#include "state/provider_node.h"

#include <QCoroTask>
#include <functional>
#include <memory>

namespace nelmo {

template <class T, class Change = ValueChange>
class AsyncNotifier : public ProviderNode, public Provider<AsyncValue<T>> {
public:
    // Starts delivering into the notifier; the returned handle stops the source when destroyed.
    using Source = std::function<std::shared_ptr<void>(AsyncNotifier& target)>;

    AsyncNotifier(QString name, Source source, Lifetime lifetime = Lifetime::autoDispose)
        : ProviderNode(std::move(name), lifetime)
        , m_source(std::move(source)) {}

    ~AsyncNotifier() override { ++m_generation; }

    ProviderNode& node() override { return *this; }
    const AsyncValue<T>& current() const override { return m_state; }
    using Provider<AsyncValue<T>>::value;

    void refresh() override {
        if (!m_started) {
            m_started = true;
            m_state = AsyncValue<T>::loading();
            if (m_source) {
                m_handle = m_source(*this);
            }
        }
    }

    void setState(AsyncValue<T> next) {
        refresh();
        if (Change::changed(m_state, next)) {
            m_state = std::move(next);
            changed();
        }
    }
    void setData(T data) { setState(AsyncValue<T>::withData(std::move(data))); }
    void setError(std::exception_ptr error) { setState(AsyncValue<T>::failed(std::move(error), lastData())); }
    void setLoading() { setState(AsyncValue<T>::loading(lastData())); }

    // Loading (keeping the last data) until the task ends, then its data or its error, unless a newer
    // task or a disposal came first.
    void follow(QCoro::Task<T> task) {
        refresh();
        const auto generation = ++m_generation;
        setLoading();
        deliver(std::move(task), generation, m_alive);
    }

protected:
    // Expires when this notifier goes: completions that may come later check it first.
    std::weak_ptr<AsyncNotifier*> aliveToken() const { return m_alive; }

    void dispose() override {
        ++m_generation;
        m_handle.reset();
        m_started = false;
        m_state = AsyncValue<T>::loading();
    }

private:
    std::optional<T> lastData() {
        refresh();
        return m_state.data;
    }

    static QCoro::Task<void> deliver(QCoro::Task<T> task, std::uint64_t generation,
                                     std::weak_ptr<AsyncNotifier*> alive) {
        std::optional<T> result;
        std::exception_ptr error;
        try {
            result = co_await task;
        } catch (...) {
            error = std::current_exception();
        }
        const auto self = alive.lock();
        if (!self || (*self)->m_generation != generation) {
            co_return;
        }
        if (result) {
            (*self)->setData(std::move(*result));
        } else {
            (*self)->setError(error);
        }
    }

    Source m_source;
    std::shared_ptr<void> m_handle;
    bool m_started = false;
    AsyncValue<T> m_state;
    std::uint64_t m_generation = 0;
    std::shared_ptr<AsyncNotifier*> m_alive = std::make_shared<AsyncNotifier*>(this);
};

} // namespace nelmo
