#pragma once

// The scripts page (QML `ScriptsViewModel`): the stored scripts as rows, the one the user picked (on
// this page only: every opening starts with none), what the editor opens with, and saving, the question
// before leaving the editor and deleting. A script's file is written only once its record will be
// stored: a refused or cancelled name leaves every file as it was, and a failed write stores nothing.

#include "models/script.h"
#include "state/provider_node.h"
#include "ui/kit/keyed_list_model.h"

#include <QCoroTask>
#include <QJSValue>
#include <QPointer>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>
#include <optional>

namespace nelmo {

class Scripts;
class UserFeedback;

class ScriptsViewModel : public nelmo::KeyedListModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int count READ count NOTIFY countChanged)
    // The picked script's id as text; empty while none is picked.
    Q_PROPERTY(QString pickedId READ pickedId NOTIFY pickedChanged)

public:
    enum Role { scriptIdRole = Qt::UserRole + 1, labelRole, pickedRole };

    // The text of a new script, and of a script whose file is missing.
    static const QString& defaultScript();

    explicit ScriptsViewModel(QObject* parent = nullptr);
    // Over a notifier and feedback of their own (tests).
    ScriptsViewModel(Scripts& scripts, UserFeedback& feedback, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    int count() const { return int(m_rows.size()); }
    QString pickedId() const;

    // Picks the script; picking the picked one again keeps it.
    Q_INVOKABLE void pick(const QString& scriptId);
    Q_INVOKABLE void clearPick();
    // What the editor opens with for the script (none for a new one): `title` (its label) and `text`
    // (its file's text, the default script when the file is missing or the script unknown).
    Q_INVOKABLE QVariantMap editorFor(const QString& scriptId) const;
    // The name dialog's check of `name` for the script (empty for a new one): the error text, or empty.
    Q_INVOKABLE QString nameError(const QString& name, const QString& scriptId) const;
    // Stores the script (a new one for an empty id) with the label and text: refuses a label another
    // script bears with a message, writes the file, then stores the record. True when it is stored.
    Q_INVOKABLE bool store(const QString& scriptId, const QString& label, const QString& text);
    // Asks whether to save changes before leaving the editor; `answer` gets true for Confirm.
    Q_INVOKABLE void askToSave(const QJSValue& answer);
    // Asks, then deletes the picked script, its file and the pick.
    Q_INVOKABLE void deletePicked();

Q_SIGNALS:
    void countChanged();
    void pickedChanged();

private:
    struct Row {
        qint64 id = 0;
        QString label;
        bool operator==(const Row&) const = default;
    };

    void show(const QList<Script>& scripts);
    std::optional<Script> scriptOf(const QString& scriptId) const;
    void notifyPicked(std::optional<qint64> previous);
    static QCoro::Task<void> deleteAfterQuestion(QPointer<ScriptsViewModel> self, UserFeedback& feedback,
                                                 qint64 id);
    static QCoro::Task<void> answerSaveQuestion(QPointer<ScriptsViewModel> self, UserFeedback& feedback,
                                                QJSValue answer);

    Scripts& m_scripts;
    UserFeedback& m_feedback;
    QList<Script> m_list;
    QList<Row> m_rows;
    std::optional<qint64> m_picked;
    Subscription m_watch;
};

} // namespace nelmo
