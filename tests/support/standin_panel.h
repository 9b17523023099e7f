#pragma once

// A stand-in panel started in-process on 127.0.0.1 (a free port) for the lifetime of the object, on the
// test's thread. Tests seed its store, set its fault knobs and read its journal; several run at once
// (bases A, B, C), each with its own port, store, knobs and journal.

#include "standin-panel/standin_panel.h"

#include <stdexcept>

namespace nelmo::test {

// The demo accounts of the stand-in panel (all with the password kDemoPassword): a paid plan, the free
// plan with its traffic used up, and no plan.
inline const QString kPaidAccount = QStringLiteral("demo@example.com");
inline const QString kUsedUpFreeAccount = QStringLiteral("free@example.com");
inline const QString kPlanlessAccount = QStringLiteral("noplan@example.com");
inline const QString kDemoPassword = QStringLiteral("password123");

// The demo dataset offering no newer version than the program's own: no update dialog comes over a
// window driven by a test.
inline standin_panel::PanelData demoPanelDataWithoutUpdate() {
    standin_panel::PanelData data = standin_panel::demoPanelData();
    data.appVersion.version = QStringLiteral(NELMO_VERSION);
    return data;
}

class StandinPanelFixture {
public:
    // The demo dataset unless given another (`{}` for an empty store).
    explicit StandinPanelFixture(standin_panel::PanelData data = standin_panel::demoPanelData(),
                                 standin_panel::PanelOptions options = {})
        : m_panel(std::move(data), std::move(options)) {
        m_panel.start();
    }

    standin_panel::StandinPanel& panel() { return m_panel; }
    standin_panel::PanelStore& store() { return m_panel.store(); }
    standin_panel::FaultBoard& faults() { return m_panel.faults(); }
    standin_panel::Journal& journal() { return m_panel.journal(); }

    QString origin() const { return m_panel.origin(); }
    QString base() const { return m_panel.base(); }
    QUrl url(const QString& path) const { return m_panel.url(path); }

    // Refusal: nothing listens on the port until restart().
    void stop() { m_panel.stop(); }
    void restart() { m_panel.start(); }

    // A live session token of the account, as its sign-in would give it.
    QString signIn(const QString& email) {
        const standin_panel::Account* account = store().findAccountByEmail(email);
        if (!account) {
            throw std::logic_error("no account " + email.toStdString() + " in the stand-in panel");
        }
        return store().issueSession(account->id);
    }

private:
    standin_panel::StandinPanel m_panel;
};

} // namespace nelmo::test
