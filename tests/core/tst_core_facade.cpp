// The typed calls and the facade over a scripted transport: what is sent, how replies are read and what
// a missing reply gives.

#include "core/controller/core_controller.h"
#include "core/core_errors.h"
#include "models/log.h"
#include "storage/app_path.h"
#include "support/file_contents.h"
#include "support/json_text.h"
#include "support/log_capture.h"
#include "support/scripted_core_link.h"
#include "support/temp_home.h"
#include "support/wait.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTest>
#include <functional>
#include <map>
#include <sys/stat.h>

using namespace nelmo;
using nelmo::test::text;
using namespace std::chrono_literals;

namespace {

using Sent = test::SentAction;
using ScriptedLink = test::ScriptedCoreLink;

} // namespace

// Each test starts with a fresh link and controller and no home directory. The scripted link is
// connected but silent, so an action without a scripted reply behaves like one the core never
// answered.
class TestCoreFacade : public QObject {
    Q_OBJECT

    std::unique_ptr<test::TempHome> m_home;
    // Declared before m_core, so it is destroyed after the controller built on it. Tests change it
    // while the controller is in use.
    ScriptedLink m_link;
    std::unique_ptr<CoreController> m_core;
    QStringList m_geoFailures;

    QString homeDir() const { return AppPath::instance().homeDirPath(); }
    // Reads the asset that initGeo copies from, to compare with what arrived in the home
    // directory.
    static QByteArray bundled(const QString& name) {
        return test::readFile(QDir(AppPath::instance().geoDataDirPath()).filePath(name));
    }

private Q_SLOTS:
    void initTestCase() { m_home = std::make_unique<test::TempHome>(); }
    void init() {
        // Clears the sent actions, scripted replies and hooks of the test before.
        m_link = ScriptedLink();
        m_core = std::make_unique<CoreController>(m_link);
        m_geoFailures.clear();
        m_core->setGeoFailureHandler([this](const QString& text) { m_geoFailures << text; });
        // Geo files left by an earlier test would otherwise count as present and change what
        // initGeo does.
        QDir(homeDir()).removeRecursively();
    }

    void withoutConnectionNothingIsSent() {
        m_link.connected = false;
        // Must exist before the call, as it collects the log lines written while it lives.
        const test::LogCapture capture;
        const QList<Log>& lines = capture.logs;
        const ProxiesData proxies = test::await(m_core->getProxies());
        QCOMPARE(lines.size(), 1);
        QCOMPARE(lines.first().logLevel, LogLevel::error);
        QVERIFY2(lines.first().payload.startsWith(QStringLiteral("[APP] Invoke pre getProxies timeout ")),
                 qPrintable(lines.first().payload));
        QVERIFY(proxies.proxies.isEmpty());
        QVERIFY(proxies.all.isEmpty());
        QVERIFY(m_link.sent.isEmpty());
        // The controller waits up to ten seconds for a connection before giving up. The call then
        // logs one error and returns an empty result without throwing.
        QCOMPARE(m_link.lastConnectWait, 10000ms);
    }

    // The actions are sent, but no reply is scripted. These calls then give a neutral value and do
    // not throw, and that holds for startListener and changeProxy too, although they are more than
    // queries.
    void readOnlyQueriesGiveDefaultsWithoutReply() {
        QCOMPARE(test::await(m_core->isInit()), false);
        QCOMPARE(test::await(m_core->getMemory()), 0);
        QCOMPARE(test::await(m_core->getTraffic(true)), Traffic{});
        QCOMPARE(test::await(m_core->getTotalTraffic(false)), Traffic{});
        QVERIFY(test::await(m_core->getConnections()).isEmpty());
        QCOMPARE(test::await(m_core->startListener()), false);
        QVERIFY(!test::await(m_core->getExternalProvider(QStringLiteral("p"))));
        QVERIFY(test::await(m_core->getExternalProviders()).isEmpty());
        QCOMPARE(test::await(m_core->changeProxy(ChangeProxyParams{})), QString());
    }

