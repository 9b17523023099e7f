#pragma once

// An asynchronous list fed by a watched query: loading until the first delivery, then each delivered
// list; `items()` reads the list (empty while there is none) and `setItems()` sets a list at once,
// which the next delivery of the query replaces.
//
// A list set at once is usually stored by a write that follows it (`whileWriting`). The query may have
// been read before that write reached the database, so its deliveries are held back until the write is
// over: shown, they would take the change away for a moment (a new row vanishing and coming back), and
// a change made on top of the list shown then would store the list without it. A held-back delivery is
// read again, quietly, once the last write is over.

#include "state/async_notifier.h"
#include "storage/database/query.h"

#include <QList>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <utility>

namespace nelmo {

// Watchers hear only of a change of the list inside the value: a change between loading and error
// that keeps the list, or a delivery equal to what was set, reaches nobody.
struct AsyncDataChange {
    template <class T>
    static bool changed(const AsyncValue<T>& previous, const AsyncValue<T>& next) {
        return !(previous.data == next.data);
    }
};

template <class T, class Change = AsyncDataChange>
class AsyncListNotifier : public AsyncNotifier<QList<T>, Change> {
public:
    using Base = AsyncNotifier<QList<T>, Change>;
    // Each row of the query becomes an item.
    template <class Row>
    using RowToItem = std::function<T(const Row&)>;

    template <class Row>
    AsyncListNotifier(QString name, std::function<Query<Row>()> query, RowToItem<Row> toItem = {})
        : Base(std::move(name),
               [query, toItem](Base& target) -> std::shared_ptr<void> {
                   auto& self = static_cast<AsyncListNotifier&>(target);
                   return query().watch(
                       [&self, toItem](const QList<Row>& rows) { self.deliver(convert<Row>(rows, toItem)); },
                       [&self](std::exception_ptr error) { self.setError(error); });
               })
        , m_read([query, toItem] { return readOnce<Row>(query(), toItem); }) {}

    QList<T> items() {
        const auto& current = this->value();
        return current.data ? *current.data : QList<T>();
    }
    void setItems(QList<T> items) { this->setData(std::move(items)); }

    // Runs a write that stores the list just set, holding the query's deliveries back until it is over.
    template <class W>
    QCoro::Task<void> whileWriting(QCoro::Task<W> write) {
        ++m_writes;
        return awaitWrite(std::move(write), this->aliveToken());
    }

    // Reads the stored rows once and shows them: what a failed write falls back to.
    void reload() { this->follow(m_read()); }
    // Reloads while this notifier still exists; for completions that may come after it.
    std::function<void()> reloader() {
        return [alive = this->aliveToken()] {
            if (const auto self = alive.lock()) {
                static_cast<AsyncListNotifier*>(*self)->reload();
            }
        };
    }

protected:
    void dispose() override {
        m_heldBack = false;
        ++m_disposals;
        Base::dispose();
    }

private:
    void deliver(QList<T> items) {
        if (m_writes > 0) {
            m_heldBack = true;
            return;
        }
        this->setData(std::move(items));
    }

    template <class W>
    static QCoro::Task<void> awaitWrite(QCoro::Task<W> write, std::weak_ptr<Base*> alive) {
        std::exception_ptr error;
        try {
            co_await write;
        } catch (...) {
            error = std::current_exception();
        }
        if (const auto self = alive.lock()) {
            static_cast<AsyncListNotifier*>(*self)->writeEnded();
        }
        if (error) {
            std::rethrow_exception(error);
        }
    }

    void writeEnded() {
        if (--m_writes == 0 && std::exchange(m_heldBack, false)) {
            readAgain(m_read(), this->aliveToken(), m_disposals);
        }
    }

    // Not `reload()`: its loading state would hand the stale list to watchers that take the last data.
    // A failed read leaves the list as shown; the watch's next run reports the error.
    static QCoro::Task<void> readAgain(QCoro::Task<QList<T>> read, std::weak_ptr<Base*> alive,
                                       std::uint64_t disposals) {
        std::optional<QList<T>> items;
        try {
            items = co_await read;
        } catch (...) {
        }
        const auto self = alive.lock();
        if (items && self) {
            auto* notifier = static_cast<AsyncListNotifier*>(*self);
            if (notifier->m_disposals == disposals) {
                notifier->deliver(std::move(*items));
            }
        }
    }

    template <class Row>
    static QCoro::Task<QList<T>> readOnce(Query<Row> query, RowToItem<Row> toItem) {
        auto read = query.get();
        const QList<Row> rows = co_await read;
        co_return convert<Row>(rows, toItem);
    }

    template <class Row>
    static QList<T> convert(const QList<Row>& rows, const RowToItem<Row>& toItem) {
        if constexpr (std::is_same_v<Row, T>) {
            if (!toItem) {
                return rows;
            }
        }
        QList<T> items;
        items.reserve(rows.size());
        for (const Row& row : rows) {
            items.append(toItem(row));
        }
        return items;
    }

    std::function<QCoro::Task<QList<T>>()> m_read;
    int m_writes = 0;
    bool m_heldBack = false;
    std::uint64_t m_disposals = 0;
};

} // namespace nelmo
