#include <QtQml/qqmlextensionplugin.h>
#include <QtQuickTest>

Q_IMPORT_QML_PLUGIN(NelmoPlugin)

QUICK_TEST_MAIN(nelmo)
