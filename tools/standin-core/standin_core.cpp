/*
 * Plays the core's side of a line-based JSON link over a local socket. Input is cut into lines,
 * parsed and handed to handleAction, which applies any scripted override, gets the answer from
 * perform and writes a reply line with the request's id. Events travel over the same link as
 * "message" lines. The members hold the state shared between requests: the loaded configuration,
 * the last update settings, the traffic baselines and the current link. Set-up is refused until an
 * initClash request has succeeded.
 */
#include "standin_core.h"

#include "models/core/action_result.h"
#include "models/core/core_params.h"
#include "models/core/update_params.h"
#include "yaml_json.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QThread>
#include <QTimer>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <sys/resource.h>
#include <unistd.h>

namespace nelmo::standin {

namespace {

// The socket may not be listening yet when this program starts: 50 tries with 100 ms between them
// allow it about five seconds.
constexpr int kConnectAttempts = 50;
constexpr int kConnectRetryMs = 100;
constexpr quint16 kDefaultMixedPort = 7890;
constexpr int kLinkClosedGraceMs = 500;

// Many replies carry JSON inside a JSON string, so the data is serialised here once and then again
// as part of the reply line. Such a reply reaches the client as text that it must parse a second
// time.
json::value jsonText(const json::value& value) {
    return json::string(json::serialize(value));
}

// A reply line written around its data's text, with the fields in the order the core writes them.
QByteArray replyLine(ActionMethod method, std::string_view data, const json::value& id, ResultType code) {
    // The data must already be serialised JSON, because it is pasted in as it stands. This spares
    // parsing or copying a large proxies report into a JSON value first.
    const std::string head =
        R"({"method":)" + json::serialize(toJsonString(toStored(method))) + R"(,"data":)";
    const std::string tail =
        R"(,"id":)" + json::serialize(id) + R"(,"code":)" + json::serialize(toJson(code)) + "}\n";
    QByteArray line;
    line.reserve(qsizetype(head.size() + data.size() + tail.size()));
    line.append(head.data(), qsizetype(head.size()));
    line.append(data.data(), qsizetype(data.size()));
    line.append(tail.data(), qsizetype(tail.size()));
    return line;
}

// Anything but a string, a missing value included, reads as the empty text.
QString textOf(const json::value& data) {
    return data.is_string() ? toQString(data.get_string()) : QString();
}

// FNV-1a: delays depend on the proxy's name and the seed only.
quint32 stableHash(const QString& text, quint32 seed) {
    // The seed is mixed into the FNV offset basis, so another seed gives another set of delays.
    // The multiplication is meant to wrap at 32 bits.
    quint32 hash = 2166136261u ^ seed;
    for (const char byte : text.toUtf8()) {
        hash = (hash ^ quint8(byte)) * 16777619u;
    }
    return hash;
}

// Polling queries are not worth a log line each.
bool isQuery(ActionMethod method) {
    switch (method) {
    case ActionMethod::getIsInit:
    case ActionMethod::getProxies:
    case ActionMethod::getTraffic:
    case ActionMethod::getTotalTraffic:
    case ActionMethod::getConnections:
    case ActionMethod::getExternalProviders:
    case ActionMethod::getExternalProvider:
    case ActionMethod::getMemory:
    case ActionMethod::asyncTestDelay:
        return true;
    default:
        return false;
    }
}

// The second field of statm counts resident pages: 2500 pages of 4096 bytes give "10240000". Where
// the file cannot be opened the answer is "0".
QString residentBytes() {
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly)) {
        return QStringLiteral("0");
    }
    const QList<QByteArray> fields = statm.readAll().split(' ');
    return QString::number(fields.value(1).toLongLong() * ::sysconf(_SC_PAGESIZE));
}

// Maps each geo type to the one file name accepted for it in updateGeoData.
const QMap<QString, QString>& geoFiles() {
    static const QMap<QString, QString> files{{QStringLiteral("GEOIP"), QStringLiteral("GEOIP.dat")},
                                              {QStringLiteral("GEOSITE"), QStringLiteral("GEOSITE.dat")},
                                              {QStringLiteral("MMDB"), QStringLiteral("GEOIP.metadb")},
                                              {QStringLiteral("ASN"), QStringLiteral("ASN.mmdb")}};
    return files;
}

} // namespace

