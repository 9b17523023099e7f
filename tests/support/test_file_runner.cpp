#include "support/test_file_runner.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

namespace nelmo::test {

namespace {

constexpr const char* kCurrentFileVariable = "NELMO_TEST_FILE";

std::vector<std::pair<std::string, TestFileMain>>& registeredFiles() {
    static std::vector<std::pair<std::string, TestFileMain>> files;
    return files;
}

// "…/tests/net/tst_request.cpp" is "request".
std::string testFileName(const char* sourcePath) {
    std::string name = sourcePath;
    name = name.substr(name.find_last_of('/') + 1);
    name = name.substr(0, name.rfind(".cpp"));
    return name.rfind("tst_", 0) == 0 ? name.substr(4) : name;
}

TestFileMain findFile(const char* name) {
    for (const auto& [fileName, run] : registeredFiles()) {
        if (name != nullptr && fileName == name) {
            return run;
        }
    }
    return nullptr;
}

int printUsage(const char* program) {
    std::fprintf(stderr, "usage: %s <test file> [Qt Test arguments]\ntest files:\n", program);
    for (const auto& file : registeredFiles()) {
        std::fprintf(stderr, "  %s\n", file.first.c_str());
    }
    return 2;
}

} // namespace

TestFileRegistration::TestFileRegistration(const char* sourcePath, TestFileMain run) {
    registeredFiles().emplace_back(testFileName(sourcePath), run);
}

} // namespace nelmo::test

using namespace nelmo::test;

// Runs the file named by the first argument with the remaining arguments, as if it were its own
// executable. A test that starts a copy of itself (QCoreApplication::applicationFilePath()) passes only
// its own arguments; the copy runs the same file, which it learns from the environment.
int main(int argc, char** argv) {
    if (const TestFileMain named = argc > 1 ? findFile(argv[1]) : nullptr) {
        ::setenv(kCurrentFileVariable, argv[1], 1);
        // The file sees the program name followed by its own arguments.
        std::vector<char*> arguments{argv[0]};
        arguments.insert(arguments.end(), argv + 2, argv + argc);
        arguments.push_back(nullptr);
        return named(argc - 1, arguments.data());
    }
    if (const TestFileMain inherited = findFile(std::getenv(kCurrentFileVariable))) {
        return inherited(argc, argv);
    }
    return printUsage(argv[0]);
}
