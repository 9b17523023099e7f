#pragma once

// One executable per test folder holds every test file of that folder; each run executes exactly one
// file, in a process of its own, so test files never share state. Every test file's QTEST_*_MAIN (this
// header is included ahead of each of them by the build) registers the file instead of defining main().

#include <QTest>

namespace nelmo::test {

using TestFileMain = int (*)(int argc, char** argv);

// Registers the test file at `sourcePath` under its name ("tst_yaml.cpp" is "yaml").
struct TestFileRegistration {
    TestFileRegistration(const char* sourcePath, TestFileMain run);
};

} // namespace nelmo::test

#define NELMO_TEST_CONCAT_INNER(a, b) a##b
#define NELMO_TEST_CONCAT(a, b) NELMO_TEST_CONCAT_INNER(a, b)

// Registers `run` as the main function of the test file that uses it.
#define NELMO_TEST_FILE_MAIN(run)                                                                            \
    static const ::nelmo::test::TestFileRegistration NELMO_TEST_CONCAT(nelmoTestFile, __COUNTER__)(__FILE__, \
                                                                                                   run);

// Qt Test's own main() of QTEST_MAIN, QTEST_GUILESS_MAIN and QTEST_APPLESS_MAIN, as a registered function.
#undef QTEST_MAIN_WRAPPER
#define QTEST_MAIN_WRAPPER(TestObject, ...)                                                                  \
    NELMO_TEST_FILE_MAIN(+[](int argc, char* argv[]) -> int {                                                \
        QT_PREPEND_NAMESPACE(QTest::Internal::callInitMain)<TestObject>();                                   \
        __VA_ARGS__                                                                                          \
        TestObject tc;                                                                                       \
        QTEST_SET_MAIN_SOURCE_PATH                                                                           \
        return QTest::qExec(&tc, argc, argv);                                                                \
    })
