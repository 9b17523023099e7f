#include "ui/home/page_directory.h"

#include <QDirIterator>
#include <QFileInfo>
#include <QHash>

namespace nelmo {

namespace {

// Every QML file of the module by its type name, read once from the resources.
QHash<QString, QUrl> moduleFiles() {
    QHash<QString, QUrl> files;
    QDirIterator it(QStringLiteral(":/qt/qml/Nelmo"), {QStringLiteral("*.qml")}, QDir::Files,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        files.insert(QFileInfo(path).completeBaseName(), QUrl(QStringLiteral("qrc") + path));
    }
    return files;
}

} // namespace

QUrl pageUrl(const QString& typeName) {
    static const QHash<QString, QUrl> files = moduleFiles();
    return files.value(typeName);
}

} // namespace nelmo