// The recorder is built from m_options, so m_options has to be declared before it in the class.
// The lambda given to the proxy reads the configuration and mode only when a connection opens, and
// so sees the state of that moment.
StandinCore::StandinCore(Options options, Scenario scenario, QObject* parent)
    : QObject(parent)
    , m_options(std::move(options))
    , m_scenario(std::move(scenario))
    , m_recorder(m_options.recordPath)
    , m_proxy([this] { return m_config.chains(mode()); }) {
    if (!m_options.controlPath.isEmpty()) {
        m_control = std::make_unique<ControlChannel>(
            m_options.controlPath, [this](const json::object& command) { return control(command); });
    }
    connect(&m_proxy, &MixedProxy::message, this, &StandinCore::pushLog);
    connect(&m_proxy, &MixedProxy::connectionOpened, this,
            [this](const json::object& tracker) { push(CoreEventType::request, tracker); });
}

// Scripted output is written first and blocks the thread, 50 ms for each chunk; only then are the
// exit and the connection scheduled. Both timers need the event loop to run.
void StandinCore::start() {
    if (m_scenario.stdoutChunks.isEmpty()) {
        std::fputs("NelmoCore stand-in started\n", stdout);
    }
    for (const auto& chunk : std::as_const(m_scenario.stdoutChunks)) {
        std::fwrite(chunk.constData(), 1, std::size_t(chunk.size()), stdout);
        std::fflush(stdout);
        // A pause, so that the reader sees separate chunks.
        QThread::msleep(50);
    }
    if (m_scenario.invalidUtf8Stdout) {
        std::fputs("\xff\xfe not UTF-8\n", stdout);
    }
    std::fflush(stdout);
    std::fprintf(stderr, "pid %lld\n", qint64(::getpid()));
    std::fflush(stderr);
    // An exit delay of 0 still counts and ends the program as soon as the event loop runs.
    if (m_scenario.exitAfterMs >= 0) {
        QTimer::singleShot(m_scenario.exitAfterMs, this,
                           [this] { QCoreApplication::exit(m_scenario.exitCode); });
    }
    if (!m_scenario.neverConnect) {
        QTimer::singleShot(m_scenario.connectDelayMs, this, [this] { connectLink(kConnectAttempts); });
    }
}

void StandinCore::stopBySignal(int signal) {
    m_recorder.note("signal", signal == SIGTERM ? "SIGTERM" : signal == SIGINT ? "SIGINT" : "other");
    // Keeps the closing link from starting its own exit timer; after a signal it is the quit
    // connected in main that ends the program.
    m_stayAlive = true;
    if (m_link) {
        m_link->disconnectFromServer();
    }
}

// Makes one attempt with a fresh socket. A failure schedules the next attempt with one try fewer,
// and success passes the socket to attach.
void StandinCore::connectLink(int attemptsLeft) {
    auto* socket = new QLocalSocket(this);
    connect(socket, &QLocalSocket::connected, this, [this, socket] {
        attach(socket);
        if (m_scenario.connectTwice) {
            // Cleared before the second connection is made, otherwise each new link would open yet
            // another.
            m_scenario.connectTwice = false;
            connectLink(kConnectAttempts);
        }
    });
    connect(socket, &QLocalSocket::errorOccurred, this,
            [this, socket, attemptsLeft](QLocalSocket::LocalSocketError) {
                // Errors also arrive on a link that was already established, for example when the
                // peer closes it. Those are left to the disconnected handler; only a failed
                // attempt to connect is retried here.
                if (socket->state() != QLocalSocket::UnconnectedState || socket == m_link) {
                    return;
                }
                socket->deleteLater();
                if (attemptsLeft <= 1) {
                    std::fprintf(stderr, "cannot connect to %s\n", qPrintable(m_options.socketPath));
                    QCoreApplication::exit(2);
                    return;
                }
                QTimer::singleShot(kConnectRetryMs, this,
                                   [this, attemptsLeft] { connectLink(attemptsLeft - 1); });
            });
    socket->connectToServer(m_options.socketPath);
}

