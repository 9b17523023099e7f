#include "gallery_check.h"

#include <QCoreApplication>
#include <QTimer>
#include <cstdio>

namespace {

int warnings = 0;
QtMessageHandler previousHandler = nullptr;

// The platform plugin's own remarks (the offscreen platform has no window manager to talk to) are not
// the kit's; everything else at warning level or above counts.
void countWarnings(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    const bool platformRemark = context.category && QByteArray(context.category).startsWith("qt.qpa");
    if (type != QtDebugMsg && type != QtInfoMsg && !platformRemark) {
        ++warnings;
    }
    previousHandler(type, context, message);
}

} // namespace

GalleryCheck::GalleryCheck() {
    previousHandler = qInstallMessageHandler(countWarnings);
}

GalleryCheck::~GalleryCheck() {
    qInstallMessageHandler(previousHandler);
}

void GalleryCheck::exitAfterFirstFrame(QQuickWindow& window, int settleMs) {
    QObject::connect(
        &window, &QQuickWindow::frameSwapped, qApp,
        [settleMs] {
            QTimer::singleShot(settleMs, qApp, [] {
                std::fprintf(stderr, "gallery check: %d warning(s)\n", warnings);
                QCoreApplication::exit(warnings > 0 ? 1 : 0);
            });
        },
        Qt::SingleShotConnection);
}
