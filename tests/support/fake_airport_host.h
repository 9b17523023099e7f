#pragma once

// The application as the airport's profile operations see it, reduced to a list: profiles and the
// current id in memory, each change of the list written to a real database (so rules can be linked to
// the profiles and go with them), downloads given by the test, and what the user would have been shown.

#include "airport/airport_profiles_host.h"
#include "common/date_time.h"
#include "controller/error_wording.h"
#include "storage/database/database.h"
#include "storage/database/profiles_dao.h"

#include <QStringList>
#include <functional>

namespace nelmo::test {

class FakeAirportHost final : public AirportProfilesHost {
public:
    using Download = std::function<QCoro::Task<Profile>(Profile)>;

    // `database` must outlive the host.
    explicit FakeAirportHost(Database& database)
        : m_database(database) {}

    QList<Profile> list;
    std::optional<qint64> current;
    // The operations asked for, in order ("update <id> <label> loading", "add <label>", "delete <id>",
    // "current <id>" for a change of the current profile, "apply forced").
    QStringList calls;
    // Status messages and failures in the user's words.
    QStringList messages;
    QList<V2AppVersionInfo> updateDialogs;
    // A download: by default the profile comes back stamped; a test may fail it or download for real.
    Download download = [](Profile profile) -> QCoro::Task<Profile> {
        profile.lastUpdateDate = DateTime::fromMillisecondsSinceEpoch(1'700'000'000'000);
        co_return profile;
    };
    // Called before a profile is deleted.
    std::function<void(qint64)> beforeDelete;

    // The list as it stands, written to the database.
    void store(QList<Profile> profiles, std::optional<qint64> currentId) {
        list = std::move(profiles);
        current = currentId;
        write();
    }

    QList<Profile> profiles() const override { return list; }
    std::optional<qint64> currentProfileId() const override { return current; }
    void setCurrentProfileId(qint64 id) override {
        if (current != id) {
            calls.append(QStringLiteral("current %1").arg(id));
        }
        current = id;
    }
    void storeProfile(const Profile& profile) override {
        replaceOrAppend(profile);
        write();
    }
    void putProfile(const Profile& profile) override {
        replaceOrAppend(profile);
        if (!current) {
            current = profile.id;
        }
        write();
    }
    void deleteProfile(qint64 id) override {
        calls.append(QStringLiteral("delete %1").arg(id));
        if (beforeDelete) {
            beforeDelete(id);
        }
        list.removeIf([id](const Profile& p) { return p.id == id; });
        if (current == id) {
            current = list.isEmpty() ? std::nullopt : std::optional<qint64>(list.first().id);
        }
        write();
    }
    QCoro::Task<void> updateProfile(Profile profile, bool showLoading) override {
        calls.append(QStringLiteral("update %1 %2%3")
                         .arg(profile.id)
                         .arg(profile.label, showLoading ? QStringLiteral(" loading") : QString()));
        auto downloading = download(profile);
        putProfile(co_await downloading);
    }
    QCoro::Task<std::optional<Profile>> addProfile(Profile profile) override {
        calls.append(QStringLiteral("add ") + profile.label);
        try {
            auto downloading = download(profile);
            co_return co_await downloading;
        } catch (...) {
            messages.append(describeErrorForUser(std::current_exception()));
        }
        co_return std::nullopt;
    }
    void applyProfileDebounce(bool force) override {
        calls.append(force ? QStringLiteral("apply forced") : QStringLiteral("apply"));
    }
    void showMessage(const QString& text) override { messages.append(text); }
    void showFailure(std::exception_ptr failure) override {
        if (const QString text = describeErrorForUser(failure); !text.isEmpty()) {
            messages.append(text);
        }
    }
    void showUpdateDialog(const V2AppVersionInfo& info) override { updateDialogs.append(info); }

private:
    void replaceOrAppend(const Profile& profile) {
        const auto found =
            std::find_if(list.begin(), list.end(), [&](const Profile& p) { return p.id == profile.id; });
        if (found != list.end()) {
            *found = profile;
        } else {
            list.append(profile);
        }
    }
    // Issued in order with the other jobs of the database, so later rule links find their profile.
    void write() { m_database.profilesDao().setAll(list); }

    Database& m_database;
};

} // namespace nelmo::test