void StandinCore::attach(QLocalSocket* socket) {
    // The newest link becomes the one that is read and written. An earlier one stays open, but its
    // input is dropped in readLines.
    m_link = socket;
    // Half a line left over from an earlier link must not be joined to the first bytes of this
    // one.
    m_buffer.clear();
    connect(socket, &QLocalSocket::readyRead, this, [this, socket] { readLines(socket); });
    connect(socket, &QLocalSocket::disconnected, this, [this, socket] {
        // Only the end of the current link ends the program; an earlier link may close at any time.
        // The application closes the link before it sends SIGTERM: a short grace lets the signal
        // still be seen (and recorded) instead of racing the exit.
        if (socket == m_link && !m_stayAlive) {
            QTimer::singleShot(kLinkClosedGraceMs, this, [] { QCoreApplication::exit(0); });
        }
        socket->deleteLater();
    });
    for (QByteArray raw : std::as_const(m_scenario.rawLinesOnConnect)) {
        // A raw line that brings its own ending, even a bare carriage return, is sent as it is, so
        // odd endings can be scripted.
        if (!raw.endsWith('\n') && !raw.endsWith('\r')) {
            raw.append('\n');
        }
        socket->write(raw);
    }
    // Sent after the raw lines and in the scripted order.
    for (const auto& event : std::as_const(m_scenario.pushOnConnect)) {
        send(json::object{{"method", "message"}, {"data", event}, {"id", ""}});
    }
}

void StandinCore::readLines(QLocalSocket* socket) {
    if (socket != m_link) {
        // The data is still read so that it does not pile up in the socket.
        socket->readAll();
        return;
    }
    m_buffer += socket->readAll();
    qsizetype end = 0;
    // One read may hold several lines or only part of one. Complete lines are handled in order,
    // and the rest waits in m_buffer until its newline arrives.
    while ((end = m_buffer.indexOf('\n')) >= 0) {
        QByteArray line = m_buffer.left(end);
        m_buffer.remove(0, end + 1);
        if (line.endsWith('\r')) {
            line.chop(1);
        }
        if (!line.trimmed().isEmpty()) {
            handleLine(line);
        }
    }
}

void StandinCore::handleLine(const QByteArray& line) {
    // Recorded before parsing, so unreadable lines and unknown methods show up in the record as
    // well.
    m_recorder.received(line);
    json::value parsed;
    try {
        parsed = parseJson(line);
    } catch (const JsonError& error) {
        std::fprintf(stderr, "unreadable line: %s\n", error.what());
        return;
    }
    const json::object* object = parsed.if_object();
    const json::value* method = object ? object->if_contains("method") : nullptr;
    const auto known = method && method->is_string()
                           ? tryFromStored<ActionMethod>(toQString(method->get_string()))
                           : std::nullopt;
    // Nothing is sent back for an unknown method or an unreadable line; the sender sees no reply
    // at all.
    if (!known) {
        std::fprintf(stderr, "unknown method in: %s\n", line.constData());
        m_recorder.note("unknownMethod", method ? *method : json::value());
        return;
    }
    const json::value* data = object->if_contains("data");
    const json::value* id = object->if_contains("id");
    // A missing data or id is passed on as null, and the reply then carries a null id.
    handleAction(*known, data ? *data : json::value(), id ? *id : json::value());
}

