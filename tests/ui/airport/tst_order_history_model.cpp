// The order history's model against the stand-in panel answering as a stock panel does: the rows of a
// load, a reload told row by row (never a reset), the cancel after the question with its toast and the
// balance given back, a refused cancel, a failed or refused load, and the resume-payment dialog's
// closing.

#include "l10n/app_localizations.h"
#include "support/fake_user_feedback.h"
#include "support/model_changes.h"
#include "support/panel_client_world.h"
#include "support/standin_panel.h"
#include "support/wait.h"
#include "ui/airport/orders/order_history_model.h"
#include "ui/kit/toast/app_toast.h"

#include <QAbstractItemModelTester>
#include <QTest>

using namespace nelmo;

namespace {

const QString kPaid = QStringLiteral("2024010112000001");
const QString kPending = QStringLiteral("2024010112000002");
const QString kReset = QStringLiteral("2024010112000003");

// Gathers one role over all rows as text, so that a single comparison checks the values, their
// order and the row count. Booleans come out as "true" and "false".
QStringList column(const QAbstractItemModel& model, int role) {
    QStringList values;
    for (int row = 0; row < model.rowCount(); ++row) {
        values.append(model.index(row, 0).data(role).toString());
    }
    return values;
}

} // namespace

class TestOrderHistoryModel : public QObject {
    Q_OBJECT

    std::unique_ptr<test::StandinPanelFixture> m_panel;
    // Points at the panel's address, so it is created after the panel and released before it.
    std::unique_ptr<test::PanelClientWorld> m_client;
    // Supplies the answer to the model's question and collects the messages asked; a test sets the
    // answer before calling cancel().
    test::FakeUserFeedback m_feedback;

    qsizetype fetches() const { return m_panel->journal().count("GET", QStringLiteral("/user/order/fetch")); }
    qsizetype cancels() const {
        return m_panel->journal().count("POST", QStringLiteral("/user/order/cancel"));
    }
    // Returns the outcome and leaves the QVERIFY to the caller, so that a load that never ends
    // stops the test itself.
    bool settled(const OrderHistoryModel& model) const {
        return test::waitUntil([&] { return !model.loading(); });
    }

private Q_SLOTS:
    void initTestCase() { AppLocalizations::load(LocaleId::of(QStringLiteral("en"))); }
    void init() {
        m_panel = std::make_unique<test::StandinPanelFixture>();
        m_client = std::make_unique<test::PanelClientWorld>(QStringList{m_panel->base()});
        // The token comes straight from the panel, so the model starts with a session and no
        // sign-in form is involved.
        m_client->api.session().setToken(m_panel->signIn(test::kPaidAccount));
        m_feedback = {};
        // The toast is one instance for the whole process. Hiding it and then reporting its exit
        // as finished clears what an earlier test showed; otherwise the wait for present() in the
        // refused cancel could be met by an old toast.
        AppToast::instance().hide();
        AppToast::instance().exitFinished();
    }
    void cleanup() {
        // One test switches to Russian, while initTestCase() loads English only once, so the
        // language is put back here.
        AppLocalizations::load(LocaleId::of(QStringLiteral("en")));
        m_client.reset();
        m_panel.reset();
    }

    // The model loads by itself on construction, so waiting for it to settle is enough. Only the
    // first order is pending; it has no payment time, which shows as a dash.
    void showsTheOrdersNewestFirst() {
        OrderHistoryModel model(m_client->api, m_feedback);
        QAbstractItemModelTester tester(&model);
        QVERIFY(settled(model));
        QCOMPARE(model.error(), QString());
        QCOMPARE(column(model, OrderHistoryModel::tradeNoRole), (QStringList{kPending, kReset, kPaid}));
        QCOMPARE(column(model, OrderHistoryModel::pendingRole), (QStringList{"true", "false", "false"}));
        QCOMPARE(column(model, OrderHistoryModel::statusLabelRole),
                 (QStringList{"Pending payment", "Completed", "Completed"}));
        // The traffic reset shows no raw period key.
        QCOMPARE(model.index(1).data(OrderHistoryModel::cycleLabelRole).toString(), QString());
        QCOMPARE(model.index(0).data(OrderHistoryModel::cycleLabelRole).toString(), QStringLiteral("Yearly"));
        QCOMPARE(model.index(0).data(OrderHistoryModel::amountRole).toString(), QStringLiteral("$300.00"));
        QCOMPARE(model.index(0).data(OrderHistoryModel::paidRole).toString(), QStringLiteral("—"));
    }

