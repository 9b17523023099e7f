// A ticket's conversation over the stand-in panel: blank replies send nothing, a reply goes trimmed and
// reloads the conversation and the page, a refused reply keeps the text, a closed ticket can neither be
// replied to nor closed, closing tells the page, and a ticket without messages shows none.

#include "l10n/app_localizations.h"
#include "support/model_changes.h"
#include "support/ticket_world.h"
#include "support/wait.h"
#include "ui/airport/tickets/ticket_detail_model.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QTest>

using namespace nelmo;
using standin_panel::Fault;

namespace {

const QString kReplyPath = QStringLiteral("/user/ticket/reply");
const QString kClosePath = QStringLiteral("/user/ticket/close");
// The demo account's ticket, answered by the support last.
constexpr qint64 kAnsweredTicket = 1;

} // namespace

class TestTicketDetailModel : public QObject {
    Q_OBJECT

    std::unique_ptr<test::TicketWorld> m_world;
    std::unique_ptr<TicketDetailModel> m_model;
    // Checks the model's signals and indexes while a test runs and reports violations as test
    // failures. It is optional because it can only be built once a model exists.
    std::optional<QAbstractItemModelTester> m_tester;

    // Builds a new model, puts the tester on it before the first load, then waits for that load,
    // so that callers start with a settled conversation.
    TicketDetailModel& opened(qint64 id) {
        m_model = std::make_unique<TicketDetailModel>(m_world->links);
        m_tester.emplace(m_model.get(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        m_model->setTicketId(id);
        // QVERIFY leaves its function with a bare return, which a function returning a reference
        // can't contain, so it sits in a lambda of its own. After a time-out the test is marked as
        // failed, but the model is still returned.
        [&] { QVERIFY(test::waitUntil([&] { return !m_model->loading(); })); }();
        return *m_model;
    }
    // Reads the text of the bottom row, which is the newest message. The model must have at least
    // one row.
    QString lastText(const TicketDetailModel& model) {
        return model.index(model.rowCount() - 1).data(TicketDetailModel::textRole).toString();
    }

private Q_SLOTS:
    void initTestCase() { AppLocalizations::load(LocaleId::of(QStringLiteral("en"))); }
    void init() {
        m_world = std::make_unique<test::TicketWorld>();
        m_world->signIn();
    }
    // Qt Test calls this after a failed test as well, so English is back even if the language test
    // stops halfway. The tester goes before the model it watches, and the model before the world
    // whose links it uses.
    void cleanup() {
        AppLocalizations::load(LocaleId::of(QStringLiteral("en")));
        m_tester.reset();
        m_model.reset();
        m_world.reset();
    }

    // Tells the two sides of the conversation apart: the first message is the account's own, the
    // last one comes from the support. The ticket is open, so it can be closed.
    void showsTheHeaderAndWhoWroteEachMessage() {
        TicketDetailModel& model = opened(kAnsweredTicket);
        QVERIFY(model.loaded());
        QVERIFY(model.canClose());
        QVERIFY(!model.closed());
        QCOMPARE(model.index(0).data(TicketDetailModel::authorRole).toString(), QStringLiteral("Me"));
        QVERIFY(model.index(0).data(TicketDetailModel::mineRole).toBool());
        QCOMPARE(model.index(model.rowCount() - 1).data(TicketDetailModel::authorRole).toString(),
                 QStringLiteral("Support"));
    }

    // The conversation stays open on its tab while the language changes in the settings.
    void theTextsFollowTheLanguage() {
        TicketDetailModel& model = opened(kAnsweredTicket);
        const QString englishState = model.stateLabel();
        // Both observers are attached after the first load, so they record only what the language
        // switch causes.
        test::ModelChanges changes(model);
        QSignalSpy stateTold(&model, &TicketDetailModel::stateChanged);
        AppLocalizations::load(LocaleId::of(QStringLiteral("ru")));
        // One change must cover all rows and name only the author role; with three messages the
        // line would read "change 0-2 author". A reset or a change of further roles fails here.
        QCOMPARE(changes.lines(),
                 QStringList{QStringLiteral("change 0-%1 author").arg(model.rowCount() - 1)});
        QCOMPARE(model.index(0).data(TicketDetailModel::authorRole).toString(),
                 AppLocalizations::current().ticketUserRole());
        // The state label is a property of the model and not a row, so it needs a signal of its
        // own, sent once.
        QCOMPARE(stateTold.size(), 1);
        QVERIFY(!model.stateLabel().isEmpty() && model.stateLabel() != englishState);
    }

    void blankReplySendsNothing_data() {
        QTest::addColumn<QString>("text");
        QTest::newRow("empty") << QString();
        QTest::newRow("spaces and new lines") << QStringLiteral("  \n \t\n ");
    }
    void blankReplySendsNothing() {
        QFETCH(QString, text);
        TicketDetailModel& model = opened(kAnsweredTicket);
        QSignalSpy sent(&model, &TicketDetailModel::replySent);
        model.send(text);
        // Blank text is dropped inside send() itself, so the model isn't sending even before the
        // event loop runs, and no notice appears.
        QVERIFY(!model.sending());
        QCOMPARE(m_world->panel.journal().count("POST", kReplyPath), 0);
        QCOMPARE(sent.count(), 0);
        QCOMPARE(m_world->feedback.notices, QStringList());
    }

    void replyGoesTrimmedAndReloads() {
        TicketDetailModel& model = opened(kAnsweredTicket);
        const int before = model.rowCount();
        QSignalSpy sent(&model, &TicketDetailModel::replySent);
        QSignalSpy changed(&model, &TicketDetailModel::ticketChanged);
        // Attached after opened() has finished, so the count of 1 awaited below belongs to the
        // reload that follows the reply.
        QSignalSpy shown(&model, &TicketDetailModel::shown);
        model.send(QStringLiteral("  hi  "));
        // send() has to raise the flag before it returns; the answer can't have arrived yet.
        QVERIFY(model.sending());
        // Waiting for the end of sending alone could leave the old rows in place. The new row is
        // there only once the reloaded conversation has been shown.
        QVERIFY(test::waitUntil([&] { return shown.count() == 1 && !model.sending(); }));
        const json::value body = m_world->panel.journal().last(kReplyPath)->jsonBody();
        QCOMPARE(body.at("id").as_int64(), kAnsweredTicket);
        QCOMPARE(QString::fromUtf8(body.at("message").as_string().c_str()), QStringLiteral("hi"));
        QCOMPARE(sent.count(), 1);
        QCOMPARE(changed.count(), 1);
        QCOMPARE(m_world->feedback.notices, QStringList{QStringLiteral("Reply sent")});
        // The added row comes from the panel's stored conversation, so this also shows that the
        // panel kept the trimmed text.
        QCOMPARE(model.rowCount(), before + 1);
        QCOMPARE(lastText(model), QStringLiteral("hi"));
    }

    // The panel takes no second reply in a row: its words show and the input keeps the text.
    void refusedReplyKeepsTheText() {
        TicketDetailModel& model = opened(kAnsweredTicket);
        model.send(QStringLiteral("first"));
        // Waits for the reload after the first reply too, so that the second reply starts from a
        // settled list.
        QVERIFY(test::waitUntil([&] { return !model.sending() && !model.loading(); }));
        QSignalSpy sent(&model, &TicketDetailModel::replySent);
        model.send(QStringLiteral("second"));
        QVERIFY(test::waitUntil([&] { return !model.sending(); }));
        // The spy was attached after the first reply, so a count of 0 speaks of the second one
        // only. An input that clears its text on replySent keeps it here.
        QCOMPARE(sent.count(), 0);
        // The accepted first reply left a notice of its own, so only the last one is compared.
        QCOMPARE(m_world->feedback.notices.last(),
                 QStringLiteral("Please wait for the technical enginneer to reply"));
        QCOMPARE(lastText(model), QStringLiteral("first"));
    }

    void closedTicketOffersNeitherReplyNorClose() {
        // The status is changed in the panel's store before the model loads, so the model learns
        // of it from the answer.
        m_world->panel.store().findTicket(m_world->accountId(), kAnsweredTicket)->status = 1;
        TicketDetailModel& model = opened(kAnsweredTicket);
        QVERIFY(model.closed());
        QVERIFY(!model.canClose());
        QCOMPARE(model.stateLabel(), QStringLiteral("Closed"));
        // The call is made although canClose() is false: the model itself has to ignore it, not
        // just the button in the page.
        model.close();
        QCOMPARE(m_world->panel.journal().count("POST", kClosePath), 0);
    }

    void closingTellsThePage() {
        TicketDetailModel& model = opened(kAnsweredTicket);
        QSignalSpy closed(&model, &TicketDetailModel::ticketClosed);
        model.close();
        // Closing is withdrawn as soon as the request starts, before any answer, which keeps a
        // second press from sending another.
        QVERIFY(!model.canClose());
        QVERIFY(closed.wait());
        QCOMPARE(m_world->panel.journal().last(kClosePath)->jsonBody().at("id").as_int64(), kAnsweredTicket);
        QCOMPARE(m_world->feedback.notices, QStringList());
    }

    void refusedCloseShowsWhyAndOffersItAgain() {
        TicketDetailModel& model = opened(kAnsweredTicket);
        // The prepared answer is a 500 with a JSON message, and that message is the text the
        // notice must show.
        m_world->panel.faults().queue(kClosePath, Fault{.status = 500, .body = R"({"message":"Not now"})"});
        QSignalSpy closed(&model, &TicketDetailModel::ticketClosed);
        model.close();
        // canClose() is false while the request runs and turns true again only after the refusal,
        // so it doubles as the sign that the answer has arrived.
        QVERIFY(test::waitUntil([&] { return model.canClose(); }));
        QCOMPARE(closed.count(), 0);
        QCOMPARE(m_world->feedback.notices, QStringList{QStringLiteral("Not now")});
    }

    // An empty conversation is a successful load: the model counts as loaded and has its title,
    // with no rows.
    void ticketWithoutMessages() {
        const qint64 id = m_world->addTicket(QStringLiteral("Silent"), 0, 0, 100);
        TicketDetailModel& model = opened(id);
        QVERIFY(model.loaded());
        QCOMPARE(model.rowCount(), 0);
        QCOMPARE(model.title(), QStringLiteral("Silent"));
    }

    void withoutSessionAsksNothing() {
        m_world->signOut();
        TicketDetailModel& model = opened(kAnsweredTicket);
        // Without a session the reason goes to the page's error text. The later send() and close()
        // add no notice, unlike the new-ticket form, which does report it as one.
        QCOMPARE(model.errorText(), QStringLiteral("Please log in first to use tickets"));
        model.send(QStringLiteral("hello"));
        model.close();
        // Counts all requests and not just the ticket paths, so the calls to init() and signOut()
        // may not leave an entry either.
        QCOMPARE(m_world->panel.journal().entries().size(), 0);
        QCOMPARE(m_world->feedback.notices, QStringList());
    }
};

QTEST_GUILESS_MAIN(TestTicketDetailModel)
#include "tst_ticket_detail_model.moc"
