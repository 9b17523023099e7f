#pragma once

// The edit-profile sheet's form (QML `EditProfileForm`): the profile's name, URL and automatic update,
// and its stored file, which can be edited in the file editor (checked by the core there) or replaced by
// an uploaded file. Save stores the fields; with new file content the core checks it once more, and a
// refusal shows the core's text in a "Notice" dialog while the sheet stays. A changed URL is downloaded
// before anything is stored. The interval keeps its stored value while its field is hidden or cannot be
// read as a whole number.

#include "models/profile.h"
#include "ui/kit/form_backend.h"

#include <QByteArray>
#include <QCoroTask>
#include <QJSValue>
#include <QPointer>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>
#include <optional>

namespace nelmo {

class ProfilesActions;
class Store;
class UserFeedback;

class EditProfileForm : public FormBackend {
    Q_OBJECT
    QML_ELEMENT
    // The profile to edit, by its id as text; the fields start from it.
    Q_PROPERTY(QString profileId READ profileId WRITE setProfileId NOTIFY profileChanged)
    Q_PROPERTY(bool isUrl READ isUrl NOTIFY profileChanged)
    Q_PROPERTY(QString title READ title NOTIFY profileChanged)
    Q_PROPERTY(QString name MEMBER m_name NOTIFY fieldsChanged)
    Q_PROPERTY(QString url MEMBER m_url NOTIFY fieldsChanged)
    Q_PROPERTY(bool autoUpdate MEMBER m_autoUpdate NOTIFY fieldsChanged)
    Q_PROPERTY(QString interval MEMBER m_interval NOTIFY fieldsChanged)
    // "1.5KB  ·  Just now" of the stored file; empty while there is no file to show.
    Q_PROPERTY(QString fileLine READ fileLine NOTIFY fileChanged)
    Q_PROPERTY(bool hasPending READ hasPending NOTIFY fileChanged)

public:
    explicit EditProfileForm(QObject* parent = nullptr);
    EditProfileForm(Store& store, ProfilesActions& actions, UserFeedback& feedback,
                    QObject* parent = nullptr);

    QString profileId() const;
    void setProfileId(const QString& profileId);
    bool isUrl() const { return m_profile && !m_profile->url.isEmpty(); }
    QString title() const;
    QString fileLine() const { return m_fileLine; }
    bool hasPending() const { return m_pending.has_value(); }

    // Each field's check: its message, or empty.
    Q_INVOKABLE static QString checkName(const QString& text);
    Q_INVOKABLE static QString checkUrl(const QString& text);
    Q_INVOKABLE static QString checkInterval(const QString& text);

    // What the file editor opens with: `title` and `text` (the stored file's text the first time).
    Q_INVOKABLE QVariantMap editorOpening();
    // The editor's save: `answer` gets true when the core accepts the text (the editor may close), false
    // after the core's complaint was shown (the editor stays).
    Q_INVOKABLE void checkEditedText(const QString& text, const QJSValue& answer);
    // The text the editor closed with becomes the content Save stores.
    Q_INVOKABLE void acceptEditedText(const QString& text);
    // The editor's leave check with a changed text: `answer` gets true for Confirm.
    Q_INVOKABLE void askToCache(const QJSValue& answer);
    // Lets the user pick a file whose bytes become the content Save stores (checked by the core then).
    Q_INVOKABLE void upload();
    // The sheet's back action: closes at once without new content, else asks whether to save first.
    Q_INVOKABLE void leave();

Q_SIGNALS:
    void profileChanged();
    void fieldsChanged();
    void fileChanged();
    // The sheet closes without saving.
    void dismissed();

protected:
    bool validate() override;
    void send() override;

private:
    // The profile the fields make, every other field as stored.
    Profile editedProfile() const;
    void setPending(const QByteArray& bytes);
    void readFileLine();
    static QCoro::Task<void> saveWithContent(QPointer<EditProfileForm> self, ProfilesActions& actions,
                                             UserFeedback& feedback, Profile profile, QByteArray bytes);
    static QCoro::Task<void> downloadLater(ProfilesActions& actions, UserFeedback& feedback, Profile profile);
    static QCoro::Task<void> checkThenAnswer(QPointer<EditProfileForm> self, ProfilesActions& actions,
                                             UserFeedback& feedback, QString text, QJSValue answer);
    static QCoro::Task<void> uploadFile(QPointer<EditProfileForm> self, UserFeedback& feedback);
    static QCoro::Task<void> askBeforeLeaving(QPointer<EditProfileForm> self, UserFeedback& feedback);

    Store& m_store;
    ProfilesActions& m_actions;
    UserFeedback& m_feedback;
    std::optional<Profile> m_profile;
    QString m_name;
    QString m_url;
    bool m_autoUpdate = true;
    QString m_interval;
    QString m_fileLine;
    // The file's text as last read or accepted from the editor; none until the editor first opens.
    std::optional<QString> m_fileText;
    // What Save stores as the profile's file; none until an edit or upload.
    std::optional<QByteArray> m_pending;
};

} // namespace nelmo