    void stateChangingCallsFailWithoutReply_data() {
        // The calls return different types, so each is wrapped in a task without a result to fit
        // one column.
        QTest::addColumn<std::function<QCoro::Task<void>(CoreController&)>>("call");
        using Call = std::function<QCoro::Task<void>(CoreController&)>;
        QTest::newRow("setupConfig") << Call([](CoreController& c) -> QCoro::Task<void> {
            // Keeping the task in a local variable places it in the coroutine's frame, where it
            // lives until the wait on it is over.
            auto call = c.setupConfig(SetupParams{});
            co_await call;
        });
        QTest::newRow("updateConfig") << Call([](CoreController& c) -> QCoro::Task<void> {
            auto call = c.updateConfig(UpdateParams{});
            co_await call;
        });
        QTest::newRow("validateConfig") << Call([](CoreController& c) -> QCoro::Task<void> {
            auto call = c.validateConfig(QStringLiteral("/x.yaml"));
            co_await call;
        });
        QTest::newRow("getConfig") << Call([](CoreController& c) -> QCoro::Task<void> {
            auto call = c.getConfig(1);
            co_await call;
        });
        QTest::newRow("updateGeoData") << Call([](CoreController& c) -> QCoro::Task<void> {
            auto call = c.updateGeoData(UpdateGeoDataParams{});
            co_await call;
        });
        QTest::newRow("deleteFile") << Call([](CoreController& c) -> QCoro::Task<void> {
            auto call = c.deleteFile(QStringLiteral("/x"));
            co_await call;
        });
    }
    void stateChangingCallsFailWithoutReply() {
        QFETCH(std::function<QCoro::Task<void>(CoreController&)>, call);
        QVERIFY_THROWS_EXCEPTION(CoreNoAnswerError, test::await(call(*m_core)));
        // The action did go out, and only once: the failure comes from the missing reply, and the
        // call is not repeated.
        QCOMPARE(m_link.sent.size(), 1);
    }

    void initSendsHomeAndVersionAsJsonText() {
        m_link.reply(ActionMethod::initClash, true);
        QVERIFY(test::await(m_core->init(0)));
        QCOMPARE(m_link.sent.last().method, ActionMethod::initClash);
        const json::value data = m_link.sent.last().data;
        // The parameters travel as JSON text inside a JSON string, so they have to be parsed once
        // more before the keys can be read.
        QVERIFY(data.is_string());
        const json::value inner = parseJson(text(data));
        QCOMPARE(text(inner.at("home-dir")), homeDir());
        QCOMPARE(inner.at("version").to_number<int>(), 0);
    }

    void delayTestWithoutReplyGivesFailedDelay() {
        const Delay delay = test::await(m_core->getDelay(QStringLiteral("http://t"), QStringLiteral("A")));
        // A delay of -1 stands for a failed test, so the caller still gets an entry with the proxy
        // and URL it asked for.
        QCOMPARE(delay, (Delay{QStringLiteral("A"), QStringLiteral("http://t"), -1}));
        // The link waits 6000 ms while the core is told 5000 ms, which leaves the core a second to
        // report its own timeout before the call gives up.
        QCOMPARE(m_link.sent.last().timeout, std::optional(6000ms));
        // Compared as text, so the order of the keys is fixed along with their names.
        QCOMPARE(text(m_link.sent.last().data),
                 QStringLiteral("{\"proxy-name\":\"A\",\"timeout\":5000,\"test-url\":\"http://t\"}"));
    }

    void delayTestReplyIsRead() {
        m_link.reply(ActionMethod::asyncTestDelay, json::string(R"({"name":"A","url":"u","value":88})"));
        QCOMPARE(test::await(m_core->getDelay(QStringLiteral("u"), QStringLiteral("A"))),
                 (Delay{QStringLiteral("A"), QStringLiteral("u"), 88}));
    }

