#pragma once

// How long and how large one download may be. The defaults are the application's; tests shrink them.

#include <QtGlobal>
#include <chrono>

namespace nelmo {

struct DownloadLimits {
    // Sending or receiving nothing for this long (while connecting, too) fails the download as a time-out.
    static constexpr std::chrono::milliseconds defaultTransferTimeout{60'000};
    // The whole download, however steadily data keeps arriving: a server that trickles its answer must
    // not hold a set-up or an automatic update for ever. A large profile over a slow link (about 9 MB at
    // 1 Mbit/s) still fits.
    static constexpr std::chrono::milliseconds defaultDeadline{120'000};
    // The largest body taken (a whole number of MiB, as the failure names it). The largest realistic
    // profile, 5,000 proxies and 200,000 rules, is about 9 MB.
    static constexpr qint64 defaultMaxBodyBytes = 64LL * 1024 * 1024;

    std::chrono::milliseconds transferTimeout = defaultTransferTimeout;
    std::chrono::milliseconds deadline = defaultDeadline;
    qint64 maxBodyBytes = defaultMaxBodyBytes;
};

} // namespace nelmo