// Carries one request from override to reply. The order matters: crash and noReply are decided
// before the request is performed, so neither of them changes any state.
void StandinCore::handleAction(ActionMethod method, const json::value& data, const json::value& id) {
    // This uses up one of the override's "times", whatever the override then does.
    const auto override = m_scenario.takeOverride(method);
    if (override && override->crash) {
        crash();
    }
    if (override && override->noReply) {
        return;
    }
    ResultType code = ResultType::success;
    // The proxies report goes out as it was kept serialised; every other reply is serialised now.
    const bool keptReport = method == ActionMethod::getProxies && !(override && override->reply);
    json::value reply;
    // A scripted reply replaces the work as well as the answer: perform is not called, so a
    // scripted updateConfig changes no settings. An override with only a delay or a code still
    // performs the request.
    if (override && override->reply) {
        reply = *override->reply;
    } else if (!keptReport) {
        reply = answer(method, data, code);
    }
    // An override can turn a success into an error, but not an error into a success.
    if (override && override->code == ResultType::error) {
        code = ResultType::error;
    }
    // Kept in a named variable because the next statement only views its text; replyLine copies it
    // into the finished line.
    const std::string answered = keptReport ? std::string() : json::serialize(reply);
    const QByteArray line = replyLine(
        method, keptReport ? std::string_view(m_config.proxiesReplyText(m_scenario.bigProxies)) : answered,
        id, code);
    const int delayMs = override ? override->delayMs : 0;
    if (delayMs > 0) {
        // Only the sending waits. The request has already been carried out and the line is
        // complete, so replies to later requests can overtake it.
        QTimer::singleShot(delayMs, this, [this, line] { write(line); });
    } else {
        write(line);
    }
    // A delay result goes out twice, as the reply and as an event. The event is not held back by
    // delayMs and may therefore arrive before a delayed reply.
    if (method == ActionMethod::asyncTestDelay && reply.is_string()) {
        try {
            push(CoreEventType::delay, parseJson(std::string_view(reply.get_string())));
        } catch (const JsonError&) {
            // A scripted reply that is no delay object pushes nothing.
        }
    }
    // A non-empty text reply counts as an error message here. Queries such as getTraffic answer
    // with JSON text, so without the isQuery check they would be logged as warnings.
    if (!isQuery(method)) {
        const QString error = reply.is_string() ? toQString(reply.get_string()) : QString();
        pushLog(
            error.isEmpty() ? QStringLiteral("info") : QStringLiteral("warning"),
            QStringLiteral("[%1] %2").arg(toStored(method), error.isEmpty() ? QStringLiteral("ok") : error));
    }
}

// Exceptions from reading the request data become the reply text. The code is left as it was, so
// such a refusal still goes out as a success with a non-empty text.
json::value StandinCore::answer(ActionMethod method, const json::value& data, ResultType& code) {
    // A request whose data cannot be read is answered with the reader's complaint.
    try {
        return perform(method, data, code);
    } catch (const JsonError& error) {
        return json::string(error.what());
    } catch (const std::invalid_argument& error) {
        return json::string(error.what());
    }
}

json::value StandinCore::perform(ActionMethod method, const json::value& data, ResultType& code) {
    switch (method) {
    case ActionMethod::initClash:
        // Unreadable parameters are answered with false rather than a text, and leave the home
        // directory and m_isInit as they were.
        try {
            const auto params = decodeParams<InitParams>(data);
            m_homeDir = params.homeDir;
            m_isInit = true;
            return true;
        } catch (const JsonError&) {
            return false;
        }
    case ActionMethod::getIsInit:
        return m_isInit;
    case ActionMethod::forceGc:
        return true;
    case ActionMethod::validateConfig:
        return validateConfig(data);
    case ActionMethod::updateConfig:
        return updateConfig(data);
    case ActionMethod::getConfig:
        return getConfig(data, code);
    case ActionMethod::changeProxy:
        return changeProxy(data);
    case ActionMethod::getTraffic:
        return jsonText(traffic());
    case ActionMethod::getTotalTraffic:
        return jsonText(totalTraffic());
    case ActionMethod::resetTraffic:
        // Only the baseline moves. The proxy's own counters run on, so the differences that
        // traffic takes from them are not disturbed.
        m_resetUp = m_proxy.totalUp();
        m_resetDown = m_proxy.totalDown();
        m_scriptedUp = m_scriptedDown = 0;
        return true;
    case ActionMethod::asyncTestDelay:
        return testDelay(data);
    case ActionMethod::getConnections:
        return jsonText(json::object{{"connections", m_proxy.connections()}});
    case ActionMethod::closeConnections:
    case ActionMethod::resetConnections:
        m_proxy.closeAll();
        return true;
    case ActionMethod::closeConnection:
        m_proxy.close(textOf(data));
        // True even when no connection has this id, for instance because it has just ended by
        // itself.
        return true;
    case ActionMethod::getExternalProviders:
        return jsonText(m_config.providers());
    case ActionMethod::getExternalProvider: {
        const auto provider = m_config.provider(textOf(data));
        // An unknown provider is answered with the empty text.
        return provider ? jsonText(*provider) : json::value(json::string());
    }
    case ActionMethod::updateGeoData:
        return updateGeoData(data);
    case ActionMethod::startLog:
        m_logging = true;
        return true;
    case ActionMethod::stopLog:
        m_logging = false;
        return true;
    case ActionMethod::startListener:
        return startListener();
    case ActionMethod::stopListener:
        m_proxy.stop();
        return true;
    case ActionMethod::getMemory:
        return toJsonString(residentBytes());
    case ActionMethod::crash:
        // Does not return, so control cannot run on into the next case.
        crash();
    case ActionMethod::setupConfig:
        return setupConfig(data);
    case ActionMethod::deleteFile:
        return deleteFile(data);
    default:
        // Valid names that the application never sends: answered, but noted for the tests.
        m_recorder.note("unexpectedMethod", toJsonString(toStored(method)));
        return json::string();
    }
}