    void getConfigReadsProfileAndRenamesRules() {
        m_link.reply(ActionMethod::getConfig,
                     parseJson(QStringLiteral(R"({"proxies":[],"rule":["MATCH,DIRECT"]})")));
        const json::object config = test::await(m_core->getConfig(42));
        // The caller passes a profile id and the controller builds the path from it: 42 becomes a
        // path ending in "/profiles/42.yaml".
        QVERIFY(text(m_link.sent.last().data).endsWith(QStringLiteral("/profiles/42.yaml")));
        QVERIFY(config.contains("proxies"));
        // The core's "rule" must be gone, not merely copied, so that the result holds the rules
        // under one key.
        QVERIFY(!config.contains("rule"));
        QCOMPARE(config.at("rules"), parseJson(QStringLiteral(R"(["MATCH,DIRECT"])")));
    }

    // "rule" is renamed to "rules" at the end; every other key stays where the profile put it.
    void getConfigKeepsTheProfilesKeyOrder() {
        m_link.reply(
            ActionMethod::getConfig,
            parseJson(QStringLiteral(
                R"({"mixed-port":7890,"rule":["MATCH,DIRECT"],"proxies":[],"proxy-groups":[],"dns":{}})")));
        // In the reply "rule" stands second of five. Removing it by moving the last entry into the
        // gap would put "dns" before "proxies", and the comparison below would fail.
        const json::object config = test::await(m_core->getConfig(42));
        QStringList keys;
        for (const auto& entry : config) {
            keys.append(toQString(entry.key()));
        }
        QCOMPARE(keys,
                 (QStringList{u"mixed-port"_qs, u"proxies"_qs, u"proxy-groups"_qs, u"dns"_qs, u"rules"_qs}));
    }

    void getConfigErrorCarriesCoreText() {
        m_link.reply(ActionMethod::getConfig, json::string("bad yaml"), ResultType::error);
        // The message is what matters here, so the exception is caught by hand: its text must be
        // the core's own, unchanged.
        try {
            test::await(m_core->getConfig(7));
            QFAIL("no failure");
        } catch (const std::runtime_error& error) {
            QCOMPARE(QString::fromUtf8(error.what()), QStringLiteral("bad yaml"));
        }
    }

    void memoryText_data() {
        QTest::addColumn<QString>("reply");
        QTest::addColumn<qint64>("bytes");
        QTest::addColumn<bool>("fails");
        QTest::newRow("decimal") << QStringLiteral("123") << qint64(123) << false;
        // This number does not fit in 32 bits, so the reading has to be done in 64.
        QTest::newRow("large") << QStringLiteral("52428800000") << qint64(52428800000) << false;
        // The whole text must be a number. Leading digits are not enough, and "12a" throws where a
        // missing reply would give 0.
        QTest::newRow("not a number") << QStringLiteral("12a") << qint64(0) << true;
    }
    void memoryText() {
        QFETCH(QString, reply);
        QFETCH(qint64, bytes);
        QFETCH(bool, fails);
        m_link.reply(ActionMethod::getMemory, toJsonString(reply));
        if (fails) {
            QVERIFY_THROWS_EXCEPTION(std::runtime_error, test::await(m_core->getMemory()));
        } else {
            QCOMPARE(test::await(m_core->getMemory()), bytes);
        }
    }

    void connectionsAreRead_data() {
        QTest::addColumn<QString>("reply");
        QTest::addColumn<QStringList>("ids");
        QTest::newRow("two")
            << QStringLiteral(
                   R"({"connections":[{"id":"c1","start":"2024-05-01T08:30:00.000","metadata":{},"chains":[],"rule":"MATCH","rulePayload":""},{"id":"c2","start":"2024-05-01T08:30:00.000","metadata":{},"chains":[],"rule":"MATCH","rulePayload":""}]})")
            << QStringList{QStringLiteral("c1"), QStringLiteral("c2")};
        // A missing list and a null one both read as no connections, not as a malformed reply.
        QTest::newRow("missing list") << QStringLiteral("{}") << QStringList{};
        QTest::newRow("null list") << QStringLiteral(R"({"connections":null})") << QStringList{};
    }
    void connectionsAreRead() {
        QFETCH(QString, reply);
        QFETCH(QStringList, ids);
        // The reply is wrapped as a JSON string because the core sends this list as text within
        // its data.
        m_link.reply(ActionMethod::getConnections, toJsonString(reply));
        QStringList got;
        for (const TrackerInfo& info : test::await(m_core->getConnections())) {
            got << info.id;
        }
        QCOMPARE(got, ids);
    }

