// The balance pay sheet and the resume-payment dialog against the stand-in panel answering as a stock
// panel: what they load and show, what paying sends, how each checkout answer ends them, and that a
// retry after a lost answer never makes a second order.

#include "airport/web_link.h"
#include "l10n/app_localizations.h"
#include "support/panel_client_world.h"
#include "support/standin_panel.h"
#include "ui/plans/balance_pay_model.h"
#include "ui/plans/resume_pay_model.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QTest>

using namespace nelmo;

namespace {

// This account must exist in the panel's store: signIn() uses it, and account() dereferences the
// lookup by it without a check.
const QString kDemo = QStringLiteral("demo@example.com");
// An order the panel already holds for this user. While it is pending a new one is refused, so
// tests that place an order call cancelPending() first.
const QString kPendingOrder = QStringLiteral("2024010112000002");
const QString kSave = QStringLiteral("/user/order/save");
const QString kCheckout = QStringLiteral("/user/order/checkout");
constexpr qint64 kDemoUser = 1;
// Ids of the panel's payment methods, as selectMethod() takes them and the checkout request sends
// them. The card page answers with an address to open, Alipay with a payload to show, and the card
// form with something that can't be paid in the app. An id of 0 means no method.
constexpr qint64 kCardPage = 1;
constexpr qint64 kCardForm = 2;
constexpr qint64 kAlipay = 4;

// The stand-in panel with the demo account signed in, and the browser replaced: it takes a page when
// `browserTakes`.
struct PayWorld {
    // The token has to be set before a model loads, because the models fetch as this user. The
    // balance starts at zero so that a test that sets none has the whole price due.
    PayWorld() {
        client.api.session().setToken(panel.signIn(kDemo));
        account().balance = 0;
    }

    // Gives a reference into the panel's store, so a change made through it is what the panel
    // answers from next. Make such changes before the sheet loads, since the sheet shows the
    // balance it fetched.
    standin_panel::Account& account() { return *panel.store().findAccountByEmail(kDemo); }
    // The result is dereferenced unchecked, so the trade number must be that of an existing order
    // of the demo user.
    standin_panel::Order& order(const QString& tradeNo) {
        return *panel.store().findOrder(kDemoUser, tradeNo);
    }
    // The demo's pending order is cancelled, so that a new one may be made.
    void cancelPending() { panel.store().cancelOrder(order(kPendingOrder)); }
    // Counts POST requests in the journal, including one whose answer was cut off. A GET has to be
    // counted on the journal itself.
    int count(const QString& path) { return panel.journal().count("POST", path); }

    // Must be declared before the client: members are built in declaration order, and the client's
    // initialiser asks the panel for its base address.
    test::StandinPanelFixture panel;
    test::PanelClientWorld client{{panel.base()}};
    QStringList opened;
    bool browserTakes = true;
    // The lambda holds `this`, so a PayWorld must stay where it was built and is passed by
    // reference. It reads the flag at the moment of the call, which lets a test change it after
    // construction. Declared last, the opener is destroyed before the list and the flag it uses.
    ScopedWebLinkOpener browser{[this](const QUrl& url) {
        opened.append(url.toString());
        return browserTakes;
    }};
};

V2PlanData monthlyPlan(qint64 cents) {
    V2PlanData plan;
    plan.id = 1;
    plan.monthPrice = cents;
    // 10 GiB in bytes. The cast comes first because 10 shifted by 30 does not fit a 32-bit int.
    plan.transferEnable = qint64(10) << 30;
    return plan;
}

// The yearly price makes the plan offer two periods: index 0 is monthly, index 1 yearly.
V2PlanData twoPeriodPlan() {
    V2PlanData plan = monthlyPlan(1500);
    plan.yearPrice = 15000;
    return plan;
}

// A sheet for `plan`, loaded, that answers the traffic-reset notice with `proceed`.
std::unique_ptr<BalancePayModel> loadedSheet(PayWorld& world, const V2PlanData& plan, bool proceed = true) {
    auto sheet = std::make_unique<BalancePayModel>(world.client.api);
    BalancePayModel* model = sheet.get();
    // Connected before pay() can run, so that no notice goes unanswered. The model is also the
    // context object, so the connection ends with it.
    QObject::connect(model, &BalancePayModel::noticeShown, model,
                     [model, proceed] { model->answerNotice(proceed); });
    sheet->setPlan(QVariant::fromValue(plan));
    // QTRY_VERIFY leaves its function with a bare return, which a function returning a pointer
    // can't contain, hence the void lambda. After a timeout the failure is recorded, but the sheet
    // is still returned and the caller goes on. The wait counts on loading() being true as soon as
    // setPlan() returns.
    [&] { QTRY_VERIFY(!model->loading()); }();
    return sheet;
}

std::unique_ptr<ResumePayModel> loadedDialog(PayWorld& world, const QString& tradeNo) {
    auto dialog = std::make_unique<ResumePayModel>(world.client.api);
    dialog->setTradeNo(tradeNo);
    ResumePayModel* model = dialog.get();
    // A void lambda for the same reason as in loadedSheet(). A load that fails ends the wait too,
    // so a test that depends on the order checks orderLoaded() or loadError().
    [&] { QTRY_VERIFY(!model->loading()); }();
    return dialog;
}

} // namespace