// Loads the file named by the data only to see whether it can be read; the result is thrown away
// and the current configuration stays. The empty text means valid.
json::value StandinCore::validateConfig(const json::value& data) const {
    try {
        loadYamlMapping(textOf(data));
        return json::string();
    } catch (const ConfigError& error) {
        return json::string(error.what());
    }
}

json::value StandinCore::getConfig(const json::value& data, ResultType& code) const {
    try {
        json::object config = loadYamlMapping(textOf(data));
        // The core hands the rules back under "rule"; the application renames them.
        if (config.contains("rules")) {
            // The object is rebuilt instead of being given a new key at its end, so the renamed
            // entry keeps its place among the others.
            json::object renamed;
            for (auto& entry : config) {
                renamed.emplace(entry.key() == "rules" ? json::string_view("rule") : entry.key(),
                                std::move(entry.value()));
            }
            config = std::move(renamed);
        }
        return config;
    } catch (const ConfigError& error) {
        // This is the one answer that sets the error code itself. A successful reply is an object,
        // and the code tells it from the message.
        code = ResultType::error;
        return json::string(error.what());
    }
}

json::value StandinCore::updateConfig(const json::value& data) {
    if (!data.is_string()) {
        return json::string("data must be a JSON text");
    }
    // Unreadable JSON throws from here and is turned into a reply by answer.
    const json::value parsed = parseJson(std::string_view(data.get_string()));
    // The application always sends every setting: a missing key means its writer lost it.
    QString missing;
    forEachField<UpdateParams>([&](const auto& field) {
        // Only the first missing key is named. Data that is no object fails at the first field.
        if (missing.isEmpty() && (!parsed.is_object() || !parsed.get_object().contains(field.jsonKey))) {
            missing = toQString(field.jsonKey);
        }
    });
    if (!missing.isEmpty()) {
        return toJsonString(QStringLiteral("missing %1").arg(missing));
    }
    const auto params = fromJson<UpdateParams>(parsed);
    // Checked before the settings are stored, so a bad port leaves the earlier ones in force. The
    // range also keeps the cast in listenerPort exact.
    if (params.mixedPort <= 0 || params.mixedPort > 65535) {
        return json::string("invalid mixed-port");
    }
    m_updateParams = params;
    // Moves a running listener to the new port but never starts a stopped one; with an unchanged
    // port this does nothing.
    if (m_proxy.isListening()) {
        m_proxy.start(listenerPort());
    }
    return json::string();
}

json::value StandinCore::setupConfig(const json::value& data) {
    if (!m_isInit) {
        return json::string("core not initialised");
    }
    // Decoded before the file is loaded, so unreadable parameters leave the current configuration
    // alone.
    const auto params = decodeParams<SetupParams>(data);
    try {
        // The assignment happens only after loading has succeeded; on a ConfigError the previous
        // configuration stays in use.
        m_config =
            LoadedConfig(loadYamlMapping(QDir(m_homeDir).filePath(QStringLiteral("config.yaml"))), m_homeDir);
    } catch (const ConfigError& error) {
        return json::string(error.what());
    }
    // Must follow the load, since it chooses among the groups and members of the new
    // configuration.
    m_config.applySelections(params.selectedMap);
    m_testUrl = params.testUrl;
    if (m_recorder.isOn()) {
        m_recorder.note("loadedConfig", m_config.raw());
    }
    // The file may name another port. Once updateConfig has stored settings, though, their port
    // wins over the one in the file.
    if (m_proxy.isListening()) {
        m_proxy.start(listenerPort());
    }
    if (m_scenario.pushLoaded) {
        // These events are written while the request is still being performed, so they reach the
        // client before its reply.
        for (const auto& name : m_config.proxyProviderNames()) {
            push(CoreEventType::loaded, toJsonString(name));
        }
    }
    return json::string();
}

