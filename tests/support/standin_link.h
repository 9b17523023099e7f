#pragma once

// The application controller over a real link to the stand-in core, as controller tests build it: the
// event outlet, the core service on a private socket, the facade and the controller. The core itself
// starts with the controller's first connect; it inherits the test's environment (record file,
// scenario).

#include "controller/app_controller.h"
#include "core/controller/core_controller.h"
#include "core/event/core_event_manager.h"
#include "core/service/core_service.h"
#include "core/service/unix_socket_path.h"
#include "support/wait.h"

#include <memory>
#include <vector>

namespace nelmo::test {

class StandinLink {
public:
    StandinLink() = default;
    // Everything kept goes in the order it was kept.
    ~StandinLink() {
        retire();
        for (std::shared_ptr<void>& object : m_retired) {
            object.reset();
        }
    }
    StandinLink(const StandinLink&) = delete;
    StandinLink& operator=(const StandinLink&) = delete;

    // A fresh link; the previous one is retired first.
    void create() {
        retire();
        m_events = std::make_unique<CoreEventManager>();
        CoreServiceOptions options;
        options.socketPath = makeUnixSocketPath();
        options.events = m_events.get();
        m_service = std::make_unique<CoreService>(options);
        m_core = std::make_unique<CoreController>(*m_service);
        m_controller = std::make_unique<AppController>(*m_core);
    }

    // Stops the core and ends the link. In the application these objects live for the whole run: work
    // a test leaves under way (a refresh waiting for its worker or for a restart) may still resume, so
    // they are kept until the link object itself goes.
    void retire() {
        if (!m_service) {
            return;
        }
        await(m_service->destroy());
        m_retired.emplace_back(std::move(m_controller));
        m_retired.emplace_back(std::move(m_core));
        m_retired.emplace_back(std::move(m_service));
        m_retired.emplace_back(std::move(m_events));
    }

    // Keeps an object of the test that the link's work may still reach until the link goes; objects that
    // use the link are kept before it is retired, so that they go first.
    void keepUntilEnd(std::shared_ptr<void> object) { m_retired.emplace_back(std::move(object)); }

    bool isCreated() const { return bool(m_controller); }
    CoreEventManager& events() { return *m_events; }
    CoreService& service() { return *m_service; }
    CoreController& core() { return *m_core; }
    AppController& controller() { return *m_controller; }

private:
    std::unique_ptr<CoreEventManager> m_events;
    std::unique_ptr<CoreService> m_service;
    std::unique_ptr<CoreController> m_core;
    std::unique_ptr<AppController> m_controller;
    std::vector<std::shared_ptr<void>> m_retired;
};

} // namespace nelmo::test
