#pragma once

// The hotkey page's rows: the five actions a global hotkey can run, always in the same order, each with
// the message key of its name, its icon and the text of its binding (empty without one), following the
// stored bindings. Why a recorder stored nothing is told here, once the recorder has closed.

#include "models/hot_key_action.h"
#include "state/notifier.h"

#include <QAbstractListModel>
#include <QtQml/qqmlregistration.h>

namespace nelmo {

class UserFeedback;

class HotkeyListModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT

public:
    enum Role { ActionRole = Qt::UserRole + 1, NameKeyRole, IconRole, BindingRole };

    // Over the installed settings links' store and feedback.
    explicit HotkeyListModel(QObject* parent = nullptr);
    // The bindings and the feedback must outlive the model.
    HotkeyListModel(Notifier<QList<HotKeyAction>, IdentityChange>& bindings, UserFeedback& feedback,
                    QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    // The recorder's verdict (a HotkeyVerdict) in a dialog titled "Notice"; a stored one says nothing.
    Q_INVOKABLE void explain(int verdict) const;

private:
    void follow(const QList<HotKeyAction>& bindings);

    UserFeedback& m_feedback;
    QStringList m_bindingTexts;
    Subscription m_watch;
};

} // namespace nelmo