json::value StandinCore::changeProxy(const json::value& data) {
    const auto params = decodeParams<ChangeProxyParams>(data);
    return toJsonString(m_config.select(params.groupName, params.proxyName));
}

// No request goes out; the delay is scripted or made up. A scripted value wins even for a name the
// configuration does not know, and an unknown name without one gets -1.
json::value StandinCore::testDelay(const json::value& data) {
    const auto params = decodeParams<DelayTestParams>(data);
    json::value value = -1;
    if (const auto* scripted = m_scenario.delays.if_contains(params.proxyName.toStdString())) {
        value = *scripted;
    } else if (m_config.knows(params.proxyName)) {
        // The remainder lies between 0 and 280, so delays run from 20 to 300. A hash of 1000, for
        // example, leaves 157 and gives 177.
        value = 20 + stableHash(params.proxyName, m_options.seed) % 281;
    }
    return jsonText(json::object{
        {"name", toJsonString(params.proxyName)}, {"url", toJsonString(params.testUrl)}, {"value", value}});
}

json::value StandinCore::traffic() {
    if (!m_scenario.traffic.empty()) {
        // After the last step the script stays on it: with three steps, the fifth call has index
        // 4, which is cut to 2.
        const auto& step = m_scenario.traffic.at(
            std::min<std::size_t>(std::size_t(m_trafficStep), m_scenario.traffic.size() - 1));
        ++m_trafficStep;
        const auto number = [&](std::string_view key) {
            const auto* value = step.is_object() ? step.get_object().if_contains(key) : nullptr;
            return value && value->is_number() ? value->to_number<double>() : 0.0;
        };
        // Scripted rates are added up so that totalTraffic agrees with what was reported here. A
        // missing or non-numeric field counts as 0.
        m_scriptedUp += number("up");
        m_scriptedDown += number("down");
        return step;
    }
    // The bytes moved since the previous call, not a rate per second: with 500 counted at the last
    // call and 800 now, the answer is 300. The value is therefore right as a speed only when
    // polled once a second.
    const json::object rate{{"up", m_proxy.totalUp() - m_lastUp}, {"down", m_proxy.totalDown() - m_lastDown}};
    m_lastUp = m_proxy.totalUp();
    m_lastDown = m_proxy.totalDown();
    return rate;
}

json::value StandinCore::totalTraffic() const {
    const auto total = [](qint64 real, double scripted) -> json::value {
        // Without scripted traffic the total stays an integer; with it the sum is sent as a
        // floating-point number.
        return scripted == 0 ? json::value(real) : json::value(double(real) + scripted);
    };
    return json::object{{"up", total(m_proxy.totalUp() - m_resetUp, m_scriptedUp)},
                        {"down", total(m_proxy.totalDown() - m_resetDown, m_scriptedDown)}};
}

json::value StandinCore::updateGeoData(const json::value& data) const {
    if (!m_isInit) {
        return json::string("core not initialised");
    }
    const auto params = decodeParams<UpdateGeoDataParams>(data);
    // Only the four known files, so the name can never point elsewhere.
    if (geoFiles().value(params.geoType) != params.geoName) {
        return toJsonString(QStringLiteral("unknown geo data %1 %2").arg(params.geoType, params.geoName));
    }
    const QString path = QDir(m_homeDir).filePath(params.geoName);
    if (QFileInfo::exists(path)) {
        // An existing file keeps its content and only gets a new modification time, which Qt can
        // set only on an open file.
        QFile file(path);
        if (file.open(QIODevice::ReadWrite) &&
            file.setFileTime(QDateTime::currentDateTime(), QFileDevice::FileModificationTime)) {
            return json::string();
        }
        return toJsonString(QStringLiteral("update %1: %2").arg(path, file.errorString()));
    }
    // The text goes to a temporary file that commit renames into place, so a failed write leaves
    // no half-written file under the real name.
    QSaveFile file(path);
    if (file.open(QIODevice::WriteOnly) && file.write("stand-in geo data\n") > 0 && file.commit()) {
        return json::string();
    }
    return toJsonString(QStringLiteral("update %1: %2").arg(path, file.errorString()));
}