    // The page stays alive on its tab while the language changes in the settings.
    void theRowsFollowTheLanguage() {
        OrderHistoryModel model(m_client->api, m_feedback);
        QVERIFY(settled(model));
        // No new load is awaited after this: the rows already held must give their texts in the
        // new language.
        AppLocalizations::load(LocaleId::of(QStringLiteral("ru")));
        const AppLocalizations& texts = AppLocalizations::current();
        QCOMPARE(column(model, OrderHistoryModel::statusLabelRole),
                 (QStringList{texts.orderStatusPending(), texts.orderStatusCompleted(),
                              texts.orderStatusCompleted()}));
        QCOMPARE(model.index(0).data(OrderHistoryModel::cycleLabelRole).toString(), texts.periodYearly());
        // The expected texts come from the same localizations the model uses. This makes sure the
        // Russian word differs from the English one, as otherwise a row that never changed would
        // pass too.
        QVERIFY(texts.periodYearly() != QLatin1String("Yearly"));
    }

    void aConfirmedCancelGivesTheBalanceBackAndChangesOneRow() {
        // Points into the panel's store, so the balance read after the cancel is the one the panel
        // then holds.
        standin_panel::Account* account = m_panel->store().findAccountByEmail(test::kPaidAccount);
        const qint64 balanceBefore = account->balance;
        // Has 500 of the order paid from the balance, which is the sum the cancel must give back:
        // the balance ends at balanceBefore + 500.
        m_panel->store().findOrder(account->id, kPending)->balanceAmount = 500;
        OrderHistoryModel model(m_client->api, m_feedback);
        QAbstractItemModelTester tester(&model);
        QVERIFY(settled(model));
        // Attached after the first load, so the rows inserted by that load are not among the
        // recorded changes.
        test::ModelChanges changes(model);
        m_feedback.answer = true;

        model.cancel(kPending);
        // Both conditions are needed. Right after cancel() the model may not be loading yet, and a
        // second fetch in the journal does not mean that its answer has reached the rows.
        QVERIFY(test::waitUntil([&] { return fetches() == 2 && !model.loading(); }));
        QCOMPARE(m_feedback.messages.size(), 1);
        QCOMPARE(m_feedback.messages.first().title, std::optional(QStringLiteral("Cancel this order?")));
        QCOMPARE(m_feedback.messages.first().text,
                 QStringLiteral("You can place a new order anytime. This cannot be undone."));
        QCOMPARE(AppToast::instance().message(), QStringLiteral("Order cancelled"));
        QCOMPARE(AppToast::instance().kind(), AppToast::Kind::Success);
        QCOMPARE(account->balance, balanceBefore + 500);
        QCOMPARE(model.index(0).data(OrderHistoryModel::statusLabelRole).toString(),
                 QStringLiteral("Cancelled"));
        // The reload brings all three orders again, yet only row 0 is reported, and for it only
        // the roles whose values differ.
        QCOMPARE(changes.lines(), QStringList{QStringLiteral("change 0-0 statusLabel,statusTone,pending")});
    }

