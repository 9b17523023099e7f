/*
 * Pins down how enum values are written to JSON and text and read back, so that data already
 * stored keeps its meaning when an enum is edited. One template sends every value of an enum
 * through toJson and fromJson, and tables then fix the exact stored forms that differ from the C++
 * names. The last two tests cover the way in: text that is no stored form must raise
 * std::invalid_argument, and the message must help the reader of it. A new enum is covered only
 * once it's added to the list in everyStoredFormRoundTrips.
 */
#include "common/value_codec.h"
#include "enum/enums.h"

#include <QTest>

using namespace nelmo;

class TestEnums : public QObject {
    Q_OBJECT

private:
    // Walks all values of E, so a value added to a listed enum is covered without a change here. A
    // failing QCOMPARE returns from this helper alone: the remaining values of E are passed over,
    // but the caller goes on to the next enum.
    template <NelmoEnum E>
    static void checkRoundTrip() {
        for (const E value : enumValues<E>()) {
            QCOMPARE(fromJson<E>(toJson(value)), value);
            // The text form is the type name, a dot and more, as in "LogLevel.warning"; the dot in
            // the prefix keeps a longer type name from passing.
            QVERIFY(enumText(value).startsWith(toQString(enumTypeName<E>()) + u'.'));
        }
    }

private Q_SLOTS:
    void everyStoredFormRoundTrips() {
        checkRoundTrip<Mode>();
        checkRoundTrip<LogLevel>();
        checkRoundTrip<GroupType>();
        checkRoundTrip<TrafficUnit>();
        checkRoundTrip<TunStack>();
        checkRoundTrip<DnsMode>();
        checkRoundTrip<FindProcessMode>();
        checkRoundTrip<GeodataLoader>();
        checkRoundTrip<ExternalControllerStatus>();
        checkRoundTrip<RouteMode>();
        checkRoundTrip<ResultType>();
        checkRoundTrip<CoreEventType>();
        checkRoundTrip<ActionMethod>();
        checkRoundTrip<OverwriteType>();
        checkRoundTrip<RuleScene>();
        checkRoundTrip<RuleTarget>();
        checkRoundTrip<RuleAction>();
        checkRoundTrip<HotAction>();
        checkRoundTrip<KeyboardModifier>();
        checkRoundTrip<AuthorizeCode>();
        checkRoundTrip<ProfileType>();
        checkRoundTrip<ProxiesType>();
        checkRoundTrip<ProxiesSortType>();
        checkRoundTrip<ProxiesLayout>();
        checkRoundTrip<ProxiesIconStyle>();
        checkRoundTrip<ProxyCardType>();
        checkRoundTrip<AccessControlMode>();
        checkRoundTrip<AccessSortType>();
        checkRoundTrip<RestoreStrategy>();
        checkRoundTrip<DashboardWidget>();
        checkRoundTrip<CoreStatus>();
        checkRoundTrip<ViewMode>();
        checkRoundTrip<NavigationItemMode>();
        checkRoundTrip<PageLabel>();
        checkRoundTrip<FunctionTag>();
        checkRoundTrip<LoadingTag>();
        checkRoundTrip<QueryTag>();
        checkRoundTrip<Language>();
        checkRoundTrip<ChipType>();
        checkRoundTrip<CommonCardType>();
    }

    void countsAndOrder() {
        QCOMPARE(enumCount<ActionMethod>, 39u);
        QCOMPARE(enumCount<RuleAction>, 33u);
        QCOMPARE(enumName(ActionMethod::getCurrentProfileName), "getCurrentProfileName");
        // Indexes count from 0, so 32 of 33 makes MATCH the last value; one added after it changes
        // the count above but not this line.
        QCOMPARE(enumIndex(RuleAction::MATCH), 32);
        QCOMPARE(enumIndex(LogLevel::silent), 4);
        QCOMPARE(enumIndex(HotAction::start), 0);
        QCOMPARE(enumIndex(HotAction::tun), 4);
    }