json::value StandinCore::deleteFile(const json::value& data) const {
    const QString path = textOf(data);
    if (!m_isInit || path.isEmpty()) {
        return json::string("core not initialised");
    }
    // Only what lies inside the home directory, judged on real paths so a link cannot lead out of it.
    const QFileInfo target(path);
    const QString home = QFileInfo(m_homeDir).canonicalFilePath();
    // Only the parent directory is resolved. The last part of the path is left alone, so that a
    // link is judged and removed by its own place and not by what it points to.
    const QString parent = QFileInfo(target.absolutePath()).canonicalFilePath();
    // A file that is already gone counts as deleted. A dangling link does not "exist" for Qt,
    // hence the second test.
    if (!target.exists() && !target.isSymLink()) {
        return json::string();
    }
    const QString real = QDir(parent).filePath(target.fileName());
    // The slash keeps a sibling with the same beginning out: for the home "/h/app", the path
    // "/h/app2/x" does not match, and neither does the home directory itself.
    if (home.isEmpty() || parent.isEmpty() || !real.startsWith(home + u'/')) {
        return toJsonString(QStringLiteral("remove %1: outside the home directory").arg(path));
    }
    // A link to a directory is removed as a file, so the directory behind it keeps its content.
    const bool removed =
        target.isDir() && !target.isSymLink() ? QDir(real).removeRecursively() : QFile::remove(real);
    return removed ? json::value(json::string())
                   : toJsonString(QStringLiteral("remove %1: failed").arg(path));
}

bool StandinCore::startListener() {
    return m_proxy.start(listenerPort());
}

quint16 StandinCore::listenerPort() const {
    // Settings sent with updateConfig come before the loaded file, and the default port applies
    // when neither names one. The mode follows the same order.
    if (m_updateParams) {
        return quint16(m_updateParams->mixedPort);
    }
    return quint16(m_config.mixedPort().value_or(kDefaultMixedPort));
}

QString StandinCore::mode() const {
    if (m_updateParams) {
        return toStored(m_updateParams->mode);
    }
    return m_config.mode();
}

void StandinCore::send(const json::value& line) {
    // The newline is what ends a message on the link.
    write(serializeJson(line) + '\n');
}

void StandinCore::write(const QByteArray& line) {
    // Lines are dropped when no link is up, and a delayed reply goes to the link that is current
    // when its timer fires, even if the request came over an earlier one.
    if (m_link && m_link->state() == QLocalSocket::ConnectedState) {
        m_link->write(line);
    }
}

void StandinCore::push(CoreEventType type, const json::value& data) {
    send(toJson(eventLine(CoreEvent{type, data})));
}

void StandinCore::pushLog(const QString& level, const QString& payload) {
    // Log events flow only between startLog and stopLog; outside of that the text is discarded.
    if (m_logging) {
        push(CoreEventType::log,
             json::object{{"LogLevel", toJsonString(level)}, {"Payload", toJsonString(payload)}});
    }
}

