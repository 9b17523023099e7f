/*
 * Gives every QML engine the same static object, left under C++ ownership so that no engine
 * deletes it.
 */
#include "ui/kit/web_links.h"

#include "airport/web_link.h"

#include <QJSEngine>

namespace nelmo {

WebLinks* WebLinks::create(QQmlEngine*, QJSEngine*) {
    static WebLinks instance;
    QJSEngine::setObjectOwnership(&instance, QJSEngine::CppOwnership);
    return &instance;
}

bool WebLinks::open(const QString& address) const {
    return openWebLink(address);
}

} // namespace nelmo
