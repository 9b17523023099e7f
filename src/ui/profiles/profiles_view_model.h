#pragma once

// The profiles page (QML `ProfilesViewModel`): the stored profiles as cards (label, selection, usage,
// age of the last update, whether an update runs), the grid's columns, and what the page and a card's
// menu do: choose the current profile, update all, sync, preview, copy the link, export, delete, add a
// profile from a URL and save a new order. Update-all runs one bounded pass at a time and leaves a
// profile that is already updating alone; its failures come together in one dialog.

#include "models/profile.h"
#include "state/provider_node.h"
#include "ui/kit/keyed_list_model.h"

#include <QCoroTask>
#include <QPointer>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>
#include <map>

namespace nelmo {

class ProfilesActions;
class Store;
class UserFeedback;

class ProfilesViewModel : public nelmo::KeyedListModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int count READ count NOTIFY countChanged)
    // The page's busy indicator: a card's Sync or an added profile downloading.
    Q_PROPERTY(bool loading READ loading NOTIFY loadingChanged)
    Q_PROPERTY(bool updatingAll READ updatingAll NOTIFY updatingAllChanged)

public:
    enum Role {
        profileIdRole = Qt::UserRole + 1,
        labelRole,
        selectedRole,
        updatingRole,
        isUrlRole,
        uploadRole,
        downloadRole,
        totalRole,
        expireRole,
        ageRole
    };

    explicit ProfilesViewModel(QObject* parent = nullptr);
    ProfilesViewModel(Store& store, ProfilesActions& actions, UserFeedback& feedback,
                      QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    int count() const { return int(m_rows.size()); }
    bool loading() const { return m_loading; }
    bool updatingAll() const { return m_updatingAll; }

    // One column per whole 280 of the content width, at least one.
    Q_INVOKABLE static int columnsFor(double width);
    // The suggested file name of an export: the display label without path separators, control
    // characters and leading dots; the id when nothing is left.
    static QString exportName(const Profile& profile);

    // Makes the profile current (the same one again changes nothing).
    Q_INVOKABLE void select(const QString& profileId);
    // Updates every URL profile of the list as shown; a second call while one runs does nothing.
    Q_INVOKABLE void updateAll();
    Q_INVOKABLE void sync(const QString& profileId);
    // Builds the profile's effective configuration; `previewReady` brings it, a failure is a status
    // message.
    Q_INVOKABLE void preview(const QString& profileId);
    Q_INVOKABLE void copyLink(const QString& profileId);
    // Offers the profile's own bytes to a save dialog (a missing file is made empty first).
    Q_INVOKABLE void exportFile(const QString& profileId);
    // Asks, then deletes the profile.
    Q_INVOKABLE void remove(const QString& profileId);
    // The profiles as the sort sheet starts with them: `profileId` and `label` each.
    Q_INVOKABLE QVariantList orderRows() const;
    // Stores the profiles in the order of the ids (ids no longer stored are left out).
    Q_INVOKABLE void saveOrder(const QStringList& profileIds);
    // The URL dialog's check: empty when the text is an http or https address.
    Q_INVOKABLE static QString addUrlError(const QString& text);
    Q_INVOKABLE void addFromUrl(const QString& url);
    // The set-up a closing add or edit sheet leaves behind.
    Q_INVOKABLE void sheetClosed();

Q_SIGNALS:
    void countChanged();
    void loadingChanged();
    void updatingAllChanged();
    void previewReady(const QString& title, const QString& text);

private:
    struct Row {
        qint64 id = 0;
        QString label;
        bool selected = false;
        bool updating = false;
        bool isUrl = false;
        SubscriptionInfo usage;
        QString age;
        bool operator==(const Row&) const = default;
    };

    void show();
    void followUpdatingFlags();
    std::optional<Profile> profileOf(const QString& profileId) const;
    static QCoro::Task<void> runUpdateAll(QPointer<ProfilesViewModel> self, ProfilesActions& actions,
                                          UserFeedback& feedback, Store& store, QList<Profile> profiles);
    static QCoro::Task<void> runPreview(QPointer<ProfilesViewModel> self, ProfilesActions& actions,
                                        UserFeedback& feedback, Profile profile);
    static QCoro::Task<void> runExport(QPointer<ProfilesViewModel> self, UserFeedback& feedback,
                                       Profile profile);
    static QCoro::Task<void> runDelete(ProfilesActions& actions, UserFeedback& feedback, qint64 id);

    Store& m_store;
    ProfilesActions& m_actions;
    UserFeedback& m_feedback;
    QList<Profile> m_list;
    QList<Row> m_rows;
    bool m_loading = false;
    bool m_updatingAll = false;
    Subscription m_profilesWatch;
    Subscription m_currentWatch;
    Subscription m_loadingWatch;
    std::map<qint64, Subscription> m_updatingWatches;
};

} // namespace nelmo
