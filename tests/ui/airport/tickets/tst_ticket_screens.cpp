// The ticket screens as Qt Quick Tests (quick/tst_*.qml) over a stand-in panel of their own, which QML
// reaches as the singleton `TicketPanel` (module `NelmoTicketTest`).

#include "l10n/app_localizations.h"
#include "l10n/localization.h"
#include "support/ticket_world.h"

#include <QQmlEngine>
#include <QQuickStyle>
#include <QtQuickTest>

// Declared by hand in the global namespace, since Qt defines the type registration of a QML module
// there; inside the unnamed namespace it would name another function.
void qml_register_types_Nelmo();

namespace {

using namespace nelmo;

// The bridge between the QML tests and the C++ world. Ids and times cross it as double, the number
// type of JavaScript, which holds whole numbers exactly up to 2^53.
class TicketPanel : public QObject {
    Q_OBJECT

public:
    Q_INVOKABLE void signIn() { m_world.signIn(); }
    Q_INVOKABLE void signOut() { m_world.signOut(); }
    Q_INVOKABLE void clearTickets() { m_world.panel.store().tickets.clear(); }
    // A ticket of the signed-in account (see TicketWorld::addTicket); its id.
    Q_INVOKABLE double addTicket(const QString& subject, int status, int replyStatus, double updatedAt,
                                 int messages, const QString& text) {
        return double(m_world.addTicket(subject, status, replyStatus, qint64(updatedAt), messages, text));
    }
    Q_INVOKABLE int requests(const QString& method, const QString& path) {
        return int(m_world.panel.journal().count(method.toUtf8(), path));
    }
    Q_INVOKABLE QStringList notices() const { return m_world.feedback.notices; }
    Q_INVOKABLE void clearNotices() { m_world.feedback.notices.clear(); }

private:
    test::TicketWorld m_world;
};

class TicketScreensSetup : public QObject {
    Q_OBJECT

public Q_SLOTS:
    // Quick Test calls this slot by name once the application exists and before QML is loaded,
    // which is when the style must be chosen. The panel is created before its registration,
    // because the singleton hands QML this very object.
    void applicationAvailable() {
        QQuickStyle::setStyle(QStringLiteral("Material"));
        AppLocalizations::load(LocaleId::of(QStringLiteral("en")));
        qml_register_types_Nelmo();
        m_panel = std::make_unique<TicketPanel>();
        qmlRegisterSingletonInstance("NelmoTicketTest", 1, 0, "TicketPanel", m_panel.get());
    }
    void qmlEngineAvailable(QQmlEngine* engine) {
        engine->addImportPath(QStringLiteral("qrc:/qt/qml"));
        Localization::attach(*engine);
    }
    // Releases the panel while the application still exists; the setup object itself outlives the
    // call to quick_test_main_with_setup.
    void cleanupTestCase() { m_panel.reset(); }

private:
    std::unique_ptr<TicketPanel> m_panel;
};

int ticketScreensMain(int argc, char** argv) {
    TicketScreensSetup setup;
    return quick_test_main_with_setup(argc, argv, "ticket_screens",
                                      NELMO_SOURCE_DIR "/tests/ui/airport/tickets/quick", &setup);
}

} // namespace

NELMO_TEST_FILE_MAIN(ticketScreensMain)
#include "tst_ticket_screens.moc"
