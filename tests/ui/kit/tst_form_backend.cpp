// The contract every form backend keeps: a submit sends only fields that pass their check, and nothing
// while an attempt runs.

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

    bool passes = true;
    int checks = 0;
    int attempts = 0;

private:
    bool validate() override {
        ++checks;
        return passes;
    }
    void send() override { ++attempts; }
};

} // namespace

class TestFormBackend : public QObject {
    Q_OBJECT

private Q_SLOTS:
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
};

QTEST_GUILESS_MAIN(TestFormBackend)
#include "tst_form_backend.moc"
