/*
 * Moves the panel's store to and from one JSON object that holds the data and the live sessions.
 * readStateFile only parses the file and checks that its root is an object; restoreState then
 * fills a store from the result, and writeStateFile builds both parts from the store again.
 * Failures to read or write the file are thrown with its path in the text.
 */
#include "state_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>
#include <stdexcept>

namespace nelmo::standin_panel {

namespace {

// Both directions use these keys. Renaming one would make restoreState skip that part of an
// existing file without an error.
constexpr const char* kData = "data";
constexpr const char* kSessions = "sessions";

std::runtime_error fileError(const QString& what, const QString& path, const QString& why) {
    return std::runtime_error(
        QStringLiteral("cannot %1 the state %2: %3").arg(what, path, why).toStdString());
}

} // namespace

QString defaultStateFilePath() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
           QStringLiteral("/standin-panel/state.json");
}

std::optional<json::object> readStateFile(const QString& path) {
    QFile file(path);
    if (!file.exists()) {
        return std::nullopt;
    }
    if (!file.open(QIODevice::ReadOnly)) {
        throw fileError(QStringLiteral("read"), path, file.errorString());
    }
    try {
        json::value state = parseJson(file.readAll());
        if (!state.is_object()) {
            // Thrown inside the try so that the catch below adds the path.
            throw JsonError("expected an object");
        }
        return std::move(state.as_object());
    } catch (const std::exception& error) {
        throw fileError(QStringLiteral("read"), path, QString::fromUtf8(error.what()));
    }
}

void restoreState(PanelStore& store, const json::object& state) {
    if (const json::value* data = state.if_contains(kData)) {
        // Only the PanelData part of the store is replaced; without the key it stays as it was.
        static_cast<PanelData&>(store) = fromJson<PanelData>(*data);
    }
    if (const json::value* sessions = state.if_contains(kSessions); sessions && sessions->is_object()) {
        store.restoreSessions(sessions->as_object());
    }
}

void writeStateFile(const QString& path, const PanelStore& store) {
    if (!QDir().mkpath(QFileInfo(path).path())) {
        throw fileError(QStringLiteral("write"), path, QStringLiteral("no folder"));
    }
    const json::object state{{kData, toJson(static_cast<const PanelData&>(store))},
                             {kSessions, store.liveSessions()}};
    QSaveFile file(path);
    // The text goes to a temporary file that takes the old one's place only in commit(). If an
    // earlier step fails, commit() is not reached and the previous state remains.
    if (!file.open(QIODevice::WriteOnly) || file.write(serializeJson(state)) < 0 || !file.commit()) {
        throw fileError(QStringLiteral("write"), path, file.errorString());
    }
}

} // namespace nelmo::standin_panel
