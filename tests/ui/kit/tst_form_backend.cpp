// The contract every form backend keeps: a submit sends only fields that pass their check, and nothing
// while an attempt runs; the messages it shows read in the language the user switches to.

#include "l10n/app_localizations.h"
#include "ui/kit/form_backend.h"

#include <QTest>

using namespace nelmo;

namespace {

// A form whose check passes or fails as the test says, counting checks and attempts.
class CountingForm : public FormBackend {
public:
    CountingForm()
        : FormBackend(nullptr) {}

    using FormBackend::setBusy;
    using FormBackend::showError;

    bool passes = true;
    int checks = 0;
    int attempts = 0;
    // The field's message of the last check.
    QString fieldError;

private:
    bool validate() override {
        ++checks;
        fieldError = passes ? QString() : AppLocalizations::current().emailRequired();
        return passes;
    }
    void send() override { ++attempts; }
};

} // namespace

class TestFormBackend : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init() { AppLocalizations::load(LocaleId::of(QStringLiteral("en"))); }
    void cleanup() { init(); }

    void aSubmitSendsOnlyCheckedFieldsOneAttemptAtATime_data() {
        QTest::addColumn<bool>("busy");
        QTest::addColumn<bool>("passes");
        QTest::addColumn<int>("checks");
        QTest::addColumn<int>("attempts");
        QTest::newRow("idle, fields pass") << false << true << 1 << 1;
        QTest::newRow("idle, a field fails") << false << false << 1 << 0;
        // The fields' messages stay those of the running attempt.
        QTest::newRow("an attempt runs") << true << true << 0 << 0;
    }
    void aSubmitSendsOnlyCheckedFieldsOneAttemptAtATime() {
        QFETCH(bool, busy);
        QFETCH(bool, passes);
        QFETCH(int, checks);
        QFETCH(int, attempts);
        CountingForm form;
        form.setBusy(busy);
        form.passes = passes;
        form.submit();
        QCOMPARE(form.checks, checks);
        QCOMPARE(form.attempts, attempts);
    }

    void shownMessagesFollowTheLanguage_data() {
        QTest::addColumn<bool>("passes");
        QTest::addColumn<bool>("attemptFailed");
        QTest::addColumn<int>("checks");
        QTest::newRow("a field at fault") << false << false << 2;
        // A check that passed shows nothing and is not made again.
        QTest::newRow("fields passed") << true << false << 1;
        QTest::newRow("the attempt failed") << true << true << 1;
    }
    void shownMessagesFollowTheLanguage() {
        QFETCH(bool, passes);
        QFETCH(bool, attemptFailed);
        QFETCH(int, checks);
        CountingForm form;
        form.passes = passes;
        form.submit();
        if (attemptFailed) {
            form.showError([] { return AppLocalizations::current().errorGeneric(); });
        }
        const AppLocalizations& russian = AppLocalizations::load(LocaleId::of(QStringLiteral("ru")));
        QCOMPARE(form.checks, checks);
        QCOMPARE(form.fieldError, passes ? QString() : russian.emailRequired());
        QCOMPARE(form.errorText(), attemptFailed ? russian.errorGeneric() : QString());
    }
};

QTEST_GUILESS_MAIN(TestFormBackend)
#include "tst_form_backend.moc"
