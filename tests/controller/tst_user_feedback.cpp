/*
 * Checks how GlobalState passes messages and notices to the interface bridge and brings the answer
 * back. Each test works through one shared state whose bridge pointer init sets again, with a fake
 * bridge that records what it was shown.
 */
#include "controller/global_state.h"
#include "l10n/app_localizations.h"
#include "support/fake_interface_bridge.h"
#include "support/wait.h"

#include <QTest>

using namespace nelmo;

class TestUserFeedback : public QObject {
    Q_OBJECT

    test::FakeInterfaceBridge m_bridge;
    GlobalState m_state;

private Q_SLOTS:
    // The language is loaded once before all tests, because the rows without a title expect the
    // English default "Notice".
    void initTestCase() { AppLocalizations::load(LocaleId::of(QStringLiteral("en"))); }
    void init() {
        // Assigning a new fake empties its records, and the pointer is set each time because one
        // test clears it.
        m_bridge = test::FakeInterfaceBridge();
        m_state.interfaceBridge = &m_bridge;
    }

    void messageCarriesItsButtonsAndAnswer_data() {
        QTest::addColumn<bool>("cancelable");
        QTest::addColumn<std::optional<QString>>("title");
        QTest::addColumn<std::optional<bool>>("answer");
        QTest::addColumn<QString>("shownTitle");
        QTest::newRow("confirmed") << true << std::optional<QString>(u"Delete"_qs)
                                   << std::optional<bool>(true) << u"Delete"_qs;
        QTest::newRow("cancelled") << true << std::optional<QString>() << std::optional<bool>(false)
                                   << u"Notice"_qs;
        QTest::newRow("confirm only, dismissed")
            << false << std::optional<QString>() << std::optional<bool>() << u"Notice"_qs;
    }
    void messageCarriesItsButtonsAndAnswer() {
        QFETCH(bool, cancelable);
        QFETCH(std::optional<QString>, title);
        QFETCH(std::optional<bool>, answer);
        QFETCH(QString, shownTitle);
        // The answer is set before the call, and all three outcomes must come back unchanged:
        // true, false, and no value for a dismissed message.
        m_bridge.answer = answer;
        QCOMPARE(test::await(m_state.showMessage(u"Sure?"_qs, cancelable, title)), answer);
        QCOMPARE(m_bridge.messages.size(), 1);
        QCOMPARE(m_bridge.messages.first().cancelable, cancelable);
        QCOMPARE(m_bridge.messages.first().title, shownTitle);
    }

    void emptyNoticeShowsNothing() {
        // The empty notice goes first, so a list holding just "done" shows that it was dropped.
        m_state.showNotifier(QString());
        m_state.showNotifier(u"done"_qs);
        QCOMPARE(m_bridge.notices, QStringList{u"done"_qs});
    }

    void withoutAnInterfaceNothingIsShown() {
        m_state.interfaceBridge = nullptr;
        m_state.showNotifier(u"done"_qs);
        // With no bridge the call still finishes and gives the same empty result as a dismissed
        // message.
        QCOMPARE(test::await(m_state.showMessage(u"Sure?"_qs)), std::nullopt);
        QVERIFY(m_bridge.notices.isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestUserFeedback)
#include "tst_user_feedback.moc"
