#pragma once

// The benchmark main for benchmarks that need a Qt application object: event loop, worker threads,
// processes.

#include <QCoreApplication>
#include <benchmark/benchmark.h>

#define NELMO_QT_BENCHMARK_MAIN()                                                                            \
    int main(int argc, char** argv) {                                                                        \
        QCoreApplication app(argc, argv);                                                                    \
        benchmark::Initialize(&argc, argv);                                                                  \
        benchmark::RunSpecifiedBenchmarks();                                                                 \
        benchmark::Shutdown();                                                                               \
        return 0;                                                                                            \
    }
