#pragma once

#include "common/deadline_queue.h"
#include "core/interface/core_handler_interface.h"
#include "core/service/core_connection.h"
#include "core/service/core_process.h"
#include "core/service/one_shot.h"
#include "models/core/action.h"
#include "models/core/action_result.h"

#include <QLocalServer>
#include <QPointer>
#include <chrono>
#include <memory>
#include <unordered_map>

namespace nelmo {

class CoreEventManager;

// The bounds of the core link. Tests shorten them; the application keeps the defaults.
struct CoreServiceTimings {
    // A request without its own time-out waits this long for its reply.
    std::chrono::milliseconds requestTimeout{180'000};
    // A request's table entry outlives its time-out by this much.
    std::chrono::milliseconds cleanupDelay{300};
    // How long a launched core may take to connect back.
    std::chrono::milliseconds connectBackLimit{15'000};
    // How long a stopped core may take to end after SIGTERM before it gets SIGKILL.
    std::chrono::milliseconds stopGrace{3'000};
};

struct CoreServiceOptions {
    // The socket file; empty means the process-wide path in a private folder.
    QString socketPath;
    // The core program; empty means "NelmoCore" beside the running executable.
    QString corePath;
    CoreServiceTimings timings;
    // The longest line the core may send; tests lower it.
    qsizetype maxLineBytes = kMaxCoreLineBytes;
    // Where pushed events go; none means the process-wide outlet.
    CoreEventManager* events = nullptr;
};

// The one owner of the link with the core program: the server socket the core connects back to, the
// core process, the one live connection and the requests that wait for their replies.
class CoreService : public QObject, public CoreHandlerInterface {
    Q_OBJECT
public:
    // Starts binding the server socket at once; `preload` reports whether that worked.
    explicit CoreService(CoreServiceOptions options = {}, QObject* parent = nullptr);
    ~CoreService() override;

    QCoro::Task<std::optional<ActionResult>>
    invoke(ActionMethod method, json::value data = nullptr,
           std::optional<std::chrono::milliseconds> timeout = {}) override;
    QCoro::Task<QString> preload() override;
    QCoro::Task<bool> shutdown(bool wait) override;
    QCoro::Task<bool> destroy() override;
    bool isCompleted() const override;
    QCoro::Task<bool> waitConnected(std::chrono::milliseconds limit) override;

    // Launches the core (stopping a stored one first) and waits until it has connected back. Throws
    // CoreLinkError when the socket is not bound or the program cannot be started, and
    // CoreConnectBackError when it ends before it connects back or does not connect back in time (the
    // program is then stopped).
    QCoro::Task<void> start();
    // Delivers one reply to its waiting request, whose entry goes at once, or one pushed event (empty
    // id) to the event outlet.
    void handleResult(ActionResult result);

    QString socketPath() const { return m_socketPath; }
    // The process id of the running core, 0 when there is none.
    qint64 coreProcessId() const;
    qsizetype pendingRequestCount() const { return m_pending.size(); }

private:
    // A request waiting for its reply. The entry goes when the request is answered, or shortly after
    // its time-out when no answer came.
    struct PendingRequest {
        ActionMethod method;
        OneShot<std::optional<ActionResult>> reply;
        ScheduledCall cleanup;
    };

    void bind();
    void deleteSocketFile();
    void attachSocket(QLocalSocket* socket);
    QPointer<CoreConnection> dropConnection();
    void handleLine(ReadLine line);
    void failUnreadableReply(const UnreadableLine& line);
    void connectionMisbehaved(CoreConnection* connection, const QString& reason);
    void connectionEnded(CoreConnection* connection);
    // Answers every waiting request with none.
    void clearPending();
    // Answers every waiting request with an error reply saying why.
    void failPending(const QString& reason);
    QCoro::Task<void> sendMessage(QByteArray line, std::chrono::milliseconds limit);
    CoreEventManager& events() const;

    CoreServiceOptions m_options;
    QString m_socketPath;
    QString m_bindError;
    QLocalServer m_server;
    OneShot<bool> m_serverReady;
    OneShot<QPointer<CoreConnection>> m_socketReady;
    std::unordered_map<QString, PendingRequest> m_pending;
    QPointer<CoreProcess> m_coreProcess;
};

} // namespace nelmo
