#pragma once

// Qt's model tester for a model a Qt Quick Test reaches (QML type `ModelTester` of NelmoTest): once its
// `model` is set, the model's state and every change it tells are checked, and a fault fails the test
// function running.

#include <QAbstractItemModel>
#include <QAbstractItemModelTester>
#include <QObject>
#include <QPointer>
#include <memory>

namespace nelmo::test {

class QuickModelTester : public QObject {
    Q_OBJECT
    Q_PROPERTY(QAbstractItemModel* model READ model WRITE setModel NOTIFY modelChanged)

public:
    using QObject::QObject;

    // Makes the type known to QML as NelmoTest's `ModelTester`.
    static void registerForQml();

    QAbstractItemModel* model() const { return m_model; }
    void setModel(QAbstractItemModel* model);

Q_SIGNALS:
    void modelChanged();

private:
    QPointer<QAbstractItemModel> m_model;
    std::unique_ptr<QAbstractItemModelTester> m_tester;
};

} // namespace nelmo::test
