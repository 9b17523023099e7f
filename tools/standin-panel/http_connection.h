#pragma once

#include "fault.h"
#include "http_message.h"
#include "journal.h"

#include <QObject>
#include <QTimer>
#include <functional>
#include <memory>
#include <optional>

class QTcpSocket;

namespace nelmo::standin_panel {

// What the server makes of one request: the answer, how it leaves, and the journal entry to mark when
// the client gives up first.
struct Exchange {
    HttpAnswer answer;
    Delivery delivery = Delivery::whole;
    std::chrono::milliseconds delay{0};
    std::shared_ptr<AnswerGate> heldUntil;
    std::chrono::milliseconds dribbleInterval{0};
    std::shared_ptr<JournalEntry> entry;
};

using Responder = std::function<Exchange(const HttpRequest&)>;

// One client connection: its requests are answered one after the other (keep-alive), each delivered as
// its exchange says.
class HttpConnection : public QObject {
    Q_OBJECT
public:
    HttpConnection(QTcpSocket* socket, Responder respond, QObject* parent);
    ~HttpConnection() override;

    // The server goes away: the connection ends at once, which is not the client's abort.
    void drop();

Q_SIGNALS:
    void finished();

private:
    void read();
    void answerNext();
    void waitDelay();
    void deliver();
    void dribbleOneByte();
    void completeAnswer();
    void serverCloses(Delivery delivery);
    void socketGone();

    QTcpSocket* m_socket;
    Responder m_respond;
    RequestParser m_parser;
    std::optional<Exchange> m_pending;
    bool m_keepAlive = true;
    bool m_closedByServer = false;
    qsizetype m_dribbled = 0;
    QTimer m_delay;
    QTimer m_dribble;
};

} // namespace nelmo::standin_panel