// Obeys one command per object: the keys are tried in this order and the first match wins. The
// empty text means the command was accepted.
QString StandinCore::control(const json::object& command) {
    if (const auto* event = command.if_contains("push")) {
        send(json::object{{"method", "message"}, {"data", *event}, {"id", ""}});
    } else if (const auto* raw = command.if_contains("pushRaw"); raw && raw->is_string()) {
        QByteArray bytes(raw->get_string().data(), qsizetype(raw->get_string().size()));
        if (!bytes.endsWith('\n') && !bytes.endsWith('\r')) {
            bytes.append('\n');
        }
        if (m_link) {
            m_link->write(bytes);
        }
    } else if (const auto* spec = command.if_contains("burst"); spec && spec->is_object()) {
        burst(spec->get_object());
    } else if (command.contains("disconnect")) {
        // Unlike a link closed by the other side, this one must not end the program, so the exit
        // after a closed link is switched off first.
        m_stayAlive = true;
        if (m_link) {
            m_link->disconnectFromServer();
        }
    } else if (const auto* code = command.if_contains("exit"); code && code->is_int64()) {
        QCoreApplication::exit(int(code->get_int64()));
    } else if (const auto* overrides = command.if_contains("override"); overrides && overrides->is_object()) {
        m_scenario.addOverrides(overrides->get_object());
    } else {
        return QStringLiteral("unknown command");
    }
    return {};
}

// Sends "count" numbered events, all at once or spread out by "perSecond". A missing or unknown
// type gives log events, and a missing count sends nothing.
void StandinCore::burst(const json::object& spec) {
    const auto type =
        tryFromStored<CoreEventType>(textOf(spec.contains("type") ? spec.at("type") : json::value()));
    const auto* count = spec.if_contains("count");
    const auto* perSecond = spec.if_contains("perSecond");
    const int total = count && count->is_int64() ? int(count->get_int64()) : 0;
    const int rate = perSecond && perSecond->is_int64() ? int(perSecond->get_int64()) : 0;
    const CoreEventType kind = type.value_or(CoreEventType::log);
    const auto event = [this, kind](int index) {
        switch (kind) {
        case CoreEventType::delay:
            return json::value(json::object{{"name", toJsonString(QStringLiteral("burst-%1").arg(index))},
                                            {"url", toJsonString(m_testUrl)},
                                            {"value", index % 300}});
        case CoreEventType::loaded:
        case CoreEventType::crash:
            return json::value(toJsonString(QStringLiteral("burst-%1").arg(index)));
        case CoreEventType::request:
            return json::value(json::object{
                {"id", toJsonString(QStringLiteral("burst-%1").arg(index))},
                {"metadata",
                 json::object{{"network", "tcp"}, {"host", "burst.test"}, {"destinationPort", "80"}}},
                {"upload", 0},
                {"download", 0},
                {"start", toJsonString(QDateTime::currentDateTimeUtc().toString(Qt::ISODateWithMs))},
                {"chains", json::array{"DIRECT"}},
                {"rule", "Match"},
                {"rulePayload", ""}});
        case CoreEventType::log:
            break;
        }
        return json::value(json::object{{"LogLevel", "info"},
                                        {"Payload", toJsonString(QStringLiteral("burst %1").arg(index))}});
    };
    if (rate <= 0) {
        for (int i = 0; i < total; ++i) {
            push(kind, event(i));
        }
        return;
    }
    // Paced in 10 ms ticks so that the rate holds over the whole burst.
    auto* timer = new QTimer(this);
    // Shared because the handler is a const lambda that runs many times and needs one counter that
    // lasts between ticks.
    auto sent = std::make_shared<int>(0);
    const qint64 started = QDateTime::currentMSecsSinceEpoch();
    connect(timer, &QTimer::timeout, this, [this, timer, sent, total, rate, started, event, kind] {
        // The number due is worked out from the time passed, so a late tick catches up. At 500 per
        // second the tick at 10 ms brings the count to 6, and one that comes only at 50 ms brings
        // it to 26. The added one lets the first tick send something even at a low rate.
        const qint64 due =
            std::min<qint64>(total, (QDateTime::currentMSecsSinceEpoch() - started) * rate / 1000 + 1);
        for (; *sent < due; ++*sent) {
            push(kind, event(*sent));
        }
        if (*sent >= total) {
            timer->stop();
            // Deleted later and not at once, because this code runs inside the timer's own signal.
            timer->deleteLater();
        }
    });
    timer->start(10);
}

void StandinCore::crash() {
    // Has to come first: abort runs no destructors, and the recorder has flushed the note by the
    // time it returns.
    m_recorder.note("crash", true);
    // Die like a crashing program, without leaving a core file behind.
    const rlimit noCore{0, 0};
    ::setrlimit(RLIMIT_CORE, &noCore);
    std::abort();
}

} // namespace nelmo::standin
