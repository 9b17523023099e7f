#pragma once

#include <QString>
#include <QUrl>

namespace nelmo {

// The QML file of a screen of the application's module by its type name ("ToolsView"); empty while
// that screen has not been built.
QUrl pageUrl(const QString& typeName);

} // namespace nelmo
