/*
 * Checks the JSON exchange with the core in both directions: requests written as lines, and
 * replies and pushed events read back. A request carries its parameters as a JSON text inside the
 * JSON line, so encodedParams runs before actionLine, and decodeParams undoes that inner step. A
 * reply passes through readActionResult first, and the result then goes to readPushedEvent or
 * toResult. Both reading layers report a refusal as an empty optional, while the parameter and
 * proxy readers throw JsonError. Expected lines are compared as exact bytes, so key order counts
 * as well as content.
 */
#include "models/core/action.h"
#include "models/core/action_result.h"
#include "models/core/core_params.h"
#include "models/core/proxies_data.h"
#include "support/json_quotes.h"

#include <QTest>

using namespace nelmo;
using nelmo::test::q;

namespace {

// Takes the same two steps for the reply tests: parse the bytes, then interpret the value. An
// empty optional therefore means valid JSON that is no acceptable reply.
std::optional<ActionResult> read(const QByteArray& text) {
    return readActionResult(parseJson(text));
}

} // namespace

// Qt Test runs the private slots as tests and pairs a slot with the one of the same name plus
// _data, which supplies its rows. Renaming one of a pair without the other breaks that link.
class TestCoreProtocol : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void actionLines_data() {
        QTest::addColumn<Action>("action");
        QTest::addColumn<QByteArray>("expected");
        // An action without an argument still writes its data key, as null. The id is written as
        // the caller gives it.
        QTest::newRow("no argument") << Action{ActionMethod::getIsInit, nullptr,
                                               QStringLiteral("getIsInit#1a")}
                                     << q(R"({'method':'getIsInit','data':null,'id':'getIsInit#1a'})");
        // The parameters become one JSON string, so their quotes are escaped within the line.
        // Sending the object directly would give data another JSON type, which decodeParams
        // refuses.
        QTest::newRow("init params are a JSON text")
            << Action{ActionMethod::initClash, encodedParams(InitParams{QStringLiteral("/home/u/.nelmo"), 0}),
                      QStringLiteral("initClash#2")}
            << q(R"({'method':'initClash','data':'{\'home-dir\':\'/home/u/.nelmo\',\'version\':0}',)"
                 R"('id':'initClash#2'})");
        // Proxy is inserted before Auto and must be written first. A map that sorted its keys
        // would put Auto ahead and fail this row.
        SetupParams setup;
        setup.selectedMap.insert(QStringLiteral("Proxy"), QStringLiteral("hk-01"));
        setup.selectedMap.insert(QStringLiteral("Auto"), QStringLiteral("jp-02"));
        setup.testUrl = QStringLiteral("https://t.example/204");
        QTest::newRow("setup keeps selection order")
            << Action{ActionMethod::setupConfig, encodedParams(setup), QStringLiteral("setupConfig#3")}
            << q(R"({'method':'setupConfig','data':'{\'selected-map\':{\'Proxy\':\'hk-01\',\'Auto\':\'jp-02\'},)"
                 R"(\'test-url\':\'https://t.example/204\'}','id':'setupConfig#3'})");
        QTest::newRow("change proxy in UTF-8")
            << Action{ActionMethod::changeProxy,
                      encodedParams(ChangeProxyParams{QStringLiteral("Proxy"), QStringLiteral("日本")}),
                      QStringLiteral("changeProxy#4")}
            << q(R"({'method':'changeProxy','data':'{\'group-name\':\'Proxy\',\'proxy-name\':\'日本\'}',)"
                 R"('id':'changeProxy#4'})");
        // The timeout comes from the shared constant, while the expected line spells out 5000.
        // Changing the constant therefore fails here instead of silently altering the request.
        QTest::newRow("delay test always asks 5000 ms")
            << Action{ActionMethod::asyncTestDelay,
                      encodedParams(DelayTestParams{QStringLiteral("a"), DelayTestParams::timeoutMs,
                                                    QStringLiteral("http://x/")}),
                      QStringLiteral("asyncTestDelay#5")}
            << q(R"({'method':'asyncTestDelay','data':'{\'proxy-name\':\'a\',\'timeout\':5000,)"
                 R"(\'test-url\':\'http://x/\'}','id':'asyncTestDelay#5'})");
        QTest::newRow("geo data")
            << Action{ActionMethod::updateGeoData,
                      encodedParams(
                          UpdateGeoDataParams{QStringLiteral("MMDB"), QStringLiteral("GEOIP.metadb")}),
                      QStringLiteral("updateGeoData#6")}
            << q(R"({'method':'updateGeoData','data':'{\'geo-type\':\'MMDB\',\'geo-name\':\'GEOIP.metadb\'}',)"
                 R"('id':'updateGeoData#6'})");
        // A plain argument is no parameter record: it skips encodedParams and is encoded once, so
        // the path has no inner escaped quotes. The boolean below likewise stays a JSON boolean.
        QTest::newRow("plain path argument")
            << Action{ActionMethod::deleteFile, json::string("/h/profiles/1.yaml"),
                      QStringLiteral("deleteFile#7")}
            << q(R"({'method':'deleteFile','data':'/h/profiles/1.yaml','id':'deleteFile#7'})");
        QTest::newRow("plain boolean argument")
            << Action{ActionMethod::getTraffic, true, QStringLiteral("getTraffic#8")}
            << q(R"({'method':'getTraffic','data':true,'id':'getTraffic#8'})");
    }
    void actionLines() {
        QFETCH(Action, action);
        QFETCH(QByteArray, expected);
        // The line break belongs to the written action but not to the rows, so it is added here.
        // Exactly one is expected at the end.
        QCOMPARE(actionLine(action), expected + '\n');
    }

    // The selected name contains quotes, so it meets both levels of escaping: once inside the
    // parameter text and again when that text becomes a string in the line. Each level has to be
    // undone exactly once to give back the same value.
    void selectionTextIsEscapedOnce() {
        SetupParams setup{{{QStringLiteral("G"), QStringLiteral("jp \"2\"")}}, QString()};
        const json::value data = encodedParams(setup);
        QVERIFY(data.is_string());
        QCOMPARE(decodeParams<SetupParams>(data), setup);
        // The line is read back with the reply reader, which works because a request has the same
        // method, data and id keys and an absent code counts as success. The trailing line break
        // is chopped off first.
        QCOMPARE(
            readActionResult(
                parseJson(actionLine({ActionMethod::setupConfig, data, QStringLiteral("s#1")}).chopped(1)))
                ->data,
            data);
    }

    // The code column holds 0 for success and -1 for an error. In rows that are not readable, code
    // and event are only fillers, because the test compares them just when a result exists.
    void readsReplies_data() {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<bool>("readable");
        QTest::addColumn<int>("code");
        QTest::addColumn<bool>("event");
        QTest::newRow("no code is success")
            << q(R"({'method':'getIsInit','data':true,'id':'a'})") << true << 0 << false;
        QTest::newRow("null code is success")
            << q(R"({'method':'getIsInit','data':true,'id':'a','code':null})") << true << 0 << false;
        QTest::newRow("error code") << q(R"({'method':'getConfig','data':'bad','id':'a','code':-1})") << true
                                    << -1 << false;
        // An unknown number refuses the whole reply; it is not folded into the error result. The
        // same goes for a code of the wrong type, even the text '0'.
        QTest::newRow("code 1 is dropped")
            << q(R"({'method':'getIsInit','data':true,'id':'a','code':1})") << false << 0 << false;
        QTest::newRow("code as text is dropped")
            << q(R"({'method':'getIsInit','data':true,'id':'a','code':'0'})") << false << 0 << false;
        QTest::newRow("unknown method is dropped")
            << q(R"({'method':'getSomething','data':true,'id':'a'})") << false << 0 << false;
        QTest::newRow("missing method is dropped") << q(R"({'data':true,'id':'a'})") << false << 0 << false;
        QTest::newRow("not an object is dropped") << q(R"(['getIsInit'])") << false << 0 << false;
        // The empty id alone makes an event here. The method is getProxies, yet the reply counts
        // as pushed because no request id is given.
        QTest::newRow("empty id is an event whatever the method")
            << q(R"({'method':'getProxies','data':{'type':'loaded','data':'p'},'id':''})") << true << 0
            << true;
        // An absent or null id is not the same as an empty one: the reply stays readable, but
        // neither isEvent nor readPushedEvent accepts it as an event, although its method is
        // message.
        QTest::newRow("missing id is no event")
            << q(R"({'method':'message','data':{'type':'loaded','data':'p'}})") << true << 0 << false;
        QTest::newRow("null id is no event")
            << q(R"({'method':'message','data':{'type':'loaded','data':'p'},'id':null})") << true << 0
            << false;
        // A number is not converted to text for the id; the reply is refused as a whole.
        QTest::newRow("numeric id is dropped")
            << q(R"({'method':'message','data':1,'id':7})") << false << 0 << false;
    }
    void readsReplies() {
        QFETCH(QByteArray, text);
        QFETCH(bool, readable);
        QFETCH(int, code);
        QFETCH(bool, event);
        const auto result = read(text);
        QCOMPARE(result.has_value(), readable);
        if (result) {
            // Turns the enum back into the number used on the wire, so that the rows can state
            // plain integers.
            QCOMPARE(result->code == ResultType::success ? 0 : -1, code);
            QCOMPARE(result->isEvent(), event);
            // Both checks can share one column because the event rows carry a well-formed type and
            // data. An event with a bad payload would pass isEvent and still give no pushed event,
            // as the pushedEvents rows show.
            QCOMPARE(readPushedEvent(*result).has_value(), event);
        }
    }

    // The reply reader must hand the payload on untouched, with its nested list, fraction and
    // null, since its meaning depends on the method.
    void keepsReplyDataUnchanged() {
        const auto result =
            read(q(R"({'method':'getProxies','data':{'b':[1,2.5,null],'a':'x'},'id':'p#1'})"));
        QVERIFY(result);
        QCOMPARE(result->data, parseJson(q(R"({'b':[1,2.5,null],'a':'x'})")));
        // Order is checked separately: b was sent before a and must still come first, so the
        // object may not be sorted on the way.
        QCOMPARE(result->data.get_object().begin()->key(), "b");
        QCOMPARE(result->id, std::optional<QString>(QStringLiteral("p#1")));
        // A reply without a data key is accepted and its data reads as null.
        QVERIFY(read(q(R"({'method':'forceGc','id':'x'})"))->data.is_null());
    }

    // The type column is compared only for readable rows, so the 0 in the refused ones says
    // nothing about an event type.
    void pushedEvents_data() {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<bool>("readable");
        QTest::addColumn<int>("type");
        QTest::newRow("log")
            << q(R"({'method':'message','id':'','data':{'type':'log','data':{'Payload':'p'}}})") << true
            << int(CoreEventType::log);
        QTest::newRow("crash")
            << q(R"({'method':'message','id':'','data':{'type':'crash','data':'socket done'}})") << true
            << int(CoreEventType::crash);
        // An unknown type is refused by readPushedEvent, not by the reply reader, which does not
        // look into the payload.
        QTest::newRow("unknown type")
            << q(R"({'method':'message','id':'','data':{'type':'boom','data':1}})") << false << 0;
        QTest::newRow("data is no object") << q(R"({'method':'message','id':'','data':'log'})") << false << 0;
    }
    void pushedEvents() {
        QFETCH(QByteArray, text);
        QFETCH(bool, readable);
        QFETCH(int, type);
        const auto result = read(text);
        // Requires the outer reply to be readable in each row, so that an empty event below can
        // only come from the payload.
        QVERIFY(result);
        const auto event = readPushedEvent(*result);
        QCOMPARE(event.has_value(), readable);
        if (event) {
            QCOMPARE(int(event->type), type);
        }
    }

    // Writes a value, compares the exact text and reads it back. A success code is written as 0
    // although readers also accept its absence, so the written form is one of several readable
    // ones.
    void writesResultsSymmetrically() {
        const ActionResult reply{ActionMethod::getConfig, json::string("broken"),
                                 QStringLiteral("getConfig#1"), ResultType::error};
        const QByteArray text = serializeJson(toJson(reply));
        QCOMPARE(text, q(R"({'method':'getConfig','data':'broken','id':'getConfig#1','code':-1})"));
        QCOMPARE(read(text), std::optional<ActionResult>(reply));

        // eventLine wraps the event in a message reply with an empty id. That empty id is what
        // lets readPushedEvent recognise it after the round trip.
        const CoreEvent event{CoreEventType::loaded, json::string("provider")};
        const QByteArray pushed = serializeJson(toJson(eventLine(event)));
        QCOMPARE(pushed,
                 q(R"({'method':'message','data':{'type':'loaded','data':'provider'},'id':'','code':0})"));
        QCOMPARE(readPushedEvent(*read(pushed)), std::optional<CoreEvent>(event));
    }

    // A reply turns into either data or a message, never both in these rows: success keeps the
    // payload and leaves the message empty, an error turns the payload into the message.
    void repliesAsResults_data() {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<bool>("success");
        QTest::addColumn<QString>("message");
        QTest::newRow("object") << q(R"({'method':'getConfig','data':{'rule':[]},'id':'a'})") << true
                                << QString();
        QTest::newRow("error text") << q(R"({'method':'getConfig','data':'yaml: line 3','id':'a','code':-1})")
                                    << false << QStringLiteral("yaml: line 3");
        // An error payload that is no string is shown in the text form, {e: 1}, without the quotes
        // JSON would have.
        QTest::newRow("error object") << q(R"({'method':'getConfig','data':{'e':1},'id':'a','code':-1})")
                                      << false << QStringLiteral("{e: 1}");
    }
    void repliesAsResults() {
        QFETCH(QByteArray, text);
        QFETCH(bool, success);
        QFETCH(QString, message);
        const auto reply = read(text);
        // The optional is used without a check, so a row added here must hold a reply that the
        // reader accepts.
        const auto result = toResult(*reply);
        QCOMPARE(result.isSuccess(), success);
        QCOMPARE(result.message, message);
        QCOMPARE(result.data.has_value(), success);
        if (success) {
            QCOMPARE(*result.data, reply->data);
        }
    }

    // Equality and hash must agree: the two maps hold the same pairs in another order, so they
    // compare equal and hash alike. The text form still follows insertion order, as the written
    // JSON does.
    void setupParamsIgnoreInsertionOrder() {
        SetupParams a{
            {{QStringLiteral("A"), QStringLiteral("1")}, {QStringLiteral("B"), QStringLiteral("2")}},
            QStringLiteral("u")};
        SetupParams b{
            {{QStringLiteral("B"), QStringLiteral("2")}, {QStringLiteral("A"), QStringLiteral("1")}},
            QStringLiteral("u")};
        QVERIFY(a == b);
        QCOMPARE(hashOf(a), hashOf(b));
        // Inserting an existing key replaces its value, so b now holds A as 3 and differs from a
        // by content, not by size.
        b.selectedMap.insert(QStringLiteral("A"), QStringLiteral("3"));
        QVERIFY(!(a == b));
        QCOMPARE(toText(a), QStringLiteral("SetupParams(selectedMap: {A: 1, B: 2}, testUrl: u)"));
    }

    // The text forms are neither JSON nor quoted: enum values carry their type name and an absent
    // id prints as null. Field names follow the record, such as groupName, not the JSON key
    // group-name.
    void textForms() {
        QCOMPARE(
            toText(Action{ActionMethod::closeConnection, json::string("c1"),
                          QStringLiteral("closeConnection#1")}),
            QStringLiteral("Action(method: ActionMethod.closeConnection, data: c1, id: closeConnection#1)"));
        QCOMPARE(toText(ChangeProxyParams{QStringLiteral("G"), QStringLiteral("P")}),
                 QStringLiteral("ChangeProxyParams(groupName: G, proxyName: P)"));
        QCOMPARE(toText(ActionResult{ActionMethod::forceGc, true, std::nullopt, ResultType::success}),
                 QStringLiteral("ActionResult(method: ActionMethod.forceGc, data: true, id: null, "
                                "code: ResultType.success)"));
    }

    void decodeParamsNeedsAText_data() {
        QTest::addColumn<QByteArray>("data");
        QTest::addColumn<bool>("readable");
        // The accepted value is a JSON string whose content is again JSON. The next row holds the
        // same fields as a plain object and is refused, so a sender cannot skip the inner
        // encoding.
        QTest::newRow("text") << q(R"('{\'home-dir\':\'/h\',\'version\':0}')") << true;
        QTest::newRow("object sent once-encoded") << q(R"({'home-dir':'/h','version':0})") << false;
        QTest::newRow("text without home") << q(R"('{\'version\':0}')") << false;
        // Here the outer string parses and only its content is broken. That failure has to arrive
        // as a JsonError too, so callers need one handler for both levels.
        QTest::newRow("text that is no JSON") << q(R"('{home')") << false;
    }
    void decodeParamsNeedsAText() {
        QFETCH(QByteArray, data);
        QFETCH(bool, readable);
        try {
            const auto params = decodeParams<InitParams>(parseJson(data));
            // Fails the row if decoding went through although a refusal was expected. The handler
            // below covers the opposite case.
            QVERIFY(readable);
            QCOMPARE(params, (InitParams{QStringLiteral("/h"), 0}));
        } catch (const JsonError&) {
            QVERIFY(!readable);
        }
    }

    // Both keys are required even when empty, and a wrong type at either level refuses the whole
    // report instead of skipping the bad entry.
    void proxiesData_data() {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<bool>("readable");
        QTest::newRow("complete")
            << q(R"({'proxies':{'DIRECT':{'name':'DIRECT','type':'Direct'}},'all':['DIRECT']})") << true;
        QTest::newRow("without all") << q(R"({'proxies':{}})") << false;
        QTest::newRow("without proxies") << q(R"({'all':[]})") << false;
        QTest::newRow("name that is no text") << q(R"({'proxies':{},'all':[1]})") << false;
        QTest::newRow("proxy that is no object") << q(R"({'proxies':{'a':1},'all':[]})") << false;
        QTest::newRow("proxies that are no object") << q(R"({'proxies':[],'all':[]})") << false;
        QTest::newRow("no object") << q(R"([])") << false;
    }
    // The link decodes large reports by taking the parsed objects over: it reads exactly what the
    // record reader reads, failing with the same words.
    void proxiesData() {
        QFETCH(QByteArray, text);
        QFETCH(bool, readable);
        // Keeps the first reader's error text beyond its handler, so the second reader can be run
        // and compared afterwards. It stays empty when the report was accepted.
        std::optional<std::string> failure;
        try {
            const auto data = fromJson<ProxiesData>(parseJson(text));
            QVERIFY(readable);
            QCOMPARE(data.all, QList<QString>{QStringLiteral("DIRECT")});
            // Writing gives back the input byte for byte, which shows that the proxy's fields and
            // their order survive the record.
            QCOMPARE(serializeJson(toJson(data)), text);
            // The text is parsed anew because this reader takes the parsed value over instead of
            // only looking at it.
            QCOMPARE(takeProxiesData(parseJson(text)), data);
        } catch (const JsonError& error) {
            QVERIFY(!readable);
            failure = error.what();
        }
        if (failure) {
            try {
                takeProxiesData(parseJson(text));
                // Reached only when nothing was thrown. QFAIL records the failure and returns from
                // the test.
                QFAIL("the taking reader must refuse what the record reader refuses");
            } catch (const JsonError& error) {
                QCOMPARE(std::string(error.what()), *failure);
            }
        }
    }

    // Separates the methods the application sends itself from those it does not. The method
    // message is false here, and it is also the one under which eventLine writes events.
    void sentActions_data() {
        QTest::addColumn<ActionMethod>("method");
        QTest::addColumn<bool>("sent");
        QTest::newRow("initClash") << ActionMethod::initClash << true;
        QTest::newRow("deleteFile") << ActionMethod::deleteFile << true;
        QTest::newRow("crash") << ActionMethod::crash << true;
        QTest::newRow("message") << ActionMethod::message << false;
        QTest::newRow("getCountryCode") << ActionMethod::getCountryCode << false;
        QTest::newRow("getCurrentProfileName") << ActionMethod::getCurrentProfileName << false;
    }
    void sentActions() {
        QFETCH(ActionMethod, method);
        QFETCH(bool, sent);
        QCOMPARE(isSentByApplication(method), sent);
    }
};

// The guiless main needs no display. The generated moc file is included after it because the
// Q_OBJECT class is defined in this source file and not in a header.
QTEST_GUILESS_MAIN(TestCoreProtocol)
#include "tst_core_protocol.moc"
