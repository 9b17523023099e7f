/*
 * Copies a stored profile into editable fields, holds replacement file content aside, and writes
 * both back on save. The editor and the upload both end in setPending(). send() then takes one of
 * three routes: saveWithContent() with pending content, putProfile() when the URL is unchanged,
 * downloadLater() when it changed. The longer work runs in static coroutines that get the services
 * by reference and the form as a QPointer, if at all, so they can outlast the form. send() needs a
 * loaded profile, which validate() demands.
 */
#include "ui/profiles/edit_profile_form.h"

#include "common/future_ext.h"
#include "controller/error_wording.h"
#include "controller/profiles_actions.h"
#include "controller/run_detached.h"
#include "controller/user_feedback.h"
#include "desktop/picker.h"
#include "l10n/app_localizations.h"
#include "models/file_info.h"
#include "net/web_address.h"
#include "profile/profiles_ext.h"
#include "state/store.h"
#include "storage/app_path.h"
#include "ui/profiles/id_text.h"
#include "ui/profiles/profile_screen_links.h"

#include <QFile>
#include <QFileInfo>
#include <QUrl>
#include <chrono>

namespace nelmo {

namespace {

// A changed URL is downloaded this long after the sheet closed.
constexpr std::chrono::milliseconds urlChangeDelay{300};

QString profileFilePath(const Profile& profile) {
    return AppPath::instance().getProfilePath(QString::number(profile.id));
}

// The interval text as whole minutes; none when it is not a whole number.
std::optional<qint64> intervalMinutes(const QString& text) {
    bool ok = false;
    // " 90 " gives 90, while "1.5" and an empty text leave ok false and give none.
    const qint64 minutes = text.trimmed().toLongLong(&ok);
    return ok ? std::optional<qint64>(minutes) : std::nullopt;
}

void showNotice(UserFeedback& feedback, const QString& text) {
    // The lambda takes parameters instead of captures: parameters are kept in the coroutine's
    // frame, while captures would vanish with the temporary lambda once the coroutine suspends.
    runDetached(
        [](UserFeedback& shown, QString message) -> QCoro::Task<void> {
            auto showing = shown.showMessage(message, false, AppLocalizations::current().tip());
            co_await showing;
        }(feedback, text),
        QStringLiteral("notice"));
}

} // namespace

EditProfileForm::EditProfileForm(QObject* parent)
    : EditProfileForm(ProfileScreenLinks::installed().store, ProfileScreenLinks::installedActions(),
                      ProfileScreenLinks::installed().feedback, parent) {}

EditProfileForm::EditProfileForm(Store& store, ProfilesActions& actions, UserFeedback& feedback,
                                 QObject* parent)
    : FormBackend(parent)
    , m_store(store)
    , m_actions(actions)
    , m_feedback(feedback) {}

QString EditProfileForm::profileId() const {
    return m_profile ? QString::number(m_profile->id) : QString();
}

void EditProfileForm::setProfileId(const QString& profileId) {
    const std::optional<qint64> id = idFromText(profileId);
    m_profile = id ? ProfilesExt::getProfile(m_store.profilesProvider.value(), *id) : std::nullopt;
    if (m_profile) {
        m_name = m_profile->label;
        m_url = m_profile->url;
        m_autoUpdate = m_profile->autoUpdate;
        // The field works in whole minutes, so a stored duration of an hour and a half appears as
        // "90" and smaller units are cut off.
        m_interval = QString::number(
            std::chrono::duration_cast<std::chrono::minutes>(m_profile->autoUpdateDuration).count());
    }
    // Text and content belonging to a previously set profile must not be saved under this one.
    m_fileText.reset();
    m_pending.reset();
    readFileLine();
    Q_EMIT profileChanged();
    Q_EMIT fieldsChanged();
}

QString EditProfileForm::title() const {
    // Built from the stored profile, so it does not follow the name being typed.
    return m_profile ? ProfileExt::realLabel(*m_profile) : QString();
}

QString EditProfileForm::checkName(const QString& text) {
    return text.isEmpty() ? AppLocalizations::current().profileNameNullValidationDesc() : QString();
}

QString EditProfileForm::checkUrl(const QString& text) {
    const AppLocalizations& texts = AppLocalizations::current();
    if (text.isEmpty()) {
        return texts.profileUrlNullValidationDesc();
    }
    // Downloads are HTTP: an ftp:// address is refused here instead of failing at the download.
    return isWebAddress(QUrl(text.trimmed())) ? QString() : texts.profileUrlInvalidValidationDesc();
}

QString EditProfileForm::checkInterval(const QString& text) {
    const AppLocalizations& texts = AppLocalizations::current();
    if (text.isEmpty()) {
        return texts.profileAutoUpdateIntervalNullValidationDesc();
    }
    return intervalMinutes(text) ? QString() : texts.profileAutoUpdateIntervalInvalidValidationDesc();
}

bool EditProfileForm::validate() {
    // Fields that do not apply are not checked: a profile without a URL passes with an empty one,
    // and the interval counts only while automatic update is on.
    const bool urlValid = !isUrl() || checkUrl(m_url).isEmpty();
    const bool intervalValid = !isUrl() || !m_autoUpdate || checkInterval(m_interval).isEmpty();
    return m_profile && checkName(m_name).isEmpty() && urlValid && intervalValid;
}

Profile EditProfileForm::editedProfile() const {
    // Requires a loaded profile; dereferencing an empty optional is undefined behaviour.
    Profile profile = *m_profile;
    profile.label = m_name;
    if (isUrl()) {
        // Trimmed as in checkUrl(), and before send() compares addresses, so a space typed after
        // the stored URL does not count as a change.
        profile.url = m_url.trimmed();
        profile.autoUpdate = m_autoUpdate;
        // A hidden or unreadable interval keeps the stored one.
        if (const std::optional<qint64> minutes = m_autoUpdate ? intervalMinutes(m_interval) : std::nullopt) {
            profile.autoUpdateDuration = std::chrono::minutes(*minutes);
        }
    }
    return profile;
}

void EditProfileForm::send() {
    const Profile profile = editedProfile();
    // New content comes first: even with a changed URL it is saved and no download starts. done()
    // is then left to saveWithContent(), because the sheet must stay open if the save fails.
    if (m_pending) {
        runDetached(saveWithContent(this, m_actions, m_feedback, profile, *m_pending),
                    QStringLiteral("saveProfileFile"));
        return;
    }
    if (profile.url == m_profile->url) {
        m_actions.putProfile(profile);
    } else {
        // Nothing is stored before the new address has downloaded.
        runDetached(downloadLater(m_actions, m_feedback, profile), QStringLiteral("updateProfile"));
    }
    // Sent without waiting for the download, so a failure there reaches the user as a notifier
    // after the sheet has closed.
    Q_EMIT done();
}

QCoro::Task<void> EditProfileForm::downloadLater(ProfilesActions& actions, UserFeedback& feedback,
                                                 Profile profile) {
    // Neither the form nor a pointer to it is used here, since the sheet is normally gone by now;
    // the profile is the coroutine's own copy.
    auto waiting = delayFor(urlChangeDelay);
    co_await waiting;
    try {
        auto updating = actions.updateProfile(std::move(profile), false);
        co_await updating;
    } catch (...) {
        feedback.showNotifier(describeErrorForUser(std::current_exception()));
    }
}

QCoro::Task<void> EditProfileForm::saveWithContent(QPointer<EditProfileForm> self, ProfilesActions& actions,
                                                   UserFeedback& feedback, Profile profile,
                                                   QByteArray bytes) {
    // Used without a check because a QCoro task runs at once up to its first suspension, while the
    // calling form still exists.
    self->setBusy(true);
    const AppLocalizations& texts = AppLocalizations::current();
    // A later automatic update could replace the content being saved, so the user is asked whether
    // to turn updating off. Any answer but Confirm leaves it on and the save goes ahead.
    if (!profile.url.isEmpty() && profile.autoUpdate) {
        auto asking = feedback.showMessage(texts.profileHasUpdate(), true, texts.tip());
        if ((co_await asking).value_or(false)) {
            profile.autoUpdate = false;
        }
    }
    try {
        auto saving = actions.saveProfileFile(std::move(profile), std::move(bytes));
        const Profile saved = co_await saving;
        // The profile is stored only after its file was saved, and in the form saveProfileFile()
        // returned, not as it was sent.
        actions.putProfile(saved);
    } catch (...) {
        // The core's refusal of uploaded content: its text in a dialog, and the sheet stays.
        showNotice(feedback, describeErrorForUser(std::current_exception()));
        // m_pending is left untouched, so the user can correct a field and save the same content
        // again.
        if (self) {
            self->setBusy(false);
        }
        co_return;
    }
    if (self) {
        self->setBusy(false);
        Q_EMIT self->done();
    }
}

QVariantMap EditProfileForm::editorOpening() {
    // The file is read at the first opening; later openings get the text kept in m_fileText,
    // including accepted edits. A file that cannot be opened gives an empty text, which is
    // remembered as well.
    if (!m_fileText && m_profile) {
        QFile file(profileFilePath(*m_profile));
        m_fileText = file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    }
    return {{QStringLiteral("title"), title()}, {QStringLiteral("text"), m_fileText.value_or(QString())}};
}

void EditProfileForm::checkEditedText(const QString& text, const QJSValue& answer) {
    runDetached(checkThenAnswer(this, m_actions, m_feedback, text, answer),
                QStringLiteral("checkEditedProfile"));
}

QCoro::Task<void> EditProfileForm::checkThenAnswer(QPointer<EditProfileForm> self, ProfilesActions& actions,
                                                   UserFeedback& feedback, QString text, QJSValue answer) {
    // Starts as false, so that only an empty complaint from the core can let the editor close.
    bool accepted = false;
    try {
        auto checking = actions.checkConfig(text);
        const QString complaint = co_await checking;
        if (complaint.isEmpty()) {
            accepted = true;
        } else {
            showNotice(feedback, complaint);
        }
    } catch (...) {
        // A check that could not run never passes the text.
        showNotice(feedback, describeErrorForUser(std::current_exception()));
    }
    // The answer is dropped if the form was destroyed during the check.
    if (self && answer.isCallable()) {
        answer.call({QJSValue(accepted)});
    }
}

void EditProfileForm::acceptEditedText(const QString& text) {
    // Kept as text for the next opening of the editor, and as UTF-8 bytes for saving.
    m_fileText = text;
    setPending(text.toUtf8());
}

void EditProfileForm::setPending(const QByteArray& bytes) {
    m_pending = bytes;
    // A line already shown switches to the size of the new content and the current time. Without a
    // stored file it stays empty, though hasPending() still turns true.
    if (!m_fileLine.isEmpty()) {
        m_fileLine = desc(FileInfo{.size = bytes.size(), .lastModified = timerSource().now()});
    }
    Q_EMIT fileChanged();
}

void EditProfileForm::readFileLine() {
    m_fileLine.clear();
    if (m_profile) {
        const QFileInfo info(profileFilePath(*m_profile));
        if (info.exists()) {
            m_fileLine = desc(
                FileInfo{.size = info.size(), .lastModified = DateTime::fromQDateTime(info.lastModified())});
        }
    }
    Q_EMIT fileChanged();
}

void EditProfileForm::askToCache(const QJSValue& answer) {
    runDetached(
        [](QPointer<EditProfileForm> self, UserFeedback& feedback, QString title,
           QJSValue answer) -> QCoro::Task<void> {
            auto asking = feedback.showMessage(AppLocalizations::current().hasCacheChange(), true, title);
            const std::optional<bool> confirmed = co_await asking;
            if (answer.isCallable()) {
                // Unlike checkThenAnswer(), this calls back even when the form is gone, and the
                // answer is then false.
                answer.call({QJSValue(self && confirmed.value_or(false))});
            }
        }(this, m_feedback, title(), answer),
        QStringLiteral("cacheChanges"));
}

void EditProfileForm::upload() {
    runDetached(uploadFile(this, m_feedback), QStringLiteral("uploadProfile"));
}

QCoro::Task<void> EditProfileForm::uploadFile(QPointer<EditProfileForm> self, UserFeedback& feedback) {
    std::optional<PickedFile> picked;
    try {
        auto picking = picker().pickerFile(true);
        picked = co_await picking;
    } catch (...) {
        feedback.showNotifier(describeErrorForUser(std::current_exception()));
        co_return;
    }
    // Nothing changes when no file was picked or its bytes are absent, so earlier pending content
    // stays.
    if (self && picked && picked->bytes) {
        self->setPending(*picked->bytes);
    }
}

void EditProfileForm::leave() {
    if (!m_pending) {
        Q_EMIT dismissed();
        return;
    }
    runDetached(askBeforeLeaving(this, m_feedback), QStringLiteral("leaveEditProfile"));
}

QCoro::Task<void> EditProfileForm::askBeforeLeaving(QPointer<EditProfileForm> self, UserFeedback& feedback) {
    const AppLocalizations& texts = AppLocalizations::current();
    auto asking = feedback.showMessage(texts.fileIsUpdate(), true, texts.tip());
    // A question closed without an answer counts as a refusal, and the form then leaves without
    // saving the new content.
    const bool confirmed = (co_await asking).value_or(false);
    if (!self) {
        co_return;
    }
    if (confirmed) {
        // Goes through submit() instead of calling send() directly, so leaving with a save takes
        // the form's ordinary path.
        self->submit();
    } else {
        Q_EMIT self->dismissed();
    }
}

} // namespace nelmo
