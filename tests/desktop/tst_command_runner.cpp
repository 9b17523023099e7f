// Running a desktop tool for real: what is given for its standard input reaches it whole, and no copy
// of those bytes (a password on its way to sudo) stays readable in this process afterwards.

#include "desktop/command_runner.h"
#include "support/file_contents.h"
#include "support/wait.h"

#include <QTemporaryDir>
#include <QTest>

using namespace nelmo;

class TestCommandRunner : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void inputReachesTheProgramAndEveryCopyIsCleared() {
        QTemporaryDir dir;
        const QString received = dir.filePath("received");
        QByteArray secret("p \"w' $(x)\n");
        const QByteArray callersCopy = secret;
        ProcessCommandRunner runner;
        const CommandOutcome outcome = test::await(runner.run(
            {.program = "sh", .arguments = {"-c", "cat > \"$0\"; echo done", received}, .input = secret}));

        QVERIFY(outcome.succeeded());
        QCOMPARE(outcome.standardOutput, "done\n");
        QCOMPARE(test::readFile(received), "p \"w' $(x)\n");
        QCOMPARE(callersCopy, QByteArray(callersCopy.size(), '\0'));
    }

    void programThatCannotStartStillClearsItsInput() {
        QByteArray secret("hunter2\n");
        const QByteArray callersCopy = secret;
        ProcessCommandRunner runner;
        const CommandOutcome outcome =
            test::await(runner.run({.program = "/nonexistent/tool", .arguments = {}, .input = secret}));
        QVERIFY(!outcome.started);
        QCOMPARE(callersCopy, QByteArray(callersCopy.size(), '\0'));
    }
};

QTEST_GUILESS_MAIN(TestCommandRunner)
#include "tst_command_runner.moc"
