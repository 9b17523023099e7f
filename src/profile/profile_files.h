#pragma once

// A profile's Clash file (<home>/profiles/<id>.yaml) and how new content reaches it: a subscription is
// downloaded, named and metered from its response headers; downloaded or edited content is staged in a
// private temporary file, checked by the core, and only then replaces the profile's file, atomically.
// A failed download or check leaves the file and the profile as they were.

#include "common/app_errors.h"
#include "models/profile.h"

#include <QByteArray>
#include <QCoroTask>
#include <QString>
#include <functional>
#include <optional>
#include <stdexcept>

namespace nelmo {

class AppPath;
class Request;

// The core's complaint about staged content, as the core worded it.
class InvalidProfileError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A response that cannot be read unambiguously (a header given twice).
class ProfileResponseError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The server answered the download with nothing: a stock panel does so for an expired or used-up
// account. It never replaces a profile's file.
class EmptySubscriptionError : public MessageError {
public:
    EmptySubscriptionError()
        : MessageError(QStringLiteral("The panel returned an empty subscription")) {}
};

// A profile after new content reached it.
struct SavedProfile {
    Profile profile;
    // False when the content is what the profile's file held already: it was neither checked nor
    // written again, and only the update time moved on.
    bool changed = true;
};

class ProfileFiles {
public:
    // The core's check of a configuration file: empty when valid, else the complaint. A check that gets
    // no answer must throw, so that it never passes for valid.
    using ConfigCheck = std::function<QCoro::Task<QString>(const QString& path)>;

    // `paths` and `request` must outlive this object.
    ProfileFiles(const AppPath& paths, Request& request, ConfigCheck check);

    // Over the process-wide paths, download client and core facade.
    static ProfileFiles& instance();

    // The path of the profile's file; with `create`, an empty file (and its folders) is made first when
    // it does not exist.
    QString getFile(const Profile& profile, bool create = true) const;
    QString file(const Profile& profile) const { return getFile(profile, true); }

    // Downloads the profile when its file is missing and it has a URL; none otherwise.
    QCoro::Task<std::optional<Profile>> checkAndUpdateAndCopy(Profile profile);
    // Downloads the URL and commits the body (EmptySubscriptionError for a body of nothing but white
    // space); the profile comes back with its label (own label, else the
    // response's file name, else the id), the response's quota (zero when not reported) and the time of
    // the update.
    QCoro::Task<SavedProfile> update(Profile profile);
    // Stages the bytes, has the core check them and replaces the profile's file with them; gives the
    // profile with `lastUpdateDate` now. Throws InvalidProfileError with the core's complaint.
    QCoro::Task<Profile> saveFile(Profile profile, QByteArray bytes);

private:
    // saveFile, skipping the core's check and the write when the file holds these bytes already.
    QCoro::Task<SavedProfile> commit(Profile profile, QByteArray bytes);

    const AppPath& m_paths;
    Request& m_request;
    ConfigCheck m_check;
};

} // namespace nelmo
