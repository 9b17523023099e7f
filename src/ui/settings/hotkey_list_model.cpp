/*
 * Serves one row per hotkey action and keeps the binding texts in step with the stored bindings. A
 * change of the bindings reaches follow, which renders a text for each action, compares it with
 * the last one and signals the rows that differ; data then answers from those texts and from fixed
 * tables. A row's number is its action's position in the enum throughout. explain takes the
 * recorder's verdict and starts a notice without waiting for it to close.
 */
#include "ui/settings/hotkey_list_model.h"

#include "controller/run_detached.h"
#include "controller/user_feedback.h"
#include "l10n/app_localizations.h"
#include "state/derived/navigation_layout.h"
#include "state/store.h"
#include "ui/settings/hotkey_rules.h"
#include "ui/settings/settings_links.h"

namespace nelmo {

namespace {

// The icon of each action, in the order of the actions.
constexpr const char* kIcons[] = {"play_circle_outline", "visibility", "swap_horiz", "router", "layers"};
// data picks the icon by row number, so an action added without an icon has to stop the build
// here.
static_assert(std::size(kIcons) == enumCount<HotAction>);

HotAction actionAt(int row) {
    return enumValues<HotAction>().at(row);
}

// The message is taken by value so that it lives in the coroutine while the notice is open;
// feedback is only referred to and must last as long.
QCoro::Task<void> showNotice(UserFeedback& feedback, QString message) {
    auto asking = feedback.showMessage(std::move(message), true, AppLocalizations::current().tip());
    co_await asking;
}

} // namespace

HotkeyListModel::HotkeyListModel(QObject* parent)
    : HotkeyListModel(SettingsLinks::installed().store.hotKeyActionsProvider,
                      SettingsLinks::installed().feedback, parent) {}

HotkeyListModel::HotkeyListModel(Notifier<QList<HotKeyAction>, IdentityChange>& bindings,
                                 UserFeedback& feedback, QObject* parent)
    : QAbstractListModel(parent)
    , m_feedback(feedback) {
    m_watch = bindings.listen([this](const QList<HotKeyAction>& next) { follow(next); }, true);
}

void HotkeyListModel::follow(const QList<HotKeyAction>& bindings) {
    const bool first = m_bindingTexts.isEmpty();
    QStringList texts;
    for (const HotAction action : enumValues<HotAction>()) {
        texts.append(bindingText(hotKeyActionFor(bindings, action)));
    }
    // The new texts go in before any signal, so a view that calls data on dataChanged reads the
    // new binding.
    const QStringList before = std::exchange(m_bindingTexts, texts);
    // The first call has no earlier texts to compare with, and before.at(row) would be out of
    // range.
    if (first) {
        return;
    }
    for (int row = 0; row < texts.size(); ++row) {
        if (texts.at(row) != before.at(row)) {
            Q_EMIT dataChanged(index(row), index(row), {BindingRole});
        }
    }
}

int HotkeyListModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(m_bindingTexts.size());
}

QVariant HotkeyListModel::data(const QModelIndex& index, int role) const {
    if (!checkIndex(index, CheckIndexOption::IndexIsValid)) {
        return {};
    }
    switch (role) {
    case ActionRole:
        return int(actionAt(index.row()));
    case NameKeyRole:
        return QStringLiteral("action_") + toStored(actionAt(index.row()));
    case IconRole:
        return QString::fromLatin1(kIcons[index.row()]);
    case BindingRole:
        return m_bindingTexts.at(index.row());
    default:
        return {};
    }
}

QHash<int, QByteArray> HotkeyListModel::roleNames() const {
    return {
        {ActionRole, "action"}, {NameKeyRole, "nameKey"}, {IconRole, "iconName"}, {BindingRole, "binding"}};
}

void HotkeyListModel::explain(int verdict) const {
    const AppLocalizations& texts = AppLocalizations::current();
    // A number outside the enum matches no case and shows nothing.
    switch (HotkeyVerdict(verdict)) {
    case HotkeyVerdict::store:
        return;
    case HotkeyVerdict::needsCombination:
        runDetached(showNotice(m_feedback, texts.inputCorrectHotkey()), QStringLiteral("hotkey notice"));
        return;
    case HotkeyVerdict::conflict:
        runDetached(showNotice(m_feedback, texts.hotkeyConflict()), QStringLiteral("hotkey notice"));
        return;
    }
}

} // namespace nelmo
