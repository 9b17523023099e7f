#pragma once

// One executable per test folder holds every test file of that folder; each run executes exactly one
// file, in a process of its own, so test files never share state.

#include <span>

namespace nelmo::test {

// A test file's own main(), renamed at compile time so that several can live in one executable.
struct TestFile {
    const char* name;
    int (*run)(int argc, char** argv);
};

// Runs the file named by the first argument with the remaining arguments, as if it were its own
// executable. A test that starts a copy of itself (QCoreApplication::applicationFilePath()) passes only
// its own arguments; the copy runs the same file, which it learns from the environment.
int runTestFile(std::span<const TestFile> files, int argc, char** argv);

} // namespace nelmo::test
