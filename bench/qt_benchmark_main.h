#pragma once

// The benchmark mains for benchmarks that need a Qt application object: event loop, worker threads,
// processes; the GUI one also for drawing and QML items, drawn the way the program draws on this machine.

#include "app/window_drawing.h"

#include <QApplication>
#include <QCoreApplication>
#include <QGuiApplication>
#include <benchmark/benchmark.h>

#define NELMO_QT_BENCHMARK_MAIN()                                                                            \
    int main(int argc, char** argv) {                                                                        \
        QCoreApplication app(argc, argv);                                                                    \
        benchmark::Initialize(&argc, argv);                                                                  \
        benchmark::RunSpecifiedBenchmarks();                                                                 \
        benchmark::Shutdown();                                                                               \
        return 0;                                                                                            \
    }

// The same for benchmarks that draw or build QML items: a GUI application object.
#define NELMO_QT_GUI_BENCHMARK_MAIN()                                                                        \
    int main(int argc, char** argv) {                                                                        \
        QGuiApplication app(argc, argv);                                                                     \
        nelmo::chooseWindowDrawing();                                                                        \
        benchmark::Initialize(&argc, argv);                                                                  \
        benchmark::RunSpecifiedBenchmarks();                                                                 \
        benchmark::Shutdown();                                                                               \
        return 0;                                                                                            \
    }

// The same for benchmarks of widgets (menus, the tray icon): a widgets application object.
#define NELMO_QT_WIDGETS_BENCHMARK_MAIN()                                                                    \
    int main(int argc, char** argv) {                                                                        \
        QApplication app(argc, argv);                                                                        \
        benchmark::Initialize(&argc, argv);                                                                  \
        benchmark::RunSpecifiedBenchmarks();                                                                 \
        benchmark::Shutdown();                                                                               \
        return 0;                                                                                            \
    }
