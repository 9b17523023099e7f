#pragma once

// The invite page (QML `InviteViewModel`): the account's invite code with its share link, the number of
// invitees, the balance, the rewarded sign-ups, and the code the panel makes for an account that has
// none. A load asks the panel three things at once: the invite data, whose failure fails the load, the
// account (its failure shows the balance as unknown) and the records (their failure shows none). Only
// the last load asked for sets what the page shows; a failed one keeps what an earlier one loaded.

#include "airport/v2_account_records.h"
#include "airport/v2_invite_records.h"
#include "ui/airport/invite/invite_records_model.h"

#include <QCoroTask>
#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>
#include <optional>

namespace nelmo {

class PanelApi;

class InviteViewModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool loading READ loading NOTIFY changed)
    // The refresh button's own reload runs.
    Q_PROPERTY(bool refreshing READ refreshing NOTIFY changed)
    Q_PROPERTY(bool generating READ generating NOTIFY changed)
    // The failure of the last load in the user's words; empty when it succeeded.
    Q_PROPERTY(QString error READ error NOTIFY changed)
    // Some invite data was loaded.
    Q_PROPERTY(bool loaded READ loaded NOTIFY changed)
    // Empty without a code.
    Q_PROPERTY(QString code READ code NOTIFY changed)
    // Empty without a code or without a configured link address.
    Q_PROPERTY(QString shareLink READ shareLink NOTIFY changed)
    Q_PROPERTY(QString inviteeCount READ inviteeCount NOTIFY changed)
    // "$15.00"; "—" while the account could not be read.
    Q_PROPERTY(QString balanceText READ balanceText NOTIFY changed)
    Q_PROPERTY(nelmo::InviteRecordsModel* records READ records CONSTANT)

public:
    // Over the installed screen links' panel client and the build's link address; loads at once.
    explicit InviteViewModel(QObject* parent = nullptr);
    // `api` must outlive the model.
    InviteViewModel(PanelApi& api, QString linkBase, QObject* parent = nullptr);

    bool loading() const { return m_loading; }
    bool refreshing() const { return m_refreshing; }
    bool generating() const { return m_generating; }
    QString error() const { return m_error; }
    bool loaded() const { return m_data.has_value(); }
    QString code() const;
    QString shareLink() const;
    QString inviteeCount() const;
    QString balanceText() const;
    InviteRecordsModel* records() { return &m_records; }

    Q_INVOKABLE void load();
    // A reload of the refresh button; ignored while one runs.
    Q_INVOKABLE void refresh();
    // Asks the panel for a code, then reloads; a failure is an error toast.
    Q_INVOKABLE void generate();

Q_SIGNALS:
    void changed();

private:
    struct Answers;

    static QCoro::Task<void> fetch(QPointer<InviteViewModel> self, PanelApi& api, quint64 generation);
    static QCoro::Task<void> refreshOnce(QPointer<InviteViewModel> self);
    static QCoro::Task<void> generateThenLoad(QPointer<InviteViewModel> self, PanelApi& api);
    void take(const Answers& answers);

    PanelApi& m_api;
    QString m_linkBase;
    bool m_loading = true;
    bool m_refreshing = false;
    bool m_generating = false;
    QString m_error;
    std::optional<V2InviteData> m_data;
    std::optional<V2UserInfo> m_user;
    InviteRecordsModel m_records;
    quint64 m_generation = 0;
};

} // namespace nelmo
