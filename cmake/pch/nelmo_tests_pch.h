#pragma once

// The test support library and every test executable share this header, compiled once per build.

#include "nelmo_core_pch.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

// Each test file's main() (QTEST_*_MAIN or its own) becomes the function that the file's build names
// NELMO_TEST_FILE_MAIN (nelmo_test_main_<name>), so that the test files of a folder share one
// executable. The name is pasted together because the compiler refuses a precompiled header that
// mentions a macro defined on the command line.
#define NELMO_TEST_PASTE(a, b) a##b
#define main NELMO_TEST_PASTE(NELMO_TEST_, FILE_MAIN)
