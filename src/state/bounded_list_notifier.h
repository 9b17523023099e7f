#pragma once

// A notifier over a bounded list (requests, logs, traffic samples). Adding makes a new list object over
// the same items, so an event costs no copy of the list while watchers still hear of the change.

#include "common/fixed_list.h"
#include "state/notifier.h"

namespace nelmo {

template <class T>
class BoundedListNotifier : public Notifier<FixedList<T>, IdentityChange> {
public:
    BoundedListNotifier(QString name, qsizetype capacity)
        : Notifier<FixedList<T>, IdentityChange>(std::move(name),
                                                 [capacity] { return FixedList<T>(capacity); }) {}

protected:
    void append(const T& item) {
        FixedList<T> next = this->value().copyWith();
        next.add(item);
        this->set(std::move(next));
    }
    void appendAll(const QList<T>& items) {
        FixedList<T> next = this->value().copyWith();
        for (const T& item : items) {
            next.add(item);
        }
        this->set(std::move(next));
    }
    // Adds to the current list object without telling anyone; watchers see it with the next change.
    void appendInPlace(const T& item) {
        FixedList<T> same = this->value();
        same.add(item);
    }
    void clearItems() {
        FixedList<T> next = this->value().copyWith();
        next.clear();
        this->set(std::move(next));
    }
};

} // namespace nelmo
