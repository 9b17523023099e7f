// The readers of the panel's answers: numbers given as texts, nulls and missing members, the order's
// billing period, invite figures and ticket authorship, and 64-bit ids kept exact.

#include "airport/v2_account_records.h"
#include "airport/v2_invite_records.h"
#include "airport/v2_order_records.h"
#include "airport/v2_plan_records.h"
#include "airport/v2_subscribe_data.h"
#include "airport/v2_ticket_records.h"
#include "common/app_errors.h"
#include "support/json_quotes.h"

#include <QTest>

using namespace nelmo;

using OptionalInt = std::optional<qint64>;

namespace {

// The JSON in this class is written with single quotes, so that the C++ literals need no escaped
// double quotes.
json::value panelJson(const char* text) {
    return parseJson(test::q(text));
}

// What reading the subscription gave: its figures and reset day, or the failure's kind and text.
QString subscribeOutcome(const json::value& data) {
    // Figures and failures both come back as text, so one QString column can hold either result.
    // Any other exception passes through and fails the test.
    try {
        const V2SubscribeData read = V2SubscribeData::fromJson(data);
        // The optional is asked whether it holds a value, not whether the day is nonzero, so a
        // reset day of 0 prints "0" and stays distinct from "none".
        return toText(read.toSubscriptionInfo()) + QStringLiteral(" reset ") +
               (read.resetDay ? QString::number(*read.resetDay) : QStringLiteral("none"));
    } catch (const JsonError&) {
        return QStringLiteral("type error");
    } catch (const MessageError& error) {
        return error.message();
    }
}

} // namespace

