/*
 * Loads seed data from JSON: the file is read whole, parsed and converted into a PanelData, and
 * the demo set takes the same route from a Qt resource path.
 */
#include "panel_data.h"

#include <QFile>
#include <stdexcept>

namespace nelmo::standin_panel {

PanelData readScenarioFile(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        throw std::runtime_error("cannot read the scenario " + path.toStdString() + ": " +
                                 file.errorString().toStdString());
    }
    // Parse and conversion errors are rethrown with the path in front.
    try {
        return fromJson<PanelData>(parseJson(file.readAll()));
    } catch (const std::exception& error) {
        throw std::runtime_error("scenario " + path.toStdString() + ": " + error.what());
    }
}

PanelData demoPanelData() {
    return readScenarioFile(QStringLiteral(":/standin-panel/scenarios/demo.json"));
}

} // namespace nelmo::standin_panel
