#pragma once

// The languages the sign-in screens offer before anyone is signed in: the system's language ("Default",
// no setting) and the six supported locales, each with its flag and its name in the current language,
// the chosen one marked. A choice is written to the application settings and the interface's language
// follows at once.

#include "models/app_setting_props.h"
#include "state/notifier.h"
#include "state/provider_node.h"

#include <QAbstractListModel>
#include <QtQml/qqmlregistration.h>

namespace nelmo {

class LanguageChoices : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Given by the Airport singleton")
    // The name of the chosen option; for a stored locale that is none of them (one with a script), its
    // name in the catalogue, else its text form.
    Q_PROPERTY(QString currentLabel READ currentLabel NOTIFY currentLabelChanged)

public:
    enum Role { LocaleRole = Qt::UserRole + 1, LabelRole, FlagRole, CurrentRole };

    // `setting` must outlive the model.
    explicit LanguageChoices(Notifier<AppSettingProps>& setting, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    QString currentLabel() const;

    // Writes the option's locale ("" for the system's language) to the settings and loads it.
    Q_INVOKABLE void choose(const QString& locale);

Q_SIGNALS:
    void currentLabelChanged();

private:
    // -1 for a stored locale that is none of the options.
    int currentRow() const;
    QString labelOf(int row) const;

    Notifier<AppSettingProps>& m_setting;
    int m_shownCurrent;
    Subscription m_settingWatch;
};

} // namespace nelmo