    // The question can end without a yes in two ways: false is its Cancel button, and no value at
    // all is a dismissal. Neither may reach the panel.
    void anAnswerOtherThanConfirmCancelsNothing_data() {
        QTest::addColumn<std::optional<bool>>("answer");
        QTest::newRow("Cancel") << std::optional<bool>(false);
        QTest::newRow("dismissed") << std::optional<bool>();
    }
    void anAnswerOtherThanConfirmCancelsNothing() {
        OrderHistoryModel model(m_client->api, m_feedback);
        QVERIFY(settled(model));
        QFETCH(std::optional<bool>, answer);
        m_feedback.answer = answer;
        model.cancel(kPending);
        // The question having been asked is the only sign to wait for, since nothing else is
        // expected to happen.
        QVERIFY(test::waitUntil([&] { return m_feedback.messages.size() == 1; }));
        QCOMPARE(cancels(), 0);
        QCOMPARE(fetches(), 1);
    }

    void aRefusedCancelIsAnErrorToastAndKeepsTheList() {
        OrderHistoryModel model(m_client->api, m_feedback);
        QVERIFY(settled(model));
        // The refusal is queued for the cancel path alone, so the list loaded before stays as it
        // was.
        m_panel->faults().queue(
            QStringLiteral("/user/order/cancel"),
            {.status = 500, .body = R"({"message":"You can only cancel pending orders"})"});
        m_feedback.answer = true;
        model.cancel(kPending);
        QVERIFY(test::waitUntil([&] { return AppToast::instance().present(); }));
        QCOMPARE(AppToast::instance().message(), QStringLiteral("You can only cancel pending orders"));
        QCOMPARE(AppToast::instance().kind(), AppToast::Kind::Error);
        // Still only the first load: a refused cancel changes nothing on the panel, so the model
        // does not fetch again.
        QCOMPARE(fetches(), 1);
        QCOMPARE(model.count(), 3);
    }

    void aFailedLoadIsItsErrorAndRetryLoadsAgain() {
        // Queued before the model exists, because the constructor already sends the first fetch.
        // It is used up by that one request, so the later load() gets the real list.
        m_panel->faults().queue(QStringLiteral("/user/order/fetch"),
                                {.status = 500, .body = R"({"message":"Busy"})"});
        OrderHistoryModel model(m_client->api, m_feedback);
        QVERIFY(settled(model));
        QCOMPARE(model.error(), QStringLiteral("Busy"));
        model.load();
        QVERIFY(settled(model));
        QCOMPARE(model.error(), QString());
        QCOMPARE(model.count(), 3);
    }

    void withoutASessionTheAccountIsUnknown() {
        // The token is removed before the model is built, so its first load ends in an error
        // without a request being sent.
        m_client->api.session().setToken(std::nullopt);
        OrderHistoryModel model(m_client->api, m_feedback);
        QVERIFY(settled(model));
        QCOMPARE(model.error(), QStringLiteral("Unknown Account"));
        QCOMPARE(fetches(), 0);
    }

    // The load counts include the first one, so 2 means a reload and 1 means none. What decides is
    // whether there is a result, not its value: false reloads just as true does, and only the
    // invalid QVariant does not.
    void theResumeDialogReloadsOnlyWithAResult_data() {
        QTest::addColumn<QVariant>("result");
        QTest::addColumn<qsizetype>("loads");
        QTest::newRow("paid") << QVariant(true) << qsizetype(2);
        QTest::newRow("handed to a payment page") << QVariant(false) << qsizetype(2);
        QTest::newRow("closed") << QVariant() << qsizetype(1);
    }
    void theResumeDialogReloadsOnlyWithAResult() {
        OrderHistoryModel model(m_client->api, m_feedback);
        QVERIFY(settled(model));
        QSignalSpy asked(&model, &OrderHistoryModel::resumePaymentRequested);
        // Paying only emits the request for the dialog, with the trade number as its argument; the
        // test then plays the dialog by reporting how it closed.
        model.pay(kPending);
        QCOMPARE(asked.size(), 1);
        QCOMPARE(asked.first().first().toString(), kPending);
        QFETCH(QVariant, result);
        model.resumePaymentClosed(result);
        QVERIFY(settled(model));
        QFETCH(qsizetype, loads);
        QCOMPARE(fetches(), loads);
    }
};

QTEST_MAIN(TestOrderHistoryModel)
#include "tst_order_history_model.moc"
