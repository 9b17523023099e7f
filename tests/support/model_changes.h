/*
 * Connects to a model's change signals on construction and turns each one into a line of text, so
 * changes made earlier are not seen. The connections hang on a receiver object that the recorder
 * owns, which lets either the model or the recorder go first.
 */
#pragma once

// What a list model told its views, one line per signal in order: "insert 2-3", "remove 0-0",
// "move 4-4 to 1", "change 0-2" (with the roles' names when given: "change 1-1 delay,delayText"),
// "reset". Gives a test of a keyed update one list to compare.

#include <QAbstractItemModel>
#include <QStringList>

namespace nelmo::test {

class ModelChanges {
public:
    explicit ModelChanges(QAbstractItemModel& model) {
        QObject::connect(&model, &QAbstractItemModel::rowsInserted, &m_receiver,
                         [this](const QModelIndex&, int first, int last) { note("insert", first, last); });
        QObject::connect(&model, &QAbstractItemModel::rowsRemoved, &m_receiver,
                         [this](const QModelIndex&, int first, int last) { note("remove", first, last); });
        // The target is the row the block is put in front of, counted before the move: the first
        // of three rows moved to the end reads "move 0-0 to 3".
        QObject::connect(&model, &QAbstractItemModel::rowsMoved, &m_receiver,
                         [this](const QModelIndex&, int first, int last, const QModelIndex&, int to) {
                             note("move", first, last, QStringLiteral(" to %1").arg(to));
                         });
        QObject::connect(&model, &QAbstractItemModel::dataChanged, &m_receiver,
                         [this, names = model.roleNames()](const QModelIndex& top, const QModelIndex& bottom,
                                                           const QList<int>& roles) {
                             QStringList named;
                             for (const int role : roles) {
                                 named.append(QString::fromUtf8(names.value(role)));
                             }
                             // An empty role list is Qt's way to say that any role may have
                             // changed, so the line then names none.
                             note("change", top.row(), bottom.row(),
                                  roles.isEmpty() ? QString() : QLatin1Char(' ') + named.join(','));
                         });
        QObject::connect(&model, &QAbstractItemModel::modelReset, &m_receiver,
                         [this] { m_lines.append(QStringLiteral("reset")); });
    }

    const QStringList& lines() const { return m_lines; }

private:
    void note(const char* kind, int first, int last, const QString& more = {}) {
        m_lines.append(QStringLiteral("%1 %2-%3").arg(QLatin1String(kind)).arg(first).arg(last) + more);
    }

    // As a QObject it cannot be copied, which also keeps the recorder from being copied while the
    // connections hold its address.
    QObject m_receiver;
    QStringList m_lines;
};

} // namespace nelmo::test
