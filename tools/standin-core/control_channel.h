#pragma once

// The control socket of a run (NELMO_STANDIN_CONTROL): tests connect to it and send one JSON command
// per line while the core runs; each command is answered with {"ok":true} or {"error":"..."}.

#include "common/json.h"

#include <QLocalServer>
#include <QObject>
#include <functional>

namespace nelmo::standin {

class ControlChannel : public QObject {
    Q_OBJECT
public:
    // The handler gives the empty text when the command was carried out, else the error.
    using Handler = std::function<QString(const json::object&)>;

    ControlChannel(const QString& path, Handler handler, QObject* parent = nullptr);

private:
    void serve(QLocalSocket* socket);

    QLocalServer m_server;
    Handler m_handler;
};

} // namespace nelmo::standin
