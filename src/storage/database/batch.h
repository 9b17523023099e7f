#pragma once

// Statements collected on the main thread and run by the database worker in the order added, inside
// one transaction: all take effect or none, and watchers hear of the changed tables once.

#include <QList>
#include <functional>

namespace nelmo {

class Connection;

class Batch {
public:
    using Step = std::function<void(Connection&)>;

    void add(Step step) { m_steps.append(std::move(step)); }
    bool isEmpty() const { return m_steps.isEmpty(); }

    void run(Connection& connection) const {
        for (const Step& step : m_steps) {
            step(connection);
        }
    }

private:
    QList<Step> m_steps;
};

} // namespace nelmo
