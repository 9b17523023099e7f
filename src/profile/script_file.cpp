/*
 * Ties a script's id to one file: reading and saving both go through the same path, so a saved
 * text is found again by id.
 */
#include "profile/script_file.h"

#include "common/update_time.h"
#include "storage/file_ext.h"

#include <QFile>
#include <QStringDecoder>

namespace nelmo {

QString ScriptExt::path(const Script& script, const AppPath& paths) {
    return paths.getScriptPath(QString::number(script.id));
}

std::optional<QString> ScriptExt::content(const Script& script, const AppPath& paths) {
    QFile file(path(script, paths));
    // Only absence gives an empty result; a file that exists but cannot be opened throws below.
    if (!file.exists()) {
        return std::nullopt;
    }
    if (!file.open(QIODevice::ReadOnly)) {
        throw FileError(
            QStringLiteral("Cannot read %1: %2").arg(file.fileName(), file.errorString()).toStdString());
    }
    // Stateless makes a sequence cut off at the end of the file count as an error.
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = decoder.decode(file.readAll());
    if (decoder.hasError()) {
        throw FileError(QStringLiteral("%1 is not valid UTF-8").arg(file.fileName()).toStdString());
    }
    return text;
}

Script ScriptExt::save(const Script& script, const QString& text, const AppPath& paths) {
    // Written first, so a failed write throws before any record carries a new time.
    FileExt::safeWriteAsString(path(script, paths), text);
    Script saved = script;
    saved.lastUpdateTime = updateTimeAfter(script.lastUpdateTime);
    return saved;
}

} // namespace nelmo
