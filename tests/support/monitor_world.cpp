#include "support/monitor_world.h"

#include "airport/panel_api.h"
#include "common/common_print.h"
#include "controller/global_state.h"
#include "desktop/picker.h"
#include "models/core/update_params.h"
#include "profile/script_file.h"
#include "state/await_data.h"
#include "state/store.h"
#include "storage/app_path.h"
#include "storage/database/database.h"
#include "storage/database/profiles_dao.h"
#include "storage/database/rules_dao.h"
#include "support/built_programs.h"
#include "support/file_contents.h"
#include "support/free_port.h"
#include "support/standin_composition.h"
#include "support/standin_record.h"
#include "support/stored_home.h"
#include "support/wait.h"

#include <QDir>
#include <QFile>
#include <QLocalSocket>
#include <QQmlEngine>

namespace nelmo::test {

namespace {

// Fixed rather than generated, so currentProfileId() can name the profile without asking the
// store.
constexpr qint64 kProfileId = 4242;
// The limit for connecting the core, starting it and applying a profile again; the other waits
// keep the default of await().
constexpr int kCoreStartMs = 20000;

Config worldConfig() {
    Config config;
    config.appSettingProps.openLogs = true;
    // Every card, so a test finds any of them; the public address check asks no one (see checkIp).
    config.appSettingProps.dashboardWidgets.clear();
    for (DashboardWidget widget : enumValues<DashboardWidget>()) {
        config.appSettingProps.dashboardWidgets.append(widget);
    }
    // Picked anew for each world, so that tests running side by side do not claim the same port.
    // openConnection() reads it back from the store.
    config.patchClashConfig.mixedPort = freePort();
    return config;
}

} // namespace

MonitorWorld::MonitorWorld() {
    // The variables are set here so that they are in place before start() connects the core.
    qputenv("NELMO_STANDIN_RECORD", recordPath().toUtf8());
    qputenv("NELMO_STANDIN_CONTROL", m_home.filePath(QStringLiteral("control.sock")).toUtf8());
    const QString scenario = m_home.filePath(QStringLiteral("scenario.json"));
    writeFile(scenario, QStringLiteral(R"({"traffic": [{"up": %1, "down": %2}]})")
                            .arg(scriptedUp())
                            .arg(scriptedDown())
                            .toUtf8());
    qputenv("NELMO_STANDIN_SCENARIO", scenario.toUtf8());
    // The target of the tunnels that openConnection() asks for, so their traffic stays on this
    // machine.
    m_destination.listen(QHostAddress::LocalHost);
}

// The installed links, picker and bridge are bare pointers to parts of this object, so they are
// withdrawn before any of those parts is destroyed. The proxy connections are closed before the
// link is retired.
MonitorWorld::~MonitorWorld() {
    Monitoring::install(nullptr);
    ProfileScreenLinks::install(nullptr);
    EditorLinks::install(nullptr);
    SettingsLinks::install(nullptr);
    installPicker(nullptr);
    globalState().interfaceBridge = nullptr;
    m_connections.clear();
    m_link.retire();
}

QString MonitorWorld::recordPath() const {
    return m_home.filePath(QStringLiteral("record.jsonl"));
}

bool MonitorWorld::start() {
    if (!standinCoreBuilt()) {
        qWarning("the stand-in core is not built");
        return false;
    }
    Config config = worldConfig();
    // The profile has to be stored before loadStoredProfiles() runs, and its id has to be in the
    // configuration before composeOverStandin() takes it.
    if (!storeCurrentProfile(AppPath::instance().homeDirPath(), kProfileId,
                             readFile(QStringLiteral(NELMO_TEST_DATA_DIR "/core/profile.yaml")), config)) {
        qWarning("the profile cannot be stored");
        return false;
    }
    config.currentProfileId = kProfileId;
    // The fakes are in place before the first step of the controller, so that messages and file
    // dialogs during start-up reach them too.
    globalState().interfaceBridge = &m_bridge;
    installPicker(&m_picker);
    m_link.create();
    m_app = composeOverStandin(m_link, config);
    await(m_app->loadStoredProfiles());
    await(m_app->attach(&m_view));
    AppController& controller = m_link.controller();
    // The order matters: the core is connected, then initialised, and only then is the status
    // switched on. Each step is waited for before the next begins.
    await(controller.connectCore(), kCoreStartMs);
    await(controller.initCore());
    await(controller.updateStatus(true, true), kCoreStartMs);
    m_app->store().initProvider.set(true);
    m_links = std::make_unique<MonitorLinks>(MonitorLinks{.store = m_app->store(),
                                                          .actions = controller,
                                                          .dashboard = controller,
                                                          .feedback = globalState(),
                                                          .core = m_link.core(),
                                                          .refreshQuota = [this] {
                                                              // A refresh is only counted and signalled; no panel
                                                              // is asked for a quota.
                                                              ++m_quotaRefreshes;
                                                              Q_EMIT quotaRefreshed();
                                                          }});
    Monitoring::install(m_links.get());
    m_profilesActions = std::make_unique<ProfilesScreenOperations>(
        controller, m_app->profiles(), m_app->stateAccess(), m_app->stateAccess(), m_link.core());
    // The functions keep a reference to the controller, which belongs to m_link; the destructor
    // therefore uninstalls these links before it retires m_link.
    m_profileLinks = std::make_unique<ProfileScreenLinks>(ProfileScreenLinks{
        .store = m_app->store(),
        .feedback = globalState(),
        .actions = m_profilesActions.get(),
        .applyIfChanged = [&controller] { controller.autoApplyProfile(); },
        .effectiveConfig =
            [&controller](qint64 profileId) { return controller.getProfileWithId(profileId); }});
    ProfileScreenLinks::install(m_profileLinks.get());
    m_editorLinks = std::make_unique<EditorLinks>(EditorLinks{.feedback = globalState()});
    EditorLinks::install(m_editorLinks.get());
    m_settingsLinks = std::make_unique<SettingsLinks>(SettingsLinks{.store = m_app->store(),
                                                                    .actions = controller,
                                                                    .feedback = globalState(),
                                                                    .core = m_link.core(),
                                                                    .panel = PanelApi::instance(),
                                                                    .runningVersion = QStringLiteral("1.0.0"),
                                                                    .website = website(),
                                                                    .openLink = [this](const QString& link) {
                                                                        // The link is noted and reported as opened, so a
                                                                        // test can check it without a browser starting.
                                                                        m_openedLinks.append(link);
                                                                        return true;
                                                                    }});
    SettingsLinks::install(m_settingsLinks.get());
    // Tells whether the store shows the core as started, not merely that every step above was run.
    return m_app->store().isStartProvider.value();
}

void MonitorWorld::registerForQml() {
    // QML gets this very object and does not own it, so it must outlive the engine that uses it.
    // Call this before any QML that imports NelmoTest is loaded.
    qmlRegisterSingletonInstance("NelmoTest", 1, 0, "Standin", this);
}

bool MonitorWorld::control(const QString& command) {
    QLocalSocket socket;
    const QString path = m_home.filePath(QStringLiteral("control.sock"));
    // Tries again until the wait runs out, because the core may not have opened its socket yet; a
    // single try takes at most about 100 ms.
    const bool connected = waitUntil([&] {
        socket.connectToServer(path);
        return socket.waitForConnected(100);
    });
    if (!connected) {
        return false;
    }
    // The newline ends the command. The bytes are only buffered here and go out while the wait
    // below turns the event loop.
    socket.write(command.toUtf8() + '\n');
    if (!waitUntil([&] { return socket.canReadLine(); })) {
        return false;
    }
    const json::value reply = parseJson(socket.readLine().trimmed());
    return reply.is_object() && reply.as_object().contains("ok");
}

bool MonitorWorld::pushLog(const QString& level, const QString& payload) {
    // For "info" and "x" the line sent is
    // {"push":{"type":"log","data":{"LogLevel":"info","Payload":"x"}}}. Building it as JSON values
    // keeps quotes and line breaks in the payload escaped, so the command stays on one line.
    json::object data{{"LogLevel", toJsonString(level)}, {"Payload", toJsonString(payload)}};
    json::object push{{"push", json::object{{"type", "log"}, {"data", std::move(data)}}}};
    return control(QString::fromStdString(json::serialize(push)));
}

bool MonitorWorld::openConnection() {
    auto socket = std::make_unique<QTcpSocket>();
    socket->connectToHost(QHostAddress::LocalHost, m_app->store().patchClashConfigProvider.value().mixedPort);
    if (!socket->waitForConnected(5000)) {
        return false;
    }
    // CONNECT asks the core's proxy port for a tunnel to m_destination, which makes the core see a
    // connection of its own.
    const QByteArray target = "127.0.0.1:" + QByteArray::number(m_destination.serverPort());
    socket->write("CONNECT " + target + " HTTP/1.1\r\nHost: " + target + "\r\n\r\n");
    QTcpSocket& open = *socket;
    const bool accepted = waitUntil([&] { return open.readAll().contains(" 200"); });
    // Kept, even when the proxy did not accept it, so that the connection stays open until the
    // world is destroyed.
    m_connections.push_back(std::move(socket));
    return accepted;
}

QStringList MonitorWorld::sentModes() const {
    QStringList modes;
    for (const json::object& request : recordedRequests(recordPath())) {
        if (request.at("method") != json::value("updateConfig")) {
            continue;
        }
        // The recorded data is itself JSON text inside a JSON string, so it is parsed a second
        // time. Each updateConfig request adds an entry, also when the mode is the same as before.
        const json::value params = parseJson(std::string_view(request.at("data").get_string()));
        modes.append(toQString(params.at("mode").get_string()));
    }
    return modes;
}

int MonitorWorld::sentCount(const QString& method) const {
    return int(recordedMethods(recordPath()).count(method));
}

QString MonitorWorld::answerSaveDialogInHome(const QString& name) {
    const QString path = m_home.filePath(name);
    // Only sets the answer, which stays for later dialogs until it is changed or cancelled; no
    // file is created here.
    m_picker.answer = path;
    return path;
}

void MonitorWorld::cancelSaveDialog() {
    m_picker.answer.reset();
}

QString MonitorWorld::fileText(const QString& path) const {
    return QString::fromUtf8(readFile(path));
}

QStringList MonitorWorld::shownMessages() const {
    QStringList texts;
    for (const FakeInterfaceBridge::Message& message : m_bridge.messages) {
        texts.append(message.text);
    }
    return texts;
}

// In the same order as shownMessages(), so equal indexes belong to the same message.
QStringList MonitorWorld::shownMessageTitles() const {
    QStringList titles;
    for (const FakeInterfaceBridge::Message& message : m_bridge.messages) {
        titles.append(message.title);
    }
    return titles;
}

QString MonitorWorld::lastSentData(const QString& method) const {
    QString data;
    for (const json::object& request : recordedRequests(recordPath())) {
        const json::value& name = request.at("method");
        if (name.is_string() && toQString(name.get_string()) == method && request.contains("data")) {
            const json::value& sent = request.at("data");
            // Each match replaces the one before, so the latest request wins. Text is given as it
            // stands and other values as compact JSON; without a matching request the result is
            // empty.
            data = sent.is_string() ? toQString(sent.get_string())
                                    : QString::fromStdString(json::serialize(sent));
        }
    }
    return data;
}

bool MonitorWorld::removeHomeFile(const QString& name) const {
    return QFile::remove(QDir(AppPath::instance().homeDirPath()).filePath(name));
}

QStringList MonitorWorld::logPayloads() const {
    QStringList payloads;
    for (const Log& log : m_app->store().logsProvider.value().list()) {
        payloads.append(log.payload);
    }
    return payloads;
}

bool MonitorWorld::autoLaunch() const {
    return m_app->store().appSettingProvider.value().autoLaunch;
}

void MonitorWorld::setLocalIp(const QString& address) {
    m_app->store().localIpProvider.set(address);
}

void MonitorWorld::answerMessages(const QVariant& answer) {
    // An invalid value, which is what undefined in QML becomes, leaves the messages without an
    // answer; this differs from answering false.
    m_bridge.answer = answer.isValid() ? std::optional<bool>(answer.toBool()) : std::nullopt;
}

QStringList MonitorWorld::notices() const {
    return m_bridge.notices;
}

QString MonitorWorld::writeHomeFile(const QString& name, const QString& hexBytes) {
    const QString path = m_home.filePath(name);
    // Hex lets a QML test write bytes that are not valid text: "FF0041" makes a file of three
    // bytes.
    writeFile(path, QByteArray::fromHex(hexBytes.toLatin1()));
    return path;
}

void MonitorWorld::answerOpenDialog(const QString& path) {
    // An empty path leaves the dialog without a choice.
    m_picker.openAnswer = path.isEmpty() ? std::nullopt : std::optional<QString>(path);
}

QString MonitorWorld::storeScript(const QString& label, const QString& text) {
    // The file is written first, and the script that save() returns is the one put into the store,
    // so the list and the file agree.
    const Script script = ScriptExt::save(Script::create(label), text);
    m_app->store().scriptsProvider.put(script);
    // Ids go to QML as text, because a JavaScript number holds whole numbers exactly only up to
    // 2^53.
    return QString::number(script.id);
}

QString MonitorWorld::scriptPath(const QString& scriptId) const {
    // The path is worked out from the id alone, so this also works for a script that has been
    // deleted.
    return ScriptExt::path(Script{.id = scriptId.toLongLong()});
}

QStringList MonitorWorld::scriptLabels() {
    QStringList labels;
    for (const Script& script : m_app->store().scriptsProvider.items()) {
        labels.append(script.label);
    }
    return labels;
}

void MonitorWorld::deleteScripts() {
    for (const Script& script : m_app->store().scriptsProvider.items()) {
        m_app->store().scriptsProvider.del(script.id);
        // The file is removed here in addition to the list entry; a file that is already gone is
        // no error.
        QFile::remove(ScriptExt::path(script));
    }
}

int MonitorWorld::scriptFileCount() const {
    return int(QDir(AppPath::instance().scriptsDirPath()).entryList(QDir::Files).size());
}

// A plain file in the folder's place makes writing a script below it fail. Blocking deletes the
// scripts in the folder, and unblocking removes only the plain file: neither the folder nor its
// scripts come back through this call.
void MonitorWorld::blockScriptsFolder(bool blocked) {
    const QString folder = AppPath::instance().scriptsDirPath();
    if (blocked) {
        QDir(folder).removeRecursively();
        writeFile(folder, "not a folder");
    } else {
        QFile::remove(folder);
    }
}

QString MonitorWorld::currentProfileId() {
    return QString::number(kProfileId);
}

QString MonitorWorld::storeOtherProfile(const QString& label) {
    Profile profile = Profile::normal({}, label);
    // The put is not waited for, so a test that needs the database row has to wait for it itself.
    m_app->store().profilesProvider.put(profile);
    return QString::number(profile.id);
}

QString MonitorWorld::storedOverwriteType(const QString& profileId) {
    // Asks the database rather than the store's list, so it shows what has really been written. An
    // unknown id gives an empty text.
    const auto stored = await(Database::instance().profilesDao().all().get());
    for (const Profile& profile : stored) {
        if (QString::number(profile.id) == profileId) {
            return toStored(profile.overwriteType);
        }
    }
    return {};
}

namespace {

QStringList linesOf(const QList<Rule>& rules) {
    QStringList lines;
    for (const Rule& rule : rules) {
        lines.append(rule.value);
    }
    return lines;
}

} // namespace

void MonitorWorld::storeRules(const QString& profileId, const QStringList& lines) {
    // An empty profile id stands for the global rules, which carry no scene; otherwise the rules
    // are stored as added ones of that profile.
    const std::optional<qint64> profile =
        profileId.isEmpty() ? std::nullopt : std::optional(profileId.toLongLong());
    const std::optional<RuleScene> scene = profile ? std::optional(RuleScene::added) : std::nullopt;
    RulesDao& dao = Database::instance().rulesDao();
    // Newest first: the last line is stored first. Stored past the lists, which take them from their
    // query: a list that shows a write at once is shown again by the deliveries of the writes before it,
    // so a page opened in between would see its rows go and come back.
    for (qsizetype index = lines.size() - 1; index >= 0; --index) {
        await(dao.putWhereShown(Rule::fromValue(lines.at(index)), profile, scene));
    }
    Store& store = m_app->store();
    RulesNotifier& shown = profile ? static_cast<RulesNotifier&>(store.profileAddedRulesProvider(*profile))
                                   : store.globalRulesProvider;
    // The list has to equal the given lines exactly, so it should be empty before the call; a rule
    // left from earlier makes the wait run out and warn.
    if (!waitUntil([&] { return linesOf(shown.items()) == lines; })) {
        qWarning("the stored rules were not shown");
    }
}

QStringList MonitorWorld::storedRuleLines(const QString& profileId) {
    QStringList lines;
    for (const Rule& rule :
         await(Database::instance().rulesDao().allProfileAddedRules(profileId.toLongLong()).get())) {
        lines << rule.value;
    }
    return lines;
}

QStringList MonitorWorld::setupRuleLines(const QString& profileId) {
    QStringList lines;
    for (const Rule& rule :
         await(Database::instance().rulesDao().allAddedRules(profileId.toLongLong()).get())) {
        lines << rule.value;
    }
    return lines;
}

QStringList MonitorWorld::loadedRules() const {
    QStringList lines;
    for (const json::value& line : recordedLines(recordPath())) {
        if (!line.is_object() || !line.as_object().contains("loadedConfig")) {
            continue;
        }
        // Every loaded configuration starts the list afresh, so the last one counts; if that one
        // has no rules, the result is empty.
        lines.clear();
        const json::value& config = line.as_object().at("loadedConfig");
        const json::value* rules = config.is_object() ? config.as_object().if_contains("rules") : nullptr;
        if (rules && rules->is_array()) {
            for (const json::value& rule : rules->as_array()) {
                // A rule that is not text still takes its place as an empty line, so the positions
                // of the others stay right.
                lines << (rule.is_string() ? toQString(rule.get_string()) : QString());
            }
        }
    }
    return lines;
}

// Brings the profile back to the state without rules, script or overwrite, both in the database
// and in the core. clearRules() is the smaller step: it leaves scripts and the overwrite type
// alone and does not apply the profile.
void MonitorWorld::resetOverrides() {
    Store& store = m_app->store();
    RulesDao& rules = Database::instance().rulesDao();
    QList<qint64> ids;
    // The ids come from the database, so rules that the lists have not shown yet are removed too.
    for (const Rule& rule : await(rules.get().get()) + await(rules.allProfileAddedRules(kProfileId).get())) {
        ids << rule.id;
    }
    await(store.globalRulesProvider.delAll(ids));
    deleteScripts();
    store.profilesProvider.updateProfile(kProfileId, [](const Profile& profile) {
        Profile changed = profile;
        changed.overwriteType = OverwriteType::standard;
        changed.scriptId.reset();
        return changed;
    });
    // The stored rows first: the set-up reads its inputs from the database.
    if (!waitUntil([&] {
            return await(rules.get().get()).isEmpty() &&
                   await(rules.allProfileAddedRules(kProfileId).get()).isEmpty() &&
                   storedOverwriteType(currentProfileId()) == QStringLiteral("standard");
        })) {
        qWarning("the overrides were not reset");
    }
    // Applied last, so that the core loads a configuration without the removed overrides.
    await(m_link.controller().applyProfile(), kCoreStartMs);
}

void MonitorWorld::clearRules() {
    Store& store = m_app->store();
    QList<qint64> globalIds;
    // awaitData() waits for the list to be loaded; read too early, it could lack rules that are
    // stored, and these would then stay.
    for (const Rule& rule : await(awaitData<QList<Rule>>(store.globalRulesProvider))) {
        globalIds.append(rule.id);
    }
    await(store.globalRulesProvider.delAll(globalIds));
    ProfileAddedRules& added = store.profileAddedRulesProvider(kProfileId);
    QList<qint64> addedIds;
    for (const Rule& rule : await(awaitData<QList<Rule>>(added))) {
        addedIds.append(rule.id);
    }
    await(added.delAll(addedIds));
    // The disabled ids are kept apart from the rules, so deleting the rules does not stand in for
    // this step.
    for (const qint64 id :
         await(awaitData<QList<qint64>>(store.profileDisabledRuleIdsProvider(kProfileId)))) {
        store.profileDisabledRuleIdsProvider(kProfileId).del(id);
    }
}

QString MonitorWorld::putGlobalRule(const QString& line) {
    const Rule rule = Rule::fromValue(line);
    await(m_app->store().globalRulesProvider.put(rule));
    // The id is returned as text, in the form that disableRule() takes.
    return QString::number(rule.id);
}

QString MonitorWorld::putProfileRule(const QString& line) {
    const Rule rule = Rule::fromValue(line);
    await(m_app->store().profileAddedRulesProvider(kProfileId).put(rule));
    return QString::number(rule.id);
}

void MonitorWorld::disableRule(const QString& ruleId) {
    // Only adds the id to the profile's disabled ones; the rule itself stays in its list. The put
    // is not waited for.
    m_app->store().profileDisabledRuleIdsProvider(kProfileId).put(ruleId.toLongLong());
}

QStringList MonitorWorld::globalRuleLines() {
    return linesOf(await(awaitData<QList<Rule>>(m_app->store().globalRulesProvider)));
}

QStringList MonitorWorld::profileRuleLines() {
    return linesOf(await(awaitData<QList<Rule>>(m_app->store().profileAddedRulesProvider(kProfileId))));
}

QStringList MonitorWorld::setUpInputLines() {
    // Read from the profile's set-up state instead of the rule lists, so a test can compare what
    // the set-up is given with what the lists show.
    return linesOf(await(awaitData(m_app->store().setupStateProvider(kProfileId))).addedRules);
}

} // namespace nelmo::test
