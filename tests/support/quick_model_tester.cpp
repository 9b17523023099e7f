/*
 * Puts Qt's item model tester behind a QML type, with a new tester for each different model
 * assigned.
 */
#include "support/quick_model_tester.h"

#include <QQmlEngine>

namespace nelmo::test {

void QuickModelTester::registerForQml() {
    qmlRegisterType<QuickModelTester>("NelmoTest", 1, 0, "ModelTester");
}

void QuickModelTester::setModel(QAbstractItemModel* model) {
    if (m_model == model) {
        return;
    }
    // The old tester goes before the switch; a null model leaves none.
    m_tester.reset();
    m_model = model;
    if (model) {
        m_tester = std::make_unique<QAbstractItemModelTester>(
            model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    }
    Q_EMIT modelChanged();
}

} // namespace nelmo::test