    void storedForms_data() {
        QTest::addColumn<QString>("json");
        QTest::addColumn<QString>("expected");
        QTest::newRow("fake-ip") << toText(toJson(DnsMode::fakeIp)) << QStringLiteral("fake-ip");
        QTest::newRow("redir-host") << toText(toJson(DnsMode::redirHost)) << QStringLiteral("redir-host");
        // A closed controller is stored as empty text, not as the word "close", which
        // rejectedTexts expects to be refused.
        QTest::newRow("controller closed") << toText(toJson(ExternalControllerStatus::close)) << QString();
        QTest::newRow("controller open")
            << toText(toJson(ExternalControllerStatus::open)) << QStringLiteral("127.0.0.1:9090");
        // Results are stored as JSON numbers. Serializing keeps the difference visible: the number
        // gives 0, while a string would come out with quotes around it.
        QTest::newRow("result success")
            << serializeJsonText(toJson(ResultType::success)) << QStringLiteral("0");
        QTest::newRow("result error") << serializeJsonText(toJson(ResultType::error)) << QStringLiteral("-1");
        // delete is a C++ keyword, so the enumerator carries an underscore that must not reach the
        // stored form.
        QTest::newRow("keyword value") << toStored(ChipType::delete_) << QStringLiteral("delete");
        QTest::newRow("text form") << enumText(LogLevel::warning) << QStringLiteral("LogLevel.warning");
    }
    void storedForms() {
        QFETCH(QString, json);
        QFETCH(QString, expected);
        QCOMPARE(json, expected);
    }

    void rejectedTexts_data() {
        QTest::addColumn<QString>("json");
        // fromJson needs its enum as a template argument, fixed at compile time, so a row carries
        // a number that the switch turns into a type: 0 DnsMode, 1 ExternalControllerStatus, 2
        // ResultType, anything else Mode.
        QTest::addColumn<int>("which");
        QTest::newRow("fakeIp is a name, not a stored form") << QStringLiteral("\"fakeIp\"") << 0;
        QTest::newRow("close") << QStringLiteral("\"close\"") << 1;
        QTest::newRow("open") << QStringLiteral("\"open\"") << 1;
        QTest::newRow("success as text") << QStringLiteral("\"success\"") << 2;
        // A number of the right JSON type is still refused when it's neither 0 nor -1.
        QTest::newRow("result 1") << QStringLiteral("1") << 2;
        QTest::newRow("unknown mode") << QStringLiteral("\"Rule\"") << 3;
    }
    void rejectedTexts() {
        QFETCH(QString, json);
        QFETCH(int, which);
        const auto value = parseJson(json);
        switch (which) {
        case 0:
            QVERIFY_THROWS_EXCEPTION(std::invalid_argument, fromJson<DnsMode>(value));
            break;
        case 1:
            QVERIFY_THROWS_EXCEPTION(std::invalid_argument, fromJson<ExternalControllerStatus>(value));
            break;
        case 2:
            QVERIFY_THROWS_EXCEPTION(std::invalid_argument, fromJson<ResultType>(value));
            break;
        default:
            QVERIFY_THROWS_EXCEPTION(std::invalid_argument, fromJson<Mode>(value));
        }
    }

    void errorNamesTextAndForms() {
        // Caught by hand because the message itself is examined. QFAIL is reached only if
        // fromStored returns normally.
        try {
            fromStored<DnsMode>(u"fakeIp");
            QFAIL("expected an error");
        } catch (const std::invalid_argument& error) {
            const QString text = QString::fromUtf8(error.what());
            QVERIFY2(text.contains(u"\"fakeIp\""), qPrintable(text));
            // The message has to list all accepted forms, quoted and in this order, so that
            // whoever wrote the enumerator's name can see the spelling "fake-ip".
            QVERIFY2(text.contains(u"\"normal\", \"fake-ip\", \"redir-host\", \"hosts\""), qPrintable(text));
        }
    }
};

QTEST_GUILESS_MAIN(TestEnums)
#include "tst_enums.moc"
