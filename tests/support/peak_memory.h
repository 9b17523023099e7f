#pragma once

// How far this process's resident memory rises while something runs: for the bounds on what a reader
// may hold, which count whatever it holds, in any buffer of any thread.

#include <QByteArray>
#include <QFile>
#include <malloc.h>

namespace nelmo::test {

// A value of /proc/self/status in MiB ("VmRSS", "VmHWM"); 0 when it cannot be read.
inline double processStatusMiB(const QByteArray& key) {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly)) {
        return 0;
    }
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith(key + ':')) {
            return line.mid(key.size() + 1).trimmed().split(' ').value(0).toDouble() / 1024;
        }
    }
    return 0;
}

// The rise of the peak resident memory above the resident memory before `run`, in MiB. The heap is
// handed back first and the peak started over (Linux 4.0 and later), so earlier work does not count.
template <class Run>
double peakGrowthMiB(Run&& run) {
    malloc_trim(0);
    const double before = processStatusMiB("VmRSS");
    QFile refs(QStringLiteral("/proc/self/clear_refs"));
    if (refs.open(QIODevice::WriteOnly)) {
        refs.write("5");
        refs.close();
    }
    run();
    return processStatusMiB("VmHWM") - before;
}

} // namespace nelmo::test
