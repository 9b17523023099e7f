/*
 * Turns log entries into text on a worker, stages the text in a temporary file and passes that
 * file's path to the picker. The stages run strictly in turn, so a staging failure leaves
 * exportLogs as a FileError before the picker is asked.
 */
#include "controller/log_export.h"

#include "common/background_task.h"
#include "common/timer_source.h"
#include "desktop/picker.h"
#include "storage/app_path.h"
#include "storage/file_ext.h"

#include <QFile>
#include <QStringList>
#include <fcntl.h>
#include <unistd.h>

namespace nelmo {

namespace {

// Creates the file, failing when anything already exists under its name, readable by the owner only.
void writeExclusively(const QString& path, const QByteArray& bytes) {
    const QByteArray native = QFile::encodeName(path);
    // The mode is given at creation, so the file never exists with wider permissions that a later
    // chmod would have to narrow.
    const int fd = ::open(native.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0) {
        throw FileError("Cannot create the export file: " + std::string(strerror(errno)));
    }
    QFile file;
    // flush() belongs to the check because write() may only fill QFile's buffer, so a full disk
    // can first show here.
    if (!file.open(fd, QIODevice::WriteOnly, QFileDevice::AutoCloseHandle) ||
        file.write(bytes) != bytes.size() || !file.flush()) {
        // Read before close(), which resets the error string.
        const std::string reason = file.errorString().toStdString();
        file.close();
        QFile::remove(path);
        throw FileError("Cannot write the export file: " + reason);
    }
}

} // namespace

QString encodeLogs(const QList<Log>& logs) {
    QStringList lines;
    lines.reserve(logs.size());
    for (const Log& log : logs) {
        // One arg() call with all three values fills the places in a single pass; with chained
        // calls, a payload containing "%3" would itself be filled in.
        lines.append(QStringLiteral("Log(logLevel: %1, payload: %2, dateTime: %3)")
                         .arg(enumText(log.logLevel), log.payload, log.dateTime));
    }
    return lines.join(u'\n');
}

QCoro::Task<QString> encodeLogsTask(QList<Log> logs) {
    auto encoding = runInBackground([logs = std::move(logs)] { return encodeLogs(logs); });
    co_return co_await encoding;
}

QString logFileName(const DateTime& now) {
    return QStringLiteral("NELMO_") + now.toLocal().toString().left(10) + QStringLiteral(".log");
}

QCoro::Task<bool> exportLogs(QList<Log> logs, Picker& picker) {
    auto encoding = encodeLogsTask(std::move(logs));
    const QString text = co_await encoding;
    const QString path = AppPath::instance().tempFilePath();
    writeExclusively(path, text.toUtf8());
    auto saving = picker.saveFileWithPath(logFileName(timerSource().now()), path);
    co_return co_await saving;
}

} // namespace nelmo
