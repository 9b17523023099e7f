// The tickets page's model over the stand-in panel: the tabs and their order, the states without
// tickets or without a session, the tab kept across reloads without a reset, a failed reload that keeps
// the list, and overlapping loads, where the one asked last wins.

#include "l10n/app_localizations.h"
#include "support/model_changes.h"
#include "support/ticket_world.h"
#include "support/wait.h"
#include "ui/airport/tickets/ticket_texts.h"
#include "ui/airport/tickets/tickets_view_model.h"

#include <QAbstractItemModelTester>
#include <QTest>

using namespace nelmo;
using standin_panel::Fault;

namespace {

const QString kListPath = QStringLiteral("/user/ticket/fetch");

// Lists the titles in row order. The model's rows are those of the current tab, so the result
// depends on the last setTab().
QStringList titlesOf(const TicketsViewModel& model) {
    QStringList titles;
    for (int row = 0; row < model.rowCount(); ++row) {
        titles.append(model.index(row).data(TicketsViewModel::titleRole).toString());
    }
    return titles;
}

} // namespace

class TestTicketsViewModel : public QObject {
    Q_OBJECT

    std::unique_ptr<test::TicketWorld> m_world;
    std::unique_ptr<TicketsViewModel> m_model;
    std::optional<QAbstractItemModelTester> m_tester;

