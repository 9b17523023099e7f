/*
 * Loads the invite page's data with coroutines and tells the page of every change through one
 * signal. load, refresh and generate all end in fetch, which asks for the data, takes the answers
 * over and drops them if a newer load has begun. The coroutines hold the model by QPointer,
 * because it can be destroyed while a request runs, and test it after waiting. The texts the page
 * reads are derived from the stored answers on each call.
 */
#include "ui/airport/invite/invite_view_model.h"

#include "airport/panel_api.h"
#include "airport/v2board_client.h"
#include "common/app_errors.h"
#include "controller/error_wording.h"
#include "controller/run_detached.h"
#include "l10n/app_localizations.h"
#include "ui/airport/airport_screen_links.h"
#include "ui/airport/invite/invite_texts.h"
#include "ui/airport/orders/order_texts.h"
#include "ui/kit/toast/app_toast.h"

#include <QScopeGuard>

namespace nelmo {

namespace {

// An empty token counts as none, so callers have a single case to handle.
std::optional<QString> storedToken(PanelApi& api) {
    const std::optional<QString> token = api.session().token();
    return token && !token->isEmpty() ? token : std::nullopt;
}

// The three requests of a load each end in a value, so that all three are awaited whichever fails.
QCoro::Task<std::optional<V2UserInfo>> userOrNone(V2boardClient& client, QString token) {
    try {
        co_return co_await client.getUserInfo(token);
    } catch (...) {
        co_return std::nullopt;
    }
}

QCoro::Task<QList<V2InviteRecord>> recordsOrNone(V2boardClient& client, QString token) {
    try {
        co_return co_await client.getInviteDetails(token);
    } catch (...) {
        co_return QList<V2InviteRecord>();
    }
}

// The failure is kept as user-ready text, since this is the one answer whose failure the page
// reports.
QCoro::Task<std::variant<V2InviteData, QString>> inviteDataOrFailure(V2boardClient& client, QString token) {
    try {
        co_return co_await client.getInviteData(token);
    } catch (...) {
        co_return describeErrorForUser(std::current_exception());
    }
}

} // namespace

struct InviteViewModel::Answers {
    V2InviteData data;
    std::optional<V2UserInfo> user;
    QList<V2InviteRecord> records;
};

InviteViewModel::InviteViewModel(QObject* parent)
    : InviteViewModel(AirportScreenLinks::installed().panelApi(), configuredInviteLinkBase(), parent) {}

InviteViewModel::InviteViewModel(PanelApi& api, QString linkBase, QObject* parent)
    : QObject(parent)
    , m_api(api)
    , m_linkBase(std::move(linkBase)) {
    load();
}

QString InviteViewModel::code() const {
    const std::optional<V2InviteCode> primary = m_data ? m_data->primaryCode() : std::nullopt;
    return primary ? primary->code : QString();
}

QString InviteViewModel::shareLink() const {
    return inviteShareLink(code(), m_linkBase);
}

QString InviteViewModel::inviteeCount() const {
    return QString::number(m_data ? m_data->stat.totalInviteeCount : 0);
}

QString InviteViewModel::balanceText() const {
    return m_user ? moneyText(m_user->balance) : AppLocalizations::current().orderHistoryNoPaidTime();
}

void InviteViewModel::load() {
    // The number goes up before the fetch starts, so a fetch still waiting finds its own number
    // outdated.
    runDetached(fetch(this, m_api, ++m_generation), QStringLiteral("loadInvites"));
}

QCoro::Task<void> InviteViewModel::fetch(QPointer<InviteViewModel> self, PanelApi& api, quint64 generation) {
    // Up to the first co_await this runs inside the caller's call, so self is still alive and
    // needs no test; the same holds for the exit without a token.
    self->m_loading = true;
    self->m_error.clear();
    Q_EMIT self->changed();
    const std::optional<QString> token = storedToken(api);
    if (!token) {
        self->m_loading = false;
        self->m_error = AppLocalizations::current().unknownAccount();
        Q_EMIT self->changed();
        co_return;
    }
    V2boardClient client(api);
    // QCoro tasks start when they are called, so all three requests are under way before the first
    // co_await. The client lives in this coroutine's frame and the tasks refer to it, so each must
    // be awaited before the frame ends.
    auto data = inviteDataOrFailure(client, *token);
    auto user = userOrNone(client, *token);
    auto records = recordsOrNone(client, *token);
    const std::variant<V2InviteData, QString> dataAnswer = co_await std::move(data);
    const std::optional<V2UserInfo> userAnswer = co_await std::move(user);
    const QList<V2InviteRecord> recordsAnswer = co_await std::move(records);
    // If load 1 still waits when load 2 starts, 1 differs from 2 and the late answer is dropped.
    // The loading flag is left alone, as it now belongs to load 2.
    if (!self || self->m_generation != generation) {
        co_return;
    }
    self->m_loading = false;
    if (const auto* loaded = std::get_if<V2InviteData>(&dataAnswer)) {
        self->take(Answers{*loaded, userAnswer, recordsAnswer});
    } else {
        self->m_error = std::get<QString>(dataAnswer);
    }
    Q_EMIT self->changed();
}

void InviteViewModel::take(const Answers& answers) {
    m_data = answers.data;
    m_user = answers.user;
    m_error.clear();
    m_records.show(answers.records);
}

void InviteViewModel::refresh() {
    // refreshOnce sets the flag before it first waits, so a second press already finds it set.
    if (!m_refreshing) {
        runDetached(refreshOnce(this), QStringLiteral("refreshInvites"));
    }
}

QCoro::Task<void> InviteViewModel::refreshOnce(QPointer<InviteViewModel> self) {
    self->m_refreshing = true;
    Q_EMIT self->changed();
    // Clears the flag on every way out, an exception included. When a newer load overtakes this
    // refresh, the flag still ends here while loading stays on.
    const auto done = qScopeGuard([self] {
        if (self) {
            self->m_refreshing = false;
            Q_EMIT self->changed();
        }
    });
    co_await fetch(self, self->m_api, ++self->m_generation);
}

void InviteViewModel::generate() {
    if (!m_generating) {
        runDetached(generateThenLoad(this, m_api), QStringLiteral("generateInviteCode"));
    }
}

QCoro::Task<void> InviteViewModel::generateThenLoad(QPointer<InviteViewModel> self, PanelApi& api) {
    self->m_generating = true;
    Q_EMIT self->changed();
    QString failure;
    try {
        const std::optional<QString> token = storedToken(api);
        if (!token) {
            // Thrown inside the try so that a missing token is reported in the same way as a
            // failed request.
            throw MessageError(AppLocalizations::current().unknownAccount());
        }
        V2boardClient client(api);
        co_await client.generateInviteCode(*token);
    } catch (...) {
        failure = describeErrorForUser(std::current_exception());
    }
    if (!self) {
        co_return;
    }
    // Cleared before the reload, so generating covers only the request for the code and loading
    // covers what follows.
    self->m_generating = false;
    Q_EMIT self->changed();
    if (failure.isEmpty()) {
        self->load();
    } else {
        AppToast::instance().show(failure, AppToast::Kind::Error);
    }
}

} // namespace nelmo
