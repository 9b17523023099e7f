#pragma once

// The override page of one profile (QML `OverwriteViewModel`): its overwrite type and chosen script, the
// stored scripts as rows to choose from, and the preview of the configuration the set-up would write.
// Every choice is stored at once; the running core is left alone until the page goes, which sets the
// current profile up again when its set-up inputs changed. A profile deleted meanwhile reads as
// standard, and choices on it change nothing.

#include "models/profile.h"
#include "models/script.h"
#include "state/provider_node.h"
#include "ui/kit/keyed_list_model.h"

#include <QCoroTask>
#include <QPointer>
#include <QtQml/qqmlregistration.h>
#include <optional>

namespace nelmo {

class Profiles;
class Scripts;
struct ProfileScreenLinks;

class OverwriteViewModel : public nelmo::KeyedListModel {
    Q_OBJECT
    QML_ELEMENT
    // The profile's id as text; set once by the page.
    Q_PROPERTY(QString profileId READ profileId WRITE setProfileId NOTIFY profileChanged)
    // "standard" or "script".
    Q_PROPERTY(QString overwriteType READ overwriteType NOTIFY profileChanged)
    // The chosen script's id as text; empty while none is chosen.
    Q_PROPERTY(QString scriptId READ scriptId NOTIFY profileChanged)
    // The number of stored scripts (the rows).
    Q_PROPERTY(int count READ count NOTIFY countChanged)

public:
    enum Role { scriptIdRole = Qt::UserRole + 1, labelRole, chosenRole };

    explicit OverwriteViewModel(QObject* parent = nullptr);
    OverwriteViewModel(const ProfileScreenLinks& links, QObject* parent = nullptr);
    // The page is gone: the current profile is set up again if its inputs changed.
    ~OverwriteViewModel() override;

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    QString profileId() const;
    void setProfileId(const QString& profileId);
    QString overwriteType() const;
    QString scriptId() const;
    int count() const { return int(m_rows.size()); }

    // Stores the type ("standard" or "script"); anything else changes nothing.
    Q_INVOKABLE void setOverwriteType(const QString& type);
    // Chooses the script; choosing the chosen one again clears the choice (the type stays).
    Q_INVOKABLE void chooseScript(const QString& scriptId);
    // Builds the effective configuration as YAML text and tells it with `previewReady` while this page
    // lives; a profile gone meanwhile gives nothing.
    Q_INVOKABLE void preview();

Q_SIGNALS:
    void profileChanged();
    void countChanged();
    // The title (the profile's shown label) and the YAML text to open read-only.
    void previewReady(const QString& title, const QString& text);

private:
    struct Row {
        qint64 id = 0;
        QString label;
        bool operator==(const Row&) const = default;
    };

    std::optional<Profile> profile() const;
    void showProfile(const QList<Profile>& profiles);
    void showScripts(const QList<Script>& scripts);
    void update(const std::function<Profile(const Profile&)>& change);
    static QCoro::Task<void> buildPreview(QPointer<OverwriteViewModel> self, Profile profile);

    const ProfileScreenLinks& m_links;
    Profiles& m_profiles;
    std::optional<qint64> m_profileId;
    std::optional<Profile> m_profile;
    QList<Row> m_rows;
    Subscription m_profilesWatch;
    Subscription m_scriptsWatch;
};

} // namespace nelmo