// Qt Test pairs each slot with the one of the same name ending in "_data" and runs it once per
// row. The type and name in a QFETCH must match the addColumn of that table, or the run aborts.
class TestPanelRecords : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Each value goes through two readers. They agree on whatever can be read; where it can't,
    // tolerantInt gives 0 and optionalInt gives nothing, so only the second tells a real 0 from an
    // unusable value.
    void tolerantIntegers_data() {
        QTest::addColumn<QByteArray>("value");
        QTest::addColumn<qint64>("tolerant");
        QTest::addColumn<OptionalInt>("optional");
        QTest::newRow("integer text") << QByteArray("'1024'") << qint64(1024) << OptionalInt(1024);
        QTest::newRow("real cut toward zero") << QByteArray("1.9") << qint64(1) << OptionalInt(1);
        QTest::newRow("negative real cut toward zero") << QByteArray("-1.9") << qint64(-1) << OptionalInt(-1);
        QTest::newRow("letters") << QByteArray("'abc'") << qint64(0) << OptionalInt();
        QTest::newRow("null") << QByteArray("null") << qint64(0) << OptionalInt();
        QTest::newRow("signed text with blanks") << QByteArray("' -7 '") << qint64(-7) << OptionalInt(-7);
        // A text must be an integer as a whole: "1.5" is refused, while the number 1.9 above is
        // cut to 1.
        QTest::newRow("real as text") << QByteArray("'1.5'") << qint64(0) << OptionalInt();
        QTest::newRow("boolean") << QByteArray("true") << qint64(0) << OptionalInt();
        // 9007199254740993 is 2^53 + 1, which a double cannot hold: a reader passing through one
        // would give 9007199254740992.
        QTest::newRow("beyond 2^53 exact")
            << QByteArray("9007199254740993") << qint64(9007199254740993) << OptionalInt(9007199254740993);
        // Converting a double outside the range of qint64 is undefined in C++, so such a number
        // has to be refused before it is cut.
        QTest::newRow("real beyond 64 bits") << QByteArray("1e300") << qint64(0) << OptionalInt();
    }
    void tolerantIntegers() {
        QFETCH(QByteArray, value);
        QFETCH(qint64, tolerant);
        QFETCH(OptionalInt, optional);
        const json::value parsed = parseJson(test::q(value.constData()));
        QCOMPARE(tolerantInt(parsed), tolerant);
        QCOMPARE(optionalInt(parsed), optional);
    }

    void subscription_data() {
        QTest::addColumn<QByteArray>("data");
        QTest::addColumn<QString>("outcome");
        // Numbers and texts are mixed on purpose: 20 and plan 3 arrive as texts and still count.
        QTest::newRow("free plan as text, reset today")
            << QByteArray("{'subscribe_url':'http://s/sub?token=t','u':10,'d':'20','transfer_enable':1000,"
                          "'expired_at':1767225600,'plan_id':'3','reset_day':0}")
            << "SubscriptionInfo(upload: 10, download: 20, total: 1000, expire: 1767225600, planId: 3) reset "
               "0";
        // Only the address is required. Missing figures read as 0, and a null e-mail is accepted
        // where a number in its place is a type error.
        QTest::newRow("no plan, no reset day")
            << QByteArray("{'subscribe_url':'u','email':null}")
            << "SubscriptionInfo(upload: 0, download: 0, total: 0, expire: 0, planId: 0) reset none";
        // The plan id is stricter than tolerantInt: 3.0 is not cut to 3 but gives 0, the same as
        // no plan.
        QTest::newRow("plan as a real is no plan id, reset day as text")
            << QByteArray("{'subscribe_url':'u','plan_id':3.0,'reset_day':'15'}")
            << "SubscriptionInfo(upload: 0, download: 0, total: 0, expire: 0, planId: 0) reset 15";
        QTest::newRow("reset day of letters")
            << QByteArray("{'subscribe_url':'u','plan_id':4,'reset_day':'x'}")
            << "SubscriptionInfo(upload: 0, download: 0, total: 0, expire: 0, planId: 4) reset none";
        // A missing, empty or null address gives one and the same message. An address of the wrong
        // type is a different failure, a JsonError, as the row with 5 shows.
        QTest::newRow("address missing") << QByteArray("{'email':'a@b.c'}") << "No subscribe_url";
        QTest::newRow("address empty") << QByteArray("{'subscribe_url':''}") << "No subscribe_url";
        QTest::newRow("address null") << QByteArray("{'subscribe_url':null}") << "No subscribe_url";
        QTest::newRow("address a number") << QByteArray("{'subscribe_url':5}") << "type error";
        QTest::newRow("e-mail a number") << QByteArray("{'subscribe_url':'u','email':5}") << "type error";
    }
    void subscription() {
        QFETCH(QByteArray, data);
        QFETCH(QString, outcome);
        QCOMPARE(subscribeOutcome(panelJson(data.constData())), outcome);
    }

    void planTraffic_data() {
        QTest::addColumn<QByteArray>("plan");
        QTest::addColumn<OptionalInt>("bytes");
        // Small figures count gibibytes: 100 * 2^30 = 107374182400 bytes.
        QTest::newRow("gibibytes") << QByteArray("{'transfer_enable':100}") << OptionalInt(107374182400);
        // The same member already holds bytes at this size, so 1000000 is passed on without being
        // multiplied by 2^30.
        QTest::newRow("bytes from a million on")
            << QByteArray("{'transfer_enable':1000000}") << OptionalInt(1000000);
        QTest::newRow("zero is none") << QByteArray("{'transfer_enable':0}") << OptionalInt();
        QTest::newRow("negative text is none") << QByteArray("{'transfer_enable':'-1'}") << OptionalInt();
        QTest::newRow("missing is none") << QByteArray("{}") << OptionalInt();
    }
    void planTraffic() {
        QFETCH(QByteArray, plan);
        QFETCH(OptionalInt, bytes);
        QCOMPARE(recordFromJson<V2PlanData>(panelJson(plan.constData())).transferEnable, bytes);
    }

    void planReading() {
        // The id is again 2^53 + 1, to show that a record keeps it exact, not only the bare
        // integer readers.
        const V2PlanData plan = recordFromJson<V2PlanData>(
            panelJson("{'id':9007199254740993,'content':null,'month_price':0,'year_price':'9900'}"));
        QCOMPARE(plan.id, qint64(9007199254740993));
        QCOMPARE(plan.content, std::nullopt);
        // A price of 0 is kept as a price, while the missing one-time price below is none. The
        // traffic figure differs: there 0 reads as none.
        QCOMPARE(plan.monthPrice, OptionalInt(0));
        QCOMPARE(plan.yearPrice, OptionalInt(9900));
        QCOMPARE(plan.onetimePrice, std::nullopt);
        // The id accepts an integer in a text, but it has no fallback: letters or a real number
        // throw instead of giving 0. A content that is neither text nor null throws too.
        QCOMPARE(recordFromJson<V2PlanData>(panelJson("{'id':'31'}")).id, 31);
        QVERIFY_THROWS_EXCEPTION(JsonError, recordFromJson<V2PlanData>(panelJson("{'id':'one'}")));
        QVERIFY_THROWS_EXCEPTION(JsonError, recordFromJson<V2PlanData>(panelJson("{'id':1.5}")));
        QVERIFY_THROWS_EXCEPTION(JsonError, recordFromJson<V2PlanData>(panelJson("{'id':1,'content':2}")));
    }

    void paymentMethodFee_data() {
        QTest::addColumn<QByteArray>("method");
        QTest::addColumn<qint64>("amount");
        QTest::addColumn<qint64>("fee");
        // The percentage is taken of the amount and the fixed part added: 2500 * 3 / 100 = 75, and
        // 75 + 30 = 105.
        QTest::newRow("fixed and percent") << QByteArray("{'handling_fee_fixed':30,'handling_fee_percent':3}")
                                           << qint64(2500) << qint64(105);
        // 1500 * 2.50 / 100 = 37.5, which becomes 38. Both fee members arrive as texts here.
        QTest::newRow("texts, a half percent rounded up")
            << QByteArray("{'handling_fee_fixed':'0','handling_fee_percent':'2.50'}") << qint64(1500)
            << qint64(38);
        // 1450 * 1.1 / 100 = 15.95, which becomes 16; cutting the fraction would give 15. The
        // fixed part is missing and adds nothing.
        QTest::newRow("a fraction the floating point misses")
            << QByteArray("{'handling_fee_percent':1.1}") << qint64(1450) << qint64(16);
        QTest::newRow("no fee") << QByteArray("{'handling_fee_fixed':null}") << qint64(2500) << qint64(0);
        // With an amount of 0 even the fixed fee of 30 is not charged.
        QTest::newRow("nothing to pay") << QByteArray("{'handling_fee_fixed':30}") << qint64(0) << qint64(0);
    }
    void paymentMethodFee() {
        QFETCH(QByteArray, method);
        QFETCH(qint64, amount);
        QFETCH(qint64, fee);
        QCOMPARE(recordFromJson<V2PaymentMethod>(panelJson(method.constData())).handlingFeeFor(amount), fee);
    }

    void orderCycle_data() {
        QTest::addColumn<QByteArray>("order");
        QTest::addColumn<QString>("cycle");
        // A cycle given as a number is looked up in a table and becomes the name of a price
        // member, the form that the words below are brought to as well.
        QTest::newRow("5 is one-time") << QByteArray("{'cycle':5}") << "onetime_price";
        QTest::newRow("6 is two years") << QByteArray("{'cycle':6}") << "two_year_price";
        // Capitals and the hyphen are evened out before the synonym is looked up, so "Half-Yearly"
        // ends as "half_year_price".
        QTest::newRow("synonym with capitals and hyphen")
            << QByteArray("{'period':'Half-Yearly'}") << "half_year_price";
        // A word without a synonym is no error: it is kept in lower case, with the hyphen turned
        // into an underscore.
        QTest::newRow("unknown word normalised")
            << QByteArray("{'billing_cycle':'Weekly-Plan'}") << "weekly_plan";
        QTest::newRow("key passes") << QByteArray("{'period':'month_price'}") << "month_price";
        QTest::newRow("null member skipped")
            << QByteArray("{'cycle':null,'period':'yearly'}") << "year_price";
        // Without a period of its own the order takes it from a price in its plan. The monthly
        // price of 0 does not count, so the yearly 9900 decides.
        QTest::newRow("inferred from the plan")
            << QByteArray("{'plan':{'month_price':0,'year_price':9900}}") << "year_price";
        QTest::newRow("nothing usable") << QByteArray("{'plan':{'month_price':null}}") << "";
        QTest::newRow("number outside the table, no plan") << QByteArray("{'cycle':9}") << "";
        // A number the table does not know is treated like a missing one: 0 leads on to the plan,
        // whose only price is the one-time one.
        QTest::newRow("number outside the table, plan")
            << QByteArray("{'cycle':0,'plan':{'onetime_price':1}}") << "onetime_price";
        // The text "5" is not looked up as the number 5, which would give "onetime_price"; it
        // passes through as an unknown word.
        QTest::newRow("number as text stays text") << QByteArray("{'cycle':'5'}") << "5";
        // A text of blanks counts as missing, and a plan price given as text is good enough to
        // infer the period from.
        QTest::newRow("blank text falls back")
            << QByteArray("{'period':'  ','plan':{'quarter_price':'3'}}") << "quarter_price";
    }
    void orderCycle() {
        QFETCH(QByteArray, order);
        QFETCH(QString, cycle);
        QCOMPARE(V2OrderItem::fromJson(panelJson(order.constData())).cycle, cycle);
    }

    void orderReading() {
        // This trade number is far above 2^53 but still fits 64 bits, so it must stay an integer
        // until it is turned into text; through a double its last digits would change.
        const V2OrderItem order = V2OrderItem::fromJson(panelJson(
            "{'trade_no':2024050112345678901,'plan_id':'2','total_amount':1990,'status':3,'created_at':5,"
            "'paid_at':null,'plan':{'transfer_enable':50}}"));
        QCOMPARE(order.tradeNo, QStringLiteral("2024050112345678901"));
        QCOMPARE(order.planId, 2);
        // A null payment time means none, while the 0 read at the end of this test is kept as a
        // value.
        QCOMPARE(order.paidAt, std::nullopt);
        // The plan inside an order follows the gibibyte rule too: 50 becomes 53687091200 bytes.
        // The LL is needed, since that does not fit a 32-bit int.
        QCOMPARE(order.planTransferEnable, OptionalInt(50LL << 30));
        QCOMPARE(V2OrderItem::fromJson(panelJson("{'paid_at':0}")).paidAt, OptionalInt(0));
    }

    void inviteStat_data() {
        QTest::addColumn<QByteArray>("stat");
        QTest::addColumn<QList<qint64>>("figures");
        // The length decides the layout. With five values the second one is already the total
        // commission, so 1200 must not land in the valid invitees, which stay 0.
        QTest::newRow("five values leave out the valid invitees")
            << QByteArray("[3,1200,300,10,900]") << QList<qint64>{3, 0, 1200, 300, 10, 900};
        QTest::newRow("six values in field order")
            << QByteArray("[3,2,1200,300,10,900]") << QList<qint64>{3, 2, 1200, 300, 10, 900};
        // Fewer than five values fill the fields from the front, and the rest are 0.
        QTest::newRow("short array") << QByteArray("['4']") << QList<qint64>{4, 0, 0, 0, 0, 0};
        QTest::newRow("empty array") << QByteArray("[]") << QList<qint64>{0, 0, 0, 0, 0, 0};
        QTest::newRow("object") << QByteArray("{'total_invitee_count':'3','valid_invitee_count':1,"
                                              "'commission_balance':7}")
                                << QList<qint64>{3, 1, 0, 0, 0, 7};
        // Anything that is neither array nor object gives zeros instead of throwing.
        QTest::newRow("text") << QByteArray("'x'") << QList<qint64>{0, 0, 0, 0, 0, 0};
    }
    void inviteStat() {
        QFETCH(QByteArray, stat);
        QFETCH(QList<qint64>, figures);
        const V2InviteStat read = V2InviteStat::fromAny(panelJson(stat.constData()));
        // The outer parentheses keep the commas in the braces from splitting the list into several
        // macro arguments.
        QCOMPARE((QList<qint64>{read.totalInviteeCount, read.validInviteeCount, read.totalCommission,
                                read.pendingCommission, read.commissionRate, read.commissionBalance}),
                 figures);
    }

    void primaryCode_data() {
        QTest::addColumn<QByteArray>("data");
        QTest::addColumn<QString>("code");
        // Status 0 marks a usable code. "a" has status 1 and the second has an empty text, so the
        // third is chosen.
        QTest::newRow("first usable with a text")
            << QByteArray(
                   "{'codes':[{'code':'a','status':1},{'code':'','status':0},{'code':'c','status':0}]}")
            << "c";
        // With no usable code the first one is returned despite its status. The 5 in the list is
        // no code and does not make the reading fail.
        QTest::newRow("else the first") << QByteArray("{'codes':[{'code':'a','status':1},5]}") << "a";
        QTest::newRow("none without codes") << QByteArray("{'codes':'x'}") << "(none)";
    }
    void primaryCode() {
        QFETCH(QByteArray, data);
        QFETCH(QString, code);
        const std::optional<V2InviteCode> primary =
            V2InviteData::fromJson(panelJson(data.constData())).primaryCode();
        QCOMPARE(primary ? primary->code : QStringLiteral("(none)"), code);
    }

    void inviteRecordEmail() {
        // The address is the first of these members that is not null: "invitee_email" is skipped,
        // and "email" comes before "user_email".
        QCOMPARE(
            V2InviteRecord::fromJson(panelJson("{'invitee_email':null,'email':'b@x','user_email':'c@x'}"))
                .email,
            QStringLiteral("b@x"));
        QCOMPARE(V2InviteRecord::fromJson(panelJson("{'get_amount':'150'}")).amount, 150);
    }

    void ticketMessageAuthor_data() {
        QTest::addColumn<QByteArray>("message");
        QTest::addColumn<bool>("isMe");
        // With nothing to tell the author, a message counts as the user's own.
        QTest::newRow("neither is_me nor type") << QByteArray("{}") << true;
        QTest::newRow("type 1 is the support's") << QByteArray("{'type':1}") << false;
        QTest::newRow("type 0 is the user's") << QByteArray("{'type':'0'}") << true;
        QTest::newRow("boolean wins") << QByteArray("{'is_me':false}") << false;
        // "is_me" goes before "type": alone, type 1 would make this the support's message.
        QTest::newRow("text one") << QByteArray("{'is_me':'1','type':1}") << true;
        // An "is_me" that is present but not understood means false; it does not fall back to the
        // default of true.
        QTest::newRow("other text") << QByteArray("{'is_me':'yes'}") << false;
    }
    void ticketMessageAuthor() {
        QFETCH(QByteArray, message);
        QFETCH(bool, isMe);
        QCOMPARE(V2TicketMessage::fromJson(panelJson(message.constData())).isMe, isMe);
    }

    void ticketOwnerDecidesUntypedMessages() {
        // The owner is the text "42" and the first author the number 42, so the match depends on
        // both being read as integers.
        const V2TicketDetail detail = V2TicketDetail::fromJson(
            panelJson("{'id':7,'user_id':'42','reply_status':1,'message':[{'user_id':42,'is_me':false},"
                      "{'user_id':9,'is_me':true},{'user_id':9,'type':0},5,{'user_id':1.5}]}"));
        QCOMPARE(detail.ticket.id, 7);
        QVERIFY(detail.ticket.isAwaitingAdmin());
        // The bare 5 among the five entries is no message and is dropped, which moves the last one
        // to index 3.
        QCOMPARE(detail.messages.size(), 4);
        // Without a type, a known author decides, whatever "is_me" said.
        QCOMPARE(detail.messages[0].isMe, true);
        QCOMPARE(detail.messages[1].isMe, false);
        // Author 9 is not the owner, but type 0 goes before the comparison of authors.
        QCOMPARE(detail.messages[2].isMe, true);
        // A real number is no user id.
        QCOMPARE(detail.messages[3].userId, std::nullopt);
        // With no usable author, no type and no "is_me", the default from ticketMessageAuthor
        // applies.
        QCOMPARE(detail.messages[3].isMe, true);
    }

    void checkoutAndPaymentIds_data() {
        QTest::addColumn<QByteArray>("value");
        QTest::addColumn<qint64>("checkoutType");
        QTest::addColumn<qint64>("paymentId");
        QTest::newRow("integer") << QByteArray("2") << qint64(2) << qint64(2);
        QTest::newRow("text") << QByteArray("'2'") << qint64(2) << qint64(2);
        // These ids do not cut reals: 2.0 is treated as missing, so the checkout type falls back
        // to 1 and the payment id to 0.
        QTest::newRow("real") << QByteArray("2.0") << qint64(1) << qint64(0);
        QTest::newRow("missing") << QByteArray("null") << qint64(1) << qint64(0);
    }
    void checkoutAndPaymentIds() {
        QFETCH(QByteArray, value);
        QFETCH(qint64, checkoutType);
        QFETCH(qint64, paymentId);
        json::object checkout{{"data", "https://pay"}};
        json::object method{{"name", "Card"}};
        // A null leaves the member out of both objects, so the last row tests an absent member and
        // not one that holds null.
        if (const json::value parsed = parseJson(test::q(value.constData())); !parsed.is_null()) {
            checkout["type"] = parsed;
            method["id"] = parsed;
        }
        QCOMPARE(V2CheckoutResult::fromJson(checkout).type, checkoutType);
        QCOMPARE(recordFromJson<V2PaymentMethod>(method).id, paymentId);
    }

    void appVersion_data() {
        QTest::addColumn<QByteArray>("data");
        QTest::addColumn<QString>("version");
        QTest::newRow("version and address")
            << QByteArray("{'version':'v1.2.4','download_url':'https://x'}") << "v1.2.4";
        // An empty version gives no version info at all, the same as a missing one, so a caller
        // that gets a value has a text to compare.
        QTest::newRow("empty version") << QByteArray("{'version':''}") << "(none)";
        QTest::newRow("missing version") << QByteArray("{'download_url':'https://x'}") << "(none)";
    }
    void appVersion() {
        QFETCH(QByteArray, data);
        QFETCH(QString, version);
        const std::optional<V2AppVersionInfo> info =
            V2AppVersionInfo::fromPlatformJson(panelJson(data.constData()));
        QCOMPARE(info ? info->version : QStringLiteral("(none)"), version);
    }
};

// The test runs on a QCoreApplication and needs no display. The .moc file included below holds the
// meta-object code that Q_OBJECT needs for a class defined in a source file.
QTEST_GUILESS_MAIN(TestPanelRecords)
#include "tst_panel_records.moc"
