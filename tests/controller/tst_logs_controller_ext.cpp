// The in-app log list as the controller keeps and exports it, over a real state container.

#include "controller/store_state_access.h"
#include "state/store.h"
#include "support/controller_world.h"
#include "support/fake_picker.h"
#include "support/file_contents.h"
#include "support/temp_home.h"
#include "support/virtual_time.h"
#include "support/wait.h"

#include <QFile>
#include <QTest>

using namespace nelmo;

// Store, state access and controller world are stacked, each built on the one before, so init()
// creates them in that order and cleanup() destroys them in reverse.
class TestLogsControllerExt : public QObject {
    Q_OBJECT

    test::TempHome m_home;
    test::FakePicker m_picker;
    std::unique_ptr<Store> m_store;
    std::unique_ptr<StoreStateAccess> m_access;
    std::optional<test::ControllerWorld> m_world;

private Q_SLOTS:
    void init() {
        // Assigning a fresh picker drops the previous answer and asked name while the object keeps
        // its address, which is what installPicker receives.
        m_picker = test::FakePicker();
        installPicker(&m_picker);
        m_store = std::make_unique<Store>(StoreServices{}, buildAppStateOverrides(AppState()));
        m_access = std::make_unique<StoreStateAccess>(*m_store);
        m_world.emplace(ControllerState::of(*m_access));
    }
    void cleanup() {
        m_world.reset();
        m_access.reset();
        m_store.reset();
    }

    // Added lines join the list without a change of it each, and the export holds them oldest first.
    void addedLinesAreExportedUnderTheDatedName() {
        test::VirtualTime clock(DateTime::parse(u"2026-03-01T09:00:00"));
        int changes = 0;
        // Counts change notices from the provider, separately from what its value holds.
        auto watch = m_store->logsProvider.listen([&](const FixedList<Log>&) { ++changes; });
        m_world->controller.addLog(
            Log{LogLevel::info, QStringLiteral("first"), QStringLiteral("2026-03-01 09:00:00")});
        m_world->controller.addLog(
            Log{LogLevel::error, QStringLiteral("second"), QStringLiteral("2026-03-01 09:00:01")});
        // Both lines can already be read through value(), yet the listener has not been called. A
        // caller that waits for a notice would not see them at this point.
        QCOMPARE(changes, 0);
        QCOMPARE(m_store->logsProvider.value().size(), 2);

        const QString destination = m_home.filePath(QStringLiteral("saved.log"));
        // Without an answer the picker cancels, so this must be set before the export starts.
        m_picker.answer = destination;
        QVERIFY(test::await(m_world->controller.exportLogs()));
        QCOMPARE(m_picker.askedName, QStringLiteral("NELMO_2026-03-01.log"));
        // The oldest entry comes first, and the text has the same form that encodeLogsTask gives.
        QCOMPARE(test::readFile(destination),
                 QByteArray("Log(logLevel: LogLevel.info, payload: first, dateTime: 2026-03-01 09:00:00)\n"
                            "Log(logLevel: LogLevel.error, payload: second, dateTime: 2026-03-01 09:00:01)"));
    }

    void cancelledExportAnswersFalse() {
        m_world->controller.addLog(Log::app(QStringLiteral("line")));
        QVERIFY(!test::await(m_world->controller.exportLogs()));
        // A recorded name proves that the picker was asked, so the false above comes from
        // cancelling and not from giving up earlier.
        QVERIFY(!m_picker.askedName.isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestLogsControllerExt)
#include "tst_logs_controller_ext.moc"