    void longProviderListIsRead() {
        json::array providers;
        for (int i = 0; i < 1000; ++i) {
            json::object provider;
            provider["name"] = toJsonString(QStringLiteral("provider-%1").arg(i));
            provider["type"] = "Proxy";
            provider["count"] = i;
            provider["vehicle-type"] = "HTTP";
            provider["update-at"] = "2024-05-01T08:30:00.000";
            providers.push_back(std::move(provider));
        }
        const QByteArray serialized = serializeJson(providers);
        // Keeps the test honest about its size: were the entries made shorter, it would fail here
        // and not go on with a reply that is no longer long.
        QVERIFY(serialized.size() >= 51'200);
        m_link.reply(ActionMethod::getExternalProviders, json::string(serialized.toStdString()));
        const QList<ExternalProvider> got = test::await(m_core->getExternalProviders());
        QCOMPARE(got.size(), 1000);
        QCOMPARE(got.last().name, QStringLiteral("provider-999"));
        QCOMPARE(got.last().count, 999);
    }

    void setupCallbackRunsBeforeTheReply() {
        m_link.reply(ActionMethod::setupConfig, json::string(""));
        // Holds back the scripted reply until the one-shot is resolved, which gives the test a
        // moment between sending and answering.
        m_link.hold = OneShot<bool>();
        bool callbackRan = false;
        bool repliedBeforeCallback = false;
        // Resolving this copy also releases the link, as both refer to the same one-shot.
        const OneShot<bool> hold = *m_link.hold;
        std::optional<QString> outcome;
        // The lambda stays in a named variable because its coroutine still reads the captures
        // through it after being suspended.
        const auto run = [&]() -> QCoro::Task<void> {
            auto call = m_core->setupConfig(SetupParams{}, [&] { callbackRan = true; });
            outcome = co_await call;
        };
        // The task starts at once and runs until it has to wait for the reply. By the next line
        // the callback has therefore run and the action has been sent.
        auto running = run();
        QVERIFY(callbackRan);
        QCOMPARE(m_link.sent.size(), 1);
        // Noted before the reply is released. An outcome at this point would mean that the call
        // had not waited for the core.
        repliedBeforeCallback = outcome.has_value();
        hold.resolve(true);
        QVERIFY(test::waitUntil([&] { return outcome.has_value(); }, 1000));
        QVERIFY(!repliedBeforeCallback);
        QCOMPARE(*outcome, QString());
    }

    void validationFileIsPrivateAndRemoved() {
        const QString config = QStringLiteral("proxies: []\npassword: s3cret\n");
        QString seenPath;
        // The file exists only while the call is running, so its content and mode have to be
        // checked at the moment the action is sent.
        m_link.onSend = [&](const Sent& sent) {
            seenPath = text(sent.data);
            QFile file(seenPath);
            QVERIFY(file.open(QIODevice::ReadOnly));
            QCOMPARE(QString::fromUtf8(file.readAll()), config);
            struct stat info {};
            QCOMPARE(::stat(QFile::encodeName(seenPath).constData(), &info), 0);
            // Only the owner may read or write the file, since a configuration can hold passwords
            // like the one above.
            QCOMPARE(info.st_mode & 0777, mode_t(0600));
        };
        m_link.reply(ActionMethod::validateConfig, json::string("yaml: line 2: bad"));
        QCOMPARE(test::await(m_core->validateConfigWithData(config)), QStringLiteral("yaml: line 2: bad"));
        // Shows that the hook ran. With an empty path the check that the file is gone would prove
        // nothing.
        QVERIFY(!seenPath.isEmpty());
        QVERIFY(!QFileInfo::exists(seenPath));
    }

    void validationFileIsRemovedWhenTheCoreIsSilent() {
        QString seenPath;
        m_link.onSend = [&](const Sent& sent) { seenPath = text(sent.data); };
        // The exception leaves by another way than a normal reply, and the temporary file must be
        // removed on that way too.
        QVERIFY_THROWS_EXCEPTION(CoreNoAnswerError,
                                 test::await(m_core->validateConfigWithData(QStringLiteral("a: 1"))));
        QVERIFY(!seenPath.isEmpty());
        QVERIFY(!QFileInfo::exists(seenPath));
    }

    void initGeoCopiesOnlyMissingFiles() {
        QVERIFY(QDir().mkpath(homeDir()));
        const QDir home(homeDir());
        for (const QString& name : CoreController::kGeoFileNames) {
            // Every geo file but this one is put in place beforehand, so a single copy is left for
            // initGeo to make.
            if (name != QStringLiteral("GEOSITE.dat")) {
                QFile own(home.filePath(name));
                QVERIFY(own.open(QIODevice::WriteOnly));
                own.write("mine");
            }
        }
        QVERIFY(m_core->initGeo());
        // The missing file must match the bundled asset byte for byte, while the file checked
        // below must still hold "mine".
        QCOMPARE(test::readFile(home.filePath(QStringLiteral("GEOSITE.dat"))),
                 bundled(QStringLiteral("GEOSITE.dat")));
        QFile kept(home.filePath(QStringLiteral("ASN.mmdb")));
        QVERIFY(kept.open(QIODevice::ReadOnly));
        QCOMPARE(kept.readAll(), QByteArray("mine"));
    }

    void initGeoReplacesOnlyTheOldPlaceholder_data() {
        QTest::addColumn<QByteArray>("present");
        QTest::addColumn<bool>("replaced");
        // A file is replaced only if its whole content equals this text. With "more" appended it
        // counts as the user's own and stays.
        const QByteArray placeholder("NELMO placeholder ASN.mmdb: not real geo data\n");
        QTest::newRow("old placeholder") << placeholder << true;
        QTest::newRow("placeholder text followed by more") << placeholder + "more" << false;
        QTest::newRow("the user's own file") << QByteArray("mine") << false;
    }
    void initGeoReplacesOnlyTheOldPlaceholder() {
        QFETCH(QByteArray, present);
        QFETCH(bool, replaced);
        const QString target = QDir(homeDir()).filePath(QStringLiteral("ASN.mmdb"));
        // The file is in place before initGeo runs, so whether it is kept or replaced depends on
        // its content alone.
        QVERIFY(test::writeFile(target, present));
        QVERIFY(m_core->initGeo());
        QVERIFY(m_geoFailures.isEmpty());
        // The same check serves both outcomes: the bundled bytes after a replacement, the
        // untouched content otherwise.
        const QByteArray expected = replaced ? bundled(QStringLiteral("ASN.mmdb")) : present;
        QCOMPARE(test::readFile(target), expected);
    }

    void initGeoWithAllPresentReadsNoAsset() {
        // The first run fills the empty home directory from the real assets.
        QVERIFY(m_core->initGeo());
        // With the assets now out of reach, the second run can succeed only if it does not try to
        // read them.
        m_core->setGeoAssetDir(m_home->filePath(QStringLiteral("no-assets")));
        QVERIFY(m_core->initGeo());
        QVERIFY(m_geoFailures.isEmpty());
    }

    void failedGeoCopyIsReportedAndLeavesNothing() {
        m_core->setGeoAssetDir(m_home->filePath(QStringLiteral("no-assets")));
        // A good reply is scripted, so the false result must come from the geo files and not from
        // a silent core.
        m_link.reply(ActionMethod::initClash, true);
        QCOMPARE(test::await(m_core->init(0)), false);
        // Several files are missing, yet there is one report, and it names GEOIP.metadb.
        QCOMPARE(m_geoFailures.size(), 1);
        QVERIFY(m_geoFailures.first().contains(QStringLiteral("GEOIP.metadb")));
        // Hidden files are listed as well, so a half-written temporary copy would be noticed.
        QVERIFY(QDir(homeDir()).entryList(QDir::Files | QDir::Hidden).isEmpty());
        // The geo files are prepared before initClash is sent, and a failure there keeps the core
        // from being initialised.
        QVERIFY(m_link.sent.isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestCoreFacade)
#include "tst_core_facade.moc"
