#pragma once

// The stand-in core: connects to the application's socket, answers every action of the protocol with
// data derived from the configuration it was given, pushes log, delay, request and loaded events, and
// follows the test controls (record file, scenario, control socket).

#include "control_channel.h"
#include "loaded_config.h"
#include "mixed_proxy.h"
#include "models/core/core_event.h"
#include "models/core/update_params.h"
#include "recorder.h"
#include "scenario.h"

#include <QLocalSocket>
#include <QObject>
#include <QPointer>
#include <memory>

namespace nelmo::standin {

struct Options {
    QString socketPath;
    QString recordPath;
    QString controlPath;
    quint32 seed = 0;
};

class StandinCore : public QObject {
    Q_OBJECT
public:
    StandinCore(Options options, Scenario scenario, QObject* parent = nullptr);

    // Writes the start-up output and connects to the application (after the scenario's delay).
    void start();
    // A termination signal: noted in the record, then the link is closed.
    void stopBySignal(int signal);

private:
    void connectLink(int attemptsLeft);
    void attach(QLocalSocket* socket);
    void readLines(QLocalSocket* socket);
    void handleLine(const QByteArray& line);
    void handleAction(ActionMethod method, const json::value& data, const json::value& id);
    json::value answer(ActionMethod method, const json::value& data, ResultType& code);
    json::value perform(ActionMethod method, const json::value& data, ResultType& code);

    void send(const json::value& line);
    void write(const QByteArray& line);
    void push(CoreEventType type, const json::value& data);
    void pushLog(const QString& level, const QString& payload);
    QString control(const json::object& command);
    void burst(const json::object& spec);

    json::value validateConfig(const json::value& data) const;
    json::value getConfig(const json::value& data, ResultType& code) const;
    json::value updateConfig(const json::value& data);
    json::value setupConfig(const json::value& data);
    json::value changeProxy(const json::value& data);
    json::value testDelay(const json::value& data);
    json::value traffic();
    json::value totalTraffic() const;
    json::value updateGeoData(const json::value& data) const;
    json::value deleteFile(const json::value& data) const;
    bool startListener();
    quint16 listenerPort() const;
    QString mode() const;
    [[noreturn]] void crash();

    Options m_options;
    Scenario m_scenario;
    Recorder m_recorder;
    std::unique_ptr<ControlChannel> m_control;
    QPointer<QLocalSocket> m_link;
    bool m_stayAlive = false;
    QByteArray m_buffer;

    QString m_homeDir;
    bool m_isInit = false;
    LoadedConfig m_config;
    std::optional<UpdateParams> m_updateParams;
    QString m_testUrl;
    bool m_logging = false;
    MixedProxy m_proxy;

    int m_trafficStep = 0;
    qint64 m_lastUp = 0;
    qint64 m_lastDown = 0;
    qint64 m_resetUp = 0;
    qint64 m_resetDown = 0;
    double m_scriptedUp = 0;
    double m_scriptedDown = 0;
};

} // namespace nelmo::standin