    // A model that has finished its first load.
    TicketsViewModel& loaded() {
        // The constructor starts the first load by itself, so tickets, faults and sign-out have to
        // be arranged before this helper is called.
        m_model = std::make_unique<TicketsViewModel>(m_world->links);
        m_tester.emplace(m_model.get(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        // The lambda gives QVERIFY a void function to return from. A time-out fails the test but
        // doesn't stop this helper.
        [&] { QVERIFY(test::waitUntil([&] { return !m_model->loading(); })); }();
        return *m_model;
    }

private Q_SLOTS:
    void initTestCase() { AppLocalizations::load(LocaleId::of(QStringLiteral("en"))); }
    void init() {
        m_world = std::make_unique<test::TicketWorld>();
        // Removes the tickets the panel starts with, so that a test sees just the ones it adds.
        m_world->panel.store().tickets.clear();
        m_world->signIn();
    }
    // English comes back first, since one test leaves Russian loaded. Tester, model and world then
    // go in the reverse order of their creation.
    void cleanup() {
        AppLocalizations::load(LocaleId::of(QStringLiteral("en")));
        m_tester.reset();
        m_model.reset();
        m_world.reset();
    }

    void tabsHoldTheirTicketsNewestFirst() {
        // This ticket is closed and also has the reply status of a waiting one. It may appear only
        // under Closed.
        m_world->addTicket(QStringLiteral("Closed one"), 1, 1, 100);
        m_world->addTicket(QStringLiteral("Answered"), 0, 0, 300);
        m_world->addTicket(QStringLiteral("Waiting"), 0, 1, 200);
        // Without a subject the row is titled by its number, and with the latest time, 400, it
        // stands above "Answered" at 300.
        const qint64 untitled = m_world->addTicket({}, 0, 0, 400);
        TicketsViewModel& model = loaded();
        QCOMPARE(model.tab(), TicketsViewModel::Replied);
        QCOMPARE(titlesOf(model),
                 (QStringList{u'#' + QString::number(untitled), QStringLiteral("Answered")}));
        // The rows are compared right after the switch, so a change of tab must work on the list
        // already loaded, without a new request.
        model.setTab(TicketsViewModel::Awaiting);
        QCOMPARE(titlesOf(model), QStringList{QStringLiteral("Waiting")});
        QCOMPARE(model.index(0).data(TicketsViewModel::stateLabelRole).toString(),
                 QStringLiteral("Awaiting reply"));
        model.setTab(TicketsViewModel::Closed);
        QCOMPARE(titlesOf(model), QStringList{QStringLiteral("Closed one")});
    }

    // The page stays alive on its tab while the language changes in the settings.
    void theLabelsFollowTheLanguage() {
        m_world->addTicket(QStringLiteral("Answered"), 0, 0, 300);
        TicketsViewModel& model = loaded();
        test::ModelChanges changes(model);
        AppLocalizations::load(LocaleId::of(QStringLiteral("ru")));
        // Only the two translated roles may be reported as changed. The title and the row itself
        // stay, so the page isn't rebuilt.
        QCOMPARE(changes.lines(), QStringList{QStringLiteral("change 0-0 stateLabel,levelLabel")});
        QCOMPARE(model.index(0).data(TicketsViewModel::stateLabelRole).toString(),
                 ticketStateLabel(TicketState::replied));
    }

    // All tickets awaiting an answer: the page still opens on the empty Replied tab.
    void opensOnRepliedWhateverTheTickets() {
        m_world->addTicket(QStringLiteral("Waiting"), 0, 1, 200);
        TicketsViewModel& model = loaded();
        QCOMPARE(model.tab(), TicketsViewModel::Replied);
        QVERIFY(model.hasTickets());
        QCOMPARE(model.count(), 0);
    }

    // An empty list is a normal answer: the page can tell it from a failure by the empty error
    // text.
    void noTicketsAtAll() {
        TicketsViewModel& model = loaded();
        QVERIFY(!model.hasTickets());
        QCOMPARE(model.errorText(), QString());
    }

    void withoutSessionAsksNothing() {
        m_world->signOut();
        // The wait in loaded() ends although nothing is requested, so a model without a session
        // must not stay in the loading state.
        TicketsViewModel& model = loaded();
        QCOMPARE(model.errorText(), QStringLiteral("Please log in first to use tickets"));
        QCOMPARE(m_world->panel.journal().count("GET", kListPath), 0);
    }

    void tabKeptAcrossReloadsWithoutReset() {
        m_world->addTicket(QStringLiteral("First"), 1, 0, 100);
        TicketsViewModel& model = loaded();
        model.setTab(TicketsViewModel::Closed);
        // Added after the first load, so only the reload can bring it in. It is closed like the
        // first one and therefore belongs to the tab on show.
        m_world->addTicket(QStringLiteral("Second"), 1, 0, 200);
        // Attached after setTab(), so that the rows replaced by the change of tab aren't recorded.
        const test::ModelChanges changes(model);
        model.reload();
        // reload() has to raise the flag before it returns; otherwise the next wait would end
        // before the answer came.
        QVERIFY(model.loading());
        QVERIFY(test::waitUntil([&] { return !model.loading(); }));
        QCOMPARE(model.tab(), TicketsViewModel::Closed);
        QCOMPARE(titlesOf(model), (QStringList{QStringLiteral("Second"), QStringLiteral("First")}));
        // The newer ticket enters at row 0 and "First" moves down to row 1 untouched. A reset
        // would make a view drop its rows and scroll position.
        QCOMPARE(changes.lines(), QStringList{QStringLiteral("insert 0-0")});
    }

    void failedFirstLoadShowsThePanelsWords() {
        // Queued before the model exists, because the constructor's own request is the one that
        // has to fail.
        m_world->panel.faults().queue(kListPath, Fault{.status = 500, .body = R"({"message":"Panel down"})"});
        TicketsViewModel& model = loaded();
        QCOMPARE(model.errorText(), QStringLiteral("Panel down"));
    }

    void failedReloadKeepsTheList() {
        m_world->addTicket(QStringLiteral("Kept"), 0, 0, 100);
        TicketsViewModel& model = loaded();
        // Queued after the first load, so the fault meets the reload. With a list already on show,
        // the failure leaves both the rows and the empty error text as they were.
        m_world->panel.faults().queue(kListPath, Fault{.status = 500, .body = R"({"message":"Panel down"})"});
        model.reload();
        QVERIFY(test::waitUntil([&] { return !model.loading(); }));
        QCOMPARE(titlesOf(model), QStringList{QStringLiteral("Kept")});
        QCOMPARE(model.errorText(), QString());
    }

    // The first load's answer comes last and is dropped: the list asked for later stays.
    void lastAskedWins() {
        m_world->addTicket(QStringLiteral("Newer list"), 0, 0, 100);
        TicketsViewModel& model = loaded();
        // Prepares an empty list as the late answer to the next request. Being empty, it would be
        // plainly visible if the model took it.
        m_world->panel.faults().queue(
            kListPath,
            Fault{.status = 200, .body = R"({"data":[]})", .delay = std::chrono::milliseconds(300)});
        model.reload();
        // The count is 2 with the first load included. Waiting for it makes sure the delayed fault
        // has gone to this request before the next one is sent.
        QVERIFY(test::waitUntil([&] { return m_world->panel.journal().count("GET", kListPath) == 2; }));
        model.reload();
        QVERIFY(test::waitUntil([&] { return m_world->panel.journal().count("GET", kListPath) == 3; }));
        // The check after this one passes by timing out: it watches for 1500 ms, well beyond the
        // 300 ms delay, that the list doesn't become empty. A passing run therefore takes that
        // long.
        QVERIFY(test::waitUntil([&] { return !model.loading(); }));
        // The stale answer would empty the list once it lands.
        QVERIFY(!test::waitUntil([&] { return model.count() == 0; }, 1500));
        QCOMPARE(titlesOf(model), QStringList{QStringLiteral("Newer list")});
    }

    void openAndCloseDetail() {
        const qint64 id = m_world->addTicket(QStringLiteral("One"), 0, 0, 100);
        TicketsViewModel& model = loaded();
        // The id is read through the role, as a delegate would, and has to match the one the panel
        // gave.
        model.openTicket(model.index(0).data(TicketsViewModel::ticketIdRole).toLongLong());
        QCOMPARE(model.openTicketId(), id);
        model.ticketClosed();
        // An id of 0 means that no ticket is open. Closing also starts a reload at once, so the
        // test ends with a request under way and cleanup() destroys the model in that state.
        QCOMPARE(model.openTicketId(), 0);
        QVERIFY(model.loading());
    }
};

QTEST_GUILESS_MAIN(TestTicketsViewModel)
#include "tst_tickets_view_model.moc"
