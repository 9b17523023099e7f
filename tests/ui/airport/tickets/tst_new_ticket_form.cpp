// The new-ticket form over the stand-in panel: it starts on "Important", checks both fields on submit,
// sends them trimmed with the chosen level, keeps at most 2000 characters of the description, sends once
// however often Submit is pressed, and keeps everything typed when the panel refuses or no one is
// signed in.

#include "l10n/app_localizations.h"
#include "support/ticket_world.h"
#include "support/wait.h"
#include "ui/airport/tickets/new_ticket_form.h"

#include <QSignalSpy>
#include <QTest>

using namespace nelmo;
using standin_panel::Fault;

namespace {

const QString kSavePath = QStringLiteral("/user/ticket/save");

} // namespace

// Each test gets its own panel and form from init(), so tickets, journal entries and notices of
// one test can't reach the next.
class TestNewTicketForm : public QObject {
    Q_OBJECT

    std::unique_ptr<test::TicketWorld> m_world;
    std::unique_ptr<NewTicketForm> m_form;

    // Sets the fields by property name through Qt's meta-object system, the way a QML binding
    // reaches them.
    void fill(const QString& subject, const QString& message) {
        m_form->setProperty("subject", subject);
        m_form->setProperty("message", message);
    }
    // The demo account's open ticket closed, so the panel takes a new one.
    void closeOpenTicket() { m_world->panel.store().findTicket(m_world->accountId(), 1)->status = 1; }

private Q_SLOTS:
    void initTestCase() { AppLocalizations::load(LocaleId::of(QStringLiteral("en"))); }
    void init() {
        m_world = std::make_unique<test::TicketWorld>();
        m_world->signIn();
        m_form = std::make_unique<NewTicketForm>(m_world->links);
    }
    // The form was built from the world's links, so it goes first and never outlives what it
    // refers to.
    void cleanup() {
        m_form.reset();
        m_world.reset();
    }

    void startsOnImportant() { QCOMPARE(m_form->property("level").toInt(), 1); }

    void fieldsCheckedOnSubmit_data() {
        QTest::addColumn<QString>("subject");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("subjectError");
        QTest::addColumn<QString>("messageError");
        const QString noSubject = QStringLiteral("Please enter a subject");
        const QString noMessage = QStringLiteral("Please enter a description");
        QTest::newRow("both empty") << QString() << QString() << noSubject << noMessage;
        // Text made only of spaces or line breaks counts as empty, and a valid field next to a bad
        // one gets no error of its own.
        QTest::newRow("blank subject")
            << QStringLiteral("   ") << QStringLiteral("Broken") << noSubject << QString();
        QTest::newRow("blank description")
            << QStringLiteral("Help") << QStringLiteral(" \n ") << QString() << noMessage;
    }
    void fieldsCheckedOnSubmit() {
        QFETCH(QString, subject);
        QFETCH(QString, message);
        fill(subject, message);
        // The fields are already filled with bad input here, yet no error may show before the
        // first submit.
        QCOMPARE(m_form->subjectError(), QString());
        m_form->submit();
        QTEST(m_form->subjectError(), "subjectError");
        QTEST(m_form->messageError(), "messageError");
        // No event loop runs between submit() and these checks, so the form has to reject bad
        // fields at once, without becoming busy.
        QVERIFY(!m_form->busy());
        QCOMPARE(m_world->panel.journal().count("POST", kSavePath), 0);
    }

    void sentTrimmedWithTheLevel_data() {
        QTest::addColumn<int>("level");
        QTest::newRow("normal") << 0;
        QTest::newRow("important") << 1;
        QTest::newRow("urgent") << 2;
    }
    void sentTrimmedWithTheLevel() {
        QFETCH(int, level);
        // The panel refuses a new ticket while another is open, and done() would then not be
        // emitted.
        closeOpenTicket();
        fill(QStringLiteral(" Help "), QStringLiteral(" Broken \n"));
        m_form->setProperty("level", level);
        // The spy is attached before submit() so that it can't miss the signal.
        QSignalSpy done(m_form.get(), &NewTicketForm::done);
        m_form->submit();
        QVERIFY(done.wait());
        const json::value body = m_world->panel.journal().last(kSavePath)->jsonBody();
        QCOMPARE(QString::fromUtf8(body.at("subject").as_string().c_str()), QStringLiteral("Help"));
        QCOMPARE(QString::fromUtf8(body.at("message").as_string().c_str()), QStringLiteral("Broken"));
        // as_int64() throws unless the body holds the level as an integer, so a level sent as text
        // fails here too.
        QCOMPARE(body.at("level").as_int64(), level);
        // A successful send is reported by done() alone, without a notice.
        QCOMPARE(m_world->feedback.notices, QStringList());
    }

    void descriptionKeepsTwoThousandCharacters() {
        // 2500 characters go in and kMessageLimit remain: the excess is cut when the property is
        // set, before any submit.
        fill(QStringLiteral("Help"), QString(2500, u'x'));
        QCOMPARE(m_form->message().size(), NewTicketForm::kMessageLimit);
    }

    void secondSubmitWhileSendingSendsNothing() {
        closeOpenTicket();
        // The delay keeps the first request unanswered for 200 ms. Both submits run back to back,
        // so the second one finds the form still sending.
        m_world->panel.faults().queue(kSavePath, Fault{.delay = std::chrono::milliseconds(200)});
        fill(QStringLiteral("Help"), QStringLiteral("Broken"));
        QSignalSpy done(m_form.get(), &NewTicketForm::done);
        m_form->submit();
        m_form->submit();
        QVERIFY(done.wait());
        QCOMPARE(m_world->panel.journal().count("POST", kSavePath), 1);
    }

    void withoutSessionSaysSoAndStays() {
        // The session ends after the form was built, so this passes only if the form looks for the
        // session at submit time.
        m_world->signOut();
        fill(QStringLiteral("Help"), QStringLiteral("Broken"));
        QSignalSpy done(m_form.get(), &NewTicketForm::done);
        m_form->submit();
        // The notice is read straight after submit(), without waiting, because no request is
        // involved.
        QCOMPARE(m_world->feedback.notices,
                 QStringList{QStringLiteral("Please log in first to use tickets")});
        QCOMPARE(m_world->panel.journal().count("POST", kSavePath), 0);
        QCOMPARE(done.count(), 0);
        QVERIFY(!m_form->busy());
    }

    // One open ticket at a time: the panel's words show and the fields keep what was typed.
    void refusalKeepsEverything() {
        // closeOpenTicket() is left out on purpose: the account's open ticket is what makes the
        // panel refuse this one.
        fill(QStringLiteral("Help"), QStringLiteral("Broken"));
        m_form->setProperty("level", 2);
        QSignalSpy done(m_form.get(), &NewTicketForm::done);
        m_form->submit();
        // A refusal emits no done(), so the end of the busy state marks the arrival of the answer.
        // This relies on submit() setting busy before it returns; otherwise the wait would end at
        // once and the notice would be absent.
        QVERIFY(test::waitUntil([&] { return !m_form->busy(); }));
        QCOMPARE(done.count(), 0);
        QCOMPARE(m_world->feedback.notices,
                 QStringList{QStringLiteral("There are other unresolved tickets")});
        QCOMPARE(m_form->property("subject").toString(), QStringLiteral("Help"));
        QCOMPARE(m_form->message(), QStringLiteral("Broken"));
        QCOMPARE(m_form->property("level").toInt(), 2);
    }
};

QTEST_GUILESS_MAIN(TestNewTicketForm)
#include "tst_new_ticket_form.moc"
