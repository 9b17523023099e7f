#include "support/test_file_runner.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace nelmo::test {

namespace {

constexpr const char* kCurrentFileVariable = "NELMO_TEST_FILE";

const TestFile* findFile(std::span<const TestFile> files, const char* name) {
    for (const TestFile& file : files) {
        if (name != nullptr && std::strcmp(file.name, name) == 0) {
            return &file;
        }
    }
    return nullptr;
}

int printUsage(std::span<const TestFile> files, const char* program) {
    std::fprintf(stderr, "usage: %s <test file> [Qt Test arguments]\ntest files:\n", program);
    for (const TestFile& file : files) {
        std::fprintf(stderr, "  %s\n", file.name);
    }
    return 2;
}

} // namespace

int runTestFile(std::span<const TestFile> files, int argc, char** argv) {
    if (const TestFile* named = argc > 1 ? findFile(files, argv[1]) : nullptr) {
        ::setenv(kCurrentFileVariable, named->name, 1);
        // The file sees the program name followed by its own arguments.
        std::vector<char*> arguments{argv[0]};
        arguments.insert(arguments.end(), argv + 2, argv + argc);
        arguments.push_back(nullptr);
        return named->run(argc - 1, arguments.data());
    }
    if (const TestFile* inherited = findFile(files, std::getenv(kCurrentFileVariable))) {
        return inherited->run(argc, argv);
    }
    return printUsage(files, argv[0]);
}

} // namespace nelmo::test
