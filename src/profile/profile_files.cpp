#include "profile/profile_files.h"

#include "common/background_task.h"
#include "common/string_ext.h"
#include "common/update_time.h"
#include "core/controller/core_controller.h"
#include "net/content_disposition.h"
#include "net/repeated_header.h"
#include "net/request.h"
#include "storage/app_path.h"
#include "storage/file_ext.h"

#include <QFile>
#include <QFileInfo>
#include <memory>

namespace nelmo {

namespace {

// A profile's content on its way to the core's check. It holds proxy passwords: the file is created
// exclusively, readable by the owner only, in the application's private temporary folder, and removed
// when the save ends, whatever the outcome.
class StagedFile {
public:
    StagedFile(QString path, const QByteArray& bytes)
        : m_path(std::move(path)) {
        QFile file(m_path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly,
                       QFileDevice::ReadOwner | QFileDevice::WriteOwner)) {
            throw FileError(
                QStringLiteral("Cannot stage the profile: %1").arg(file.errorString()).toStdString());
        }
        m_created = true;
        if (!FileExt::writeWhole(file, bytes) || !file.flush()) {
            const QString reason = file.errorString();
            // A constructor that throws runs no destructor: the half-written file goes here.
            file.remove();
            throw FileError(QStringLiteral("Cannot stage the profile: %1").arg(reason).toStdString());
        }
    }
    ~StagedFile() {
        if (m_created) {
            QFile::remove(m_path);
        }
    }
    StagedFile(const StagedFile&) = delete;
    StagedFile& operator=(const StagedFile&) = delete;

    const QString& path() const { return m_path; }

private:
    QString m_path;
    bool m_created = false;
};

std::optional<QString> singleHeader(const HttpResponse& response, QByteArrayView name) {
    const QList<QByteArray> values = response.headerValues(name);
    if (values.size() > 1 || (values.size() == 1 && holdsRepeatedValues(values.first()))) {
        throw ProfileResponseError(QStringLiteral("The response has more than one \"%1\" header")
                                       .arg(QString::fromLatin1(name.toByteArray()))
                                       .toStdString());
    }
    return values.isEmpty() ? std::nullopt : std::optional<QString>(QString::fromUtf8(values.first()));
}

} // namespace

ProfileFiles::ProfileFiles(const AppPath& paths, Request& request, ConfigCheck check)
    : m_paths(paths)
    , m_request(request)
    , m_check(std::move(check)) {}

ProfileFiles& ProfileFiles::instance() {
    static ProfileFiles files(AppPath::instance(), Request::instance(), [](const QString& path) {
        return CoreController::instance().validateConfig(path);
    });
    return files;
}

QString ProfileFiles::getFile(const Profile& profile, bool create) const {
    const QString path = m_paths.getProfilePath(QString::number(profile.id));
    if (create && !QFileInfo::exists(path)) {
        FileExt::safeWriteAsBytes(path, {});
    }
    return path;
}

QCoro::Task<std::optional<Profile>> ProfileFiles::checkAndUpdateAndCopy(Profile profile) {
    if (QFileInfo::exists(getFile(profile, false)) || profile.url.isEmpty()) {
        co_return std::nullopt;
    }
    auto updating = update(profile);
    co_return std::optional<Profile>((co_await updating).profile);
}

QCoro::Task<SavedProfile> ProfileFiles::update(Profile profile) {
    auto downloading = m_request.getFileResponseForUrl(profile.url);
    const HttpResponse response = co_await downloading;
    // Trimmed as a view: a trimmed copy of a subscription of megabytes held the main thread for tens of
    // milliseconds.
    if (QByteArrayView(response.body).trimmed().isEmpty()) {
        throw EmptySubscriptionError();
    }
    const std::optional<QString> disposition = singleHeader(response, "content-disposition");
    const std::optional<QString> userInfo = singleHeader(response, "subscription-userinfo");
    profile.label = takeFirstValid(
        profile.label, {utils::getFileNameForDisposition(disposition), QString::number(profile.id)});
    profile.subscriptionInfo = SubscriptionInfo::formHString(userInfo);
    auto saving = commit(profile, response.body);
    co_return co_await saving;
}

QCoro::Task<Profile> ProfileFiles::saveFile(Profile profile, QByteArray bytes) {
    auto saving = commit(std::move(profile), std::move(bytes));
    co_return (co_await saving).profile;
}

QCoro::Task<SavedProfile> ProfileFiles::commit(Profile profile, QByteArray bytes) {
    // A subscription refreshed without a change is common (every start, every automatic update): the
    // core need not read it once more, nor be given it again. Read off the main thread: it may be large.
    auto comparing = runInBackground([path = getFile(profile, false), bytes] {
        QFile file(path);
        return file.size() == bytes.size() && file.open(QIODevice::ReadOnly) && file.readAll() == bytes;
    });
    if (co_await comparing) {
        profile.lastUpdateDate = updateTimeAfter(profile.lastUpdateDate);
        co_return SavedProfile{.profile = std::move(profile), .changed = false};
    }
    // Both writes run off the main thread: a subscription of megabytes took it for tens of milliseconds.
    auto staging = runInBackground(
        [path = m_paths.tempFilePath(), bytes] { return std::make_unique<StagedFile>(path, bytes); });
    const std::unique_ptr<StagedFile> staged = co_await staging;
    auto checking = m_check(staged->path());
    const QString complaint = co_await checking;
    if (!complaint.isEmpty()) {
        throw InvalidProfileError(complaint.toStdString());
    }
    // Written from the bytes at hand rather than copied from the staged file, and atomically: a crash
    // leaves the old or the new content.
    auto storing = runInBackground([path = getFile(profile, false), bytes = std::move(bytes)] {
        FileExt::safeWriteAsBytes(path, bytes);
    });
    co_await storing;
    profile.lastUpdateDate = updateTimeAfter(profile.lastUpdateDate);
    co_return SavedProfile{.profile = std::move(profile), .changed = true};
}

} // namespace nelmo