class TestPayFlows : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Runs once before the first test; the texts expected below are the English ones.
    void initTestCase() { AppLocalizations::load(LocaleId::of(QStringLiteral("en"))); }

    void sheetTakesTheBalanceOff_data() {
        QTest::addColumn<qint64>("balance");
        QTest::addColumn<QString>("deduction");
        QTest::addColumn<QString>("remaining");
        QTest::addColumn<bool>("showsMethods");
        // The card page's fee, 30 cents and 3 % of what is left to pay, joins the total.
        QTest::addColumn<QString>("fee");
        QTest::addColumn<QString>("total");
        QTest::newRow("no balance") << qint64(0) << ""
                                    << "$10.00" << true << "$0.60"
                                    << "$10.60";
        // 1000 - 300 leaves 700. The fee is worked out on that and not on the price: 30 + 21 = 51,
        // for a total of 751.
        QTest::newRow("part") << qint64(300) << "-$3.00"
                              << "$7.00" << true << "$0.51"
                              << "$7.51";
        // The deduction stops at the price, so 1000 of the 5000 cents are used. With nothing due
        // there is no fee, not even its fixed part, and the methods are hidden.
        QTest::newRow("all") << qint64(5000) << "-$10.00"
                             << "$0.00" << false << ""
                             << "$0.00";
        // A balance below zero counts as none and does not raise the amount due.
        QTest::newRow("negative") << qint64(-100) << ""
                                  << "$10.00" << true << "$0.60"
                                  << "$10.60";
    }
    void sheetTakesTheBalanceOff() {
        QFETCH(qint64, balance);
        QFETCH(QString, deduction);
        QFETCH(QString, remaining);
        QFETCH(bool, showsMethods);
        QFETCH(QString, fee);
        QFETCH(QString, total);
        PayWorld world;
        world.account().balance = balance;
        const auto sheet = loadedSheet(world, monthlyPlan(1000));
        QCOMPARE(sheet->subtotalText(), QStringLiteral("$10.00"));
        QCOMPARE(sheet->deductionText(), deduction);
        QCOMPARE(sheet->remainingText(), remaining);
        QCOMPARE(sheet->showsMethods(), showsMethods);
        // This holds in the row that hides the methods as well: the list is loaded, and the card
        // page is picked without a call to selectMethod().
        QCOMPARE(sheet->methods()->count(), 4);
        QCOMPARE(sheet->selectedMethod(), kCardPage);
        QCOMPARE(sheet->feeText(), fee);
        QCOMPARE(sheet->totalText(), total);
        // A method without a fee charges what is left.
        sheet->selectMethod(kAlipay);
        QCOMPARE(sheet->feeText(), QString());
        QCOMPARE(sheet->totalText(), remaining);
    }

    // The total the sheet shows is what the panel charges for the order it checks out.
    void theTotalIsWhatThePanelCharges() {
        PayWorld world;
        world.cancelPending();
        world.account().balance = 0;
        const auto sheet = loadedSheet(world, monthlyPlan(1500));
        sheet->selectMethod(kCardPage);
        // Set up before pay() so that the signal can't be missed.
        QSignalSpy finished(sheet.get(), &PayFlow::finished);
        sheet->pay();
        QTRY_VERIFY(!finished.isEmpty());
        // The order just made is the last in the store. Its fee is held apart from its total and
        // may be unset, which counts as zero.
        const standin_panel::Order& order = world.panel.store().orders.last();
        const qint64 charged = order.totalAmount + order.handlingAmount.value_or(0);
        // The cents are padded to two digits: 1575 gives 15 and 75, and 1505 would give 15 and 05.
        QCOMPARE(sheet->totalText(),
                 QStringLiteral("$%1.%2").arg(charged / 100).arg(charged % 100, 2, 10, QLatin1Char('0')));
        // 1500 plus the fee of 30 + 45. The fixed text keeps the comparison above from passing
        // when both sides are wrong in the same way.
        QCOMPARE(sheet->totalText(), QStringLiteral("$15.75"));
    }

    // Every amount and the card follow the period picked.
    void periodChipsMoveEveryAmount() {
        PayWorld world;
        world.account().balance = 500;
        const auto sheet = loadedSheet(world, twoPeriodPlan());
        QCOMPARE(sheet->periods().size(), 2);
        QCOMPARE(sheet->cycleValue(), QString::fromUtf8("Monthly · $15.00"));
        sheet->selectPeriod(1);
        QCOMPARE(sheet->cycleValue(), QString::fromUtf8("Yearly · $150.00"));
        QCOMPARE(sheet->subtotalText(), QStringLiteral("$150.00"));
        // The balance is taken off the new price: 15000 - 500 = 14500.
        QCOMPARE(sheet->remainingText(), QStringLiteral("$145.00"));
        QCOMPARE(sheet->trafficNote(),
                 QStringLiteral("This purchase covers 12 months; the allowance above renews each month."));
    }

    // Nothing is sent without a method for an amount due, nor when the notice is declined.
    void nothingIsSentUnasked() {
        PayWorld world;
        world.cancelPending();
        const auto declined = loadedSheet(world, monthlyPlan(1000), false);
        declined->pay();
        // Declining must leave the sheet idle again. The save count at the end covers this sheet
        // as well as the next one.
        QTRY_COMPARE(declined->paying(), false);
        const auto sheet = loadedSheet(world, monthlyPlan(1000));
        QSignalSpy missing(sheet.get(), &BalancePayModel::methodMissing);
        QSignalSpy notice(sheet.get(), &BalancePayModel::noticeShown);
        // 0 clears the choice. The balance is zero, so the whole price is due and a method is
        // needed.
        sheet->selectMethod(0);
        sheet->pay();
        // Read without waiting: the missing method has to be reported inside pay(), ahead of the
        // notice, which then isn't shown at all.
        QCOMPARE(missing.size(), 1);
        QCOMPARE(notice.size(), 0);
        QCOMPARE(world.count(kSave), 0);
    }

    void noMethodOfferedSaysSo() {
        PayWorld world;
        // Emptied before the sheet loads, so that it has no default to pick.
        world.panel.store().paymentMethods.clear();
        const auto sheet = loadedSheet(world, monthlyPlan(1000));
        QVERIFY(sheet->noMethodOffered());
        QCOMPARE(sheet->selectedMethod(), 0);
    }

    // How each checkout answer ends the sheet: paid, handed to the browser, shown, or a pay error.
    void checkoutEndsTheSheet_data() {
        QTest::addColumn<qint64>("balance");
        QTest::addColumn<qint64>("method");
        QTest::addColumn<bool>("browserTakes");
        // What checkoutShown carried, as a prefix and a payload. The test fills in the
        // placeholders, because the panel's address and the trade number aren't known until it
        // runs.
        QTest::addColumn<QString>("shown");
        // "paid" is finished(true), "handed on" is finished(false), and "none" means that finished
        // was not emitted.
        QTest::addColumn<QString>("result");
        QTest::addColumn<QString>("payError");
        QTest::newRow("balance covers it") << qint64(5000) << kCardPage << true << ""
                                           << "paid"
                                           << "";
        QTest::newRow("a payment page") << qint64(0) << kCardPage << true << ""
                                        << "handed on"
                                        << "";
        // The refused page isn't lost: its address is shown, and the sheet still ends as handed on
        // once that view is closed.
        QTest::newRow("a page the browser refuses")
            << qint64(0) << kCardPage << false << "page: <origin>/pay?trade_no=<no>"
            << "handed on"
            << "";
        QTest::newRow("a QR code") << qint64(0) << kAlipay << true
                                   << "payload: https://qr.example.com/pay/<no>"
                                   << "handed on"
                                   << "";
        QTest::newRow("a card form") << qint64(0) << kCardForm << true << ""
                                     << "none"
                                     << "This payment method works only on the panel's website: please pay "
                                        "this order there.";
    }
    void checkoutEndsTheSheet() {
        QFETCH(qint64, balance);
        QFETCH(qint64, method);
        QFETCH(bool, browserTakes);
        QFETCH(QString, shown);
        QFETCH(QString, result);
        QFETCH(QString, payError);
        PayWorld world;
        world.cancelPending();
        world.account().balance = balance;
        world.browserTakes = browserTakes;
        const auto sheet = loadedSheet(world, monthlyPlan(1000));
        // Watches the list model for the rest of the test and reports a breach of the model rules
        // as a test failure.
        QAbstractItemModelTester tester(sheet->methods(),
                                        QAbstractItemModelTester::FailureReportingMode::QtTest);
        sheet->selectMethod(method);
        QStringList shownPayloads;
        // Plays a user who closes the view at once. The flag tells a page the browser did not take
        // from a payload that was meant to be shown.
        connect(sheet.get(), &PayFlow::checkoutShown, sheet.get(),
                [&](const QString& payload, bool notOpened) {
                    shownPayloads.append(
                        (notOpened ? QStringLiteral("page: ") : QStringLiteral("payload: ")) + payload);
                    sheet->checkoutClosed();
                });
        QSignalSpy finished(sheet.get(), &PayFlow::finished);
        sheet->pay();
        // First the attempt has to end, then an outcome has to appear: finished or an error text.
        // Waiting for finished alone would time out in the card form row.
        QTRY_VERIFY(!sheet->paying() || !finished.isEmpty());
        QTRY_VERIFY(!finished.isEmpty() || !sheet->payError().isEmpty());

        // The trade number is read from the checkout request the sheet sent. last() is
        // dereferenced unchecked, which works because each row gets as far as a checkout.
        const QString tradeNo =
            world.panel.journal().last(kCheckout)->jsonBody().as_object().at("trade_no").as_string().c_str();
        const auto expand = [&](QString text) {
            return text.replace(QStringLiteral("<origin>"), world.panel.origin())
                .replace(QStringLiteral("<no>"), tradeNo);
        };
        QCOMPARE(shownPayloads.join(u'|'), expand(shown));
        const QString ended = finished.isEmpty()                  ? QStringLiteral("none")
                              : finished.first().first().toBool() ? QStringLiteral("paid")
                                                                  : QStringLiteral("handed on");
        QCOMPARE(ended, result);
        QCOMPARE(sheet->payError(), payError);
        QCOMPARE(world.count(kSave), 1);
        const qint64 sentMethod =
            world.panel.journal().last(kCheckout)->jsonBody().as_object().at("method").as_int64();
        // With a balance of 5000 nothing is due and the method goes out as 0, though the card page
        // is selected. In the other rows the selected id is sent.
        QCOMPARE(sentMethod, balance >= 1000 ? 0 : method);
    }

    // The panel's refusal of a second pending order reaches the user as it is.
    void aPendingOrderBlocksANewOne() {
        PayWorld world;
        // The pending order is left in place here, so the panel refuses the save.
        const auto sheet = loadedSheet(world, monthlyPlan(1000));
        sheet->pay();
        QTRY_VERIFY(!sheet->payError().isEmpty());
        QCOMPARE(sheet->payError(),
                 QStringLiteral("You have an unpaid or pending order, please try again later or cancel it"));
        QCOMPARE(sheet->paying(), false);
    }

    // The checkout's answer is lost; the order it was for decides what the next attempt does.
    void aRetryNeverOrdersTwice_data() {
        QTest::addColumn<int>("meanwhile");
        // Saves and checkouts are totals over both attempts, the lost one included.
        QTest::addColumn<int>("saves");
        QTest::addColumn<int>("checkouts");
        QTest::addColumn<bool>("paid");
        QTest::newRow("still pending: checked out again")
            << int(standin_panel::kOrderPending) << 1 << 2 << true;
        // The second attempt finds the order paid and finishes without another checkout.
        QTest::newRow("paid meanwhile: done") << int(standin_panel::kOrderCompleted) << 1 << 1 << true;
        QTest::newRow("cancelled meanwhile: a new order")
            << int(standin_panel::kOrderCancelled) << 2 << 2 << true;
    }
    void aRetryNeverOrdersTwice() {
        QFETCH(int, meanwhile);
        QFETCH(int, saves);
        QFETCH(int, checkouts);
        QFETCH(bool, paid);
        PayWorld world;
        world.cancelPending();
        // Covers two orders at the sheet's price of 1000, as the cancelled row needs.
        world.account().balance = 5000;
        const auto sheet = loadedSheet(world, monthlyPlan(1000));
        // Handled by the panel (the balance pays the order), the answer never arrives.
        standin_panel::Fault lost;
        lost.delivery = standin_panel::Delivery::close;
        // Queued for one request: the first checkout takes the fault, and a checkout made by the
        // retry goes through.
        world.panel.faults().queue(kCheckout, lost);
        sheet->pay();
        QTRY_VERIFY(!sheet->payError().isEmpty());
        // A reference into the store's list. It is not used after the second pay(), which may add
        // an order and move the elements.
        standin_panel::Order& made = world.panel.store().orders.last();
        // The first checkout already paid the order, so it is put back to pending; from there each
        // row sets the state that the retry will find.
        made.status = standin_panel::kOrderPending;
        if (meanwhile == standin_panel::kOrderCompleted) {
            world.panel.store().completeOrder(made);
        } else if (meanwhile == standin_panel::kOrderCancelled) {
            world.panel.store().cancelOrder(made);
        }
        // Made after the first attempt, so the single emission expected below belongs to the
        // retry.
        QSignalSpy finished(sheet.get(), &PayFlow::finished);
        sheet->pay();
        QTRY_COMPARE(finished.size(), 1);
        QCOMPARE(finished.first().first().toBool(), paid);
        QCOMPARE(world.count(kSave), saves);
        QCOMPARE(world.count(kCheckout), checkouts);
    }

    void resumeShowsTheOrdersAmounts_data() {
        QTest::addColumn<qint64>("total");
        QTest::addColumn<qint64>("balanceAmount");
        QTest::addColumn<QString>("subtotal");
        QTest::addColumn<QString>("deduction");
        QTest::addColumn<QString>("remaining");
        QTest::addColumn<bool>("showsMethods");
        // The subtotal is the order's two amounts added up: 700 to pay and 300 from the balance
        // make 1000.
        QTest::newRow("part paid") << qint64(700) << qint64(300) << "$10.00"
                                   << "-$3.00"
                                   << "$7.00" << true;
        QTest::newRow("all paid") << qint64(0) << qint64(1000) << "$10.00"
                                  << "-$10.00"
                                  << "$0.00" << false;
        // With both amounts zero the subtotal is a dash, while the remaining amount is still
        // written as zero.
        QTest::newRow("nothing") << qint64(0) << qint64(0) << QString::fromUtf8("—") << ""
                                 << "$0.00" << false;
    }
    void resumeShowsTheOrdersAmounts() {
        QFETCH(qint64, total);
        QFETCH(qint64, balanceAmount);
        QFETCH(QString, subtotal);
        QFETCH(QString, deduction);
        QFETCH(QString, remaining);
        QFETCH(bool, showsMethods);
        PayWorld world;
        world.order(kPendingOrder).totalAmount = total;
        world.order(kPendingOrder).balanceAmount = balanceAmount;
        const auto dialog = loadedDialog(world, kPendingOrder);
        QVERIFY(dialog->orderLoaded());
        QCOMPARE(dialog->subtotalText(), subtotal);
        QCOMPARE(dialog->deductionText(), deduction);
        QCOMPARE(dialog->remainingText(), remaining);
        QCOMPARE(dialog->showsMethods(), showsMethods);
        // The deduction is the one stored in the order. The account's present balance has no part
        // in an order already made, so it must not be fetched.
        QCOMPARE(world.panel.journal().count("GET", QStringLiteral("/user/info")), 0);
    }

    // The card names the period by the plan, else by the order's period; never by a raw key.
    void resumeCardNamesThePeriod_data() {
        QTest::addColumn<QString>("period");
        QTest::addColumn<bool>("plansFail");
        QTest::addColumn<QString>("cycle");
        QTest::addColumn<QString>("traffic");
        QTest::newRow("the plan's price") << "year_price" << false << QString::fromUtf8("Yearly · $300.00")
                                          << "Monthly data allowance: 100GB";
        // Without the plans the label goes without a price. The traffic line stays, so it must not
        // depend on this fetch.
        QTest::newRow("plans fail") << "year_price" << true << "Yearly"
                                    << "Monthly data allowance: 100GB";
        QTest::newRow("a traffic reset") << "reset_price" << false << "Traffic reset"
                                         << "Monthly data allowance: 100GB";
    }
    void resumeCardNamesThePeriod() {
        QFETCH(QString, period);
        QFETCH(bool, plansFail);
        QFETCH(QString, cycle);
        QFETCH(QString, traffic);
        PayWorld world;
        world.order(kPendingOrder).period = period;
        if (plansFail) {
            standin_panel::Fault refused;
            refused.status = 500;
            refused.body = QByteArray(R"({"message":"down"})");
            world.panel.faults().always(QStringLiteral("/user/plan/fetch"), refused);
        }
        const auto dialog = loadedDialog(world, kPendingOrder);
        // A failed plan fetch isn't a load error: the order can still be shown.
        QCOMPARE(dialog->loadError(), QString());
        QCOMPARE(dialog->cycleValue(), cycle);
        QCOMPARE(dialog->trafficLine(), traffic);
    }

    void resumeNeedsAMethodForAnAmountDue() {
        PayWorld world;
        world.panel.store().paymentMethods.clear();
        const auto dialog = loadedDialog(world, kPendingOrder);
        QVERIFY(!dialog->showsMethods());
        dialog->pay();
        // The dialog reports the missing method as a pay error, where the sheet emits
        // methodMissing.
        QTRY_VERIFY(!dialog->payError().isEmpty());
        QCOMPARE(dialog->payError(), QStringLiteral("Please select a payment method"));
        QCOMPARE(world.count(kCheckout), 0);
    }

    // The existing order is checked out: nothing is ordered, the picked method is sent, and a page
    // hands the payment on.
    void resumeChecksTheOrderOut() {
        PayWorld world;
        const auto dialog = loadedDialog(world, kPendingOrder);
        QSignalSpy finished(dialog.get(), &PayFlow::finished);
        dialog->pay();
        // Called while the payment runs, so it must be ignored: the selection stays on the card
        // page, the method this payment was started with.
        dialog->selectMethod(kAlipay);
        QCOMPARE(dialog->selectedMethod(), kCardPage);
        QTRY_COMPARE(finished.size(), 1);
        QCOMPARE(finished.first().first().toBool(), false);
        QCOMPARE(world.opened, QStringList{world.panel.origin() + "/pay?trade_no=" + kPendingOrder});
        QCOMPARE(world.count(kSave), 0);
    }

    void resumeWithoutASession() {
        PayWorld world;
        // Takes back the token set by PayWorld's constructor. The load has to end with an error
        // instead of waiting on.
        world.client.api.session().setToken(std::nullopt);
        const auto dialog = loadedDialog(world, kPendingOrder);
        QCOMPARE(dialog->loadError(), QStringLiteral("Unknown Account"));
        QVERIFY(!dialog->orderLoaded());
    }
};

// Runs on a QCoreApplication: the requests need an event loop, but no window system.
QTEST_GUILESS_MAIN(TestPayFlows)
#include "tst_pay_flows.moc"
