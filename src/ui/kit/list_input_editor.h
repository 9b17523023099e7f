#pragma once

// `ListInputEditor`: the list behind the list input page, one row per text. The texts stay unique, so a
// row is known by its text. Rows can be added, edited, moved, selected and deleted; `reset` goes back to
// the list the page was opened with. Every change replaces the list by a new one.

#include <QAbstractListModel>
#include <QSet>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

namespace nelmo {

class ListInputEditor : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    // The list the page was opened with; setting it starts over with that list and nothing selected.
    Q_PROPERTY(QStringList originItems READ originItems WRITE setOriginItems NOTIFY originItemsChanged)
    Q_PROPERTY(QStringList items READ items NOTIFY itemsChanged)
    // Whether the list differs from the one the page was opened with.
    Q_PROPERTY(bool edited READ edited NOTIFY itemsChanged)
    // Whether any row is selected.
    Q_PROPERTY(bool selecting READ selecting NOTIFY selectionChanged)
    Q_PROPERTY(int count READ count NOTIFY itemsChanged)

public:
    enum Role { textRole = Qt::UserRole + 1, selectedRole, isFirstRole, isLastRole };

    explicit ListInputEditor(QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    QStringList originItems() const { return m_origin; }
    void setOriginItems(const QStringList& items);
    QStringList items() const { return m_items; }
    bool edited() const { return m_items != m_origin; }
    bool selecting() const { return !m_selection.isEmpty(); }
    int count() const { return int(m_items.size()); }

    // Whether `candidate` is already in the list as another row than `editing` (empty while adding).
    Q_INVOKABLE bool isDuplicate(const QString& candidate, const QString& editing) const;
    Q_INVOKABLE void add(const QString& text);
    // Replaces the row `previous` by `text`.
    Q_INVOKABLE void replace(const QString& previous, const QString& text);
    // Moves row `from` to the slot `to` counted in the list before the move (0 to the row count).
    Q_INVOKABLE void move(int from, int to);
    Q_INVOKABLE void toggleSelected(const QString& text);
    // Selects every row, or none when every row was selected.
    Q_INVOKABLE void selectAll();
    Q_INVOKABLE void deleteSelected();
    Q_INVOKABLE void reset();
    // The back action: clears a selection and gives false (the page stays), else gives true.
    Q_INVOKABLE bool leave();

Q_SIGNALS:
    void originItemsChanged();
    void itemsChanged();
    void selectionChanged();

private:
    void setSelection(QSet<QString> selection);
    void announceRowEnds(int oldCount);

    QStringList m_origin;
    QStringList m_items;
    QSet<QString> m_selection;
};

} // namespace nelmo
