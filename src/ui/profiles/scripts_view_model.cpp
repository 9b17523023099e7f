/*
 * Presents the stored scripts as list rows with at most one picked, and carries out the editor's
 * loading, naming, saving and deleting. The scripts provider feeds show, which keeps the full
 * scripts in m_list for lookups and the displayed part in m_rows. Changes go to the provider and
 * come back to the rows through the same listener. Questions to the user run as detached
 * coroutines that hold the page by QPointer, since it may be closed before the answer comes.
 */
#include "ui/profiles/scripts_view_model.h"

#include "controller/error_wording.h"
#include "controller/run_detached.h"
#include "controller/user_feedback.h"
#include "l10n/app_localizations.h"
#include "profile/script_file.h"
#include "state/store.h"
#include "storage/file_ext.h"
#include "ui/profiles/profile_screen_links.h"

namespace nelmo {

// A script that returns its configuration unchanged; editorFor offers it when there is no text to
// show. The static lives as long as the program, so handing out a reference is fine.
const QString& ScriptsViewModel::defaultScript() {
    static const QString text = QStringLiteral("const main = (config) => {\n  return config;\n}");
    return text;
}

// QML creates the object without arguments, so the provider and the feedback come from the
// installed links.
ScriptsViewModel::ScriptsViewModel(QObject* parent)
    : ScriptsViewModel(ProfileScreenLinks::installed().store.scriptsProvider,
                       ProfileScreenLinks::installed().feedback, parent) {}

ScriptsViewModel::ScriptsViewModel(Scripts& scripts, UserFeedback& feedback, QObject* parent)
    : KeyedListModel(parent)
    , m_scripts(scripts)
    , m_feedback(feedback) {
    // The callback captures this, so the watch is kept in a member and belongs to this model.
    m_watch = m_scripts.listen(
        [this](const AsyncValue<QList<Script>>& value) {
            // While the list is loading or failed to load, the page shows none.
            show(value.state == AsyncValue<QList<Script>>::State::data && value.data ? *value.data
                                                                                     : QList<Script>());
        },
        true);
}

// A flat list: a row has no children, so a valid parent gives 0.
int ScriptsViewModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(m_rows.size());
}

QVariant ScriptsViewModel::data(const QModelIndex& index, int role) const {
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid)) {
        return {};
    }
    const Row& row = m_rows.at(index.row());
    switch (role) {
    case scriptIdRole:
        return QString::number(row.id);
    case labelRole:
        return row.label;
    case pickedRole:
        // Compares an optional with an id, so with nothing picked this is false for each row.
        return m_picked == row.id;
    default:
        return {};
    }
}

QHash<int, QByteArray> ScriptsViewModel::roleNames() const {
    return {{scriptIdRole, "scriptId"}, {labelRole, "label"}, {pickedRole, "picked"}};
}

QString ScriptsViewModel::pickedId() const {
    return m_picked ? QString::number(*m_picked) : QString();
}

// The old row count is read before showSnapshot brings m_rows to the new state. Replacing one
// script by another leaves the count equal, so countChanged is not sent. The picked mark is not
// part of a Row; notifyPicked reports its changes.
void ScriptsViewModel::show(const QList<Script>& scripts) {
    m_list = scripts;
    QList<Row> next;
    next.reserve(scripts.size());
    for (const Script& script : scripts) {
        next.append({script.id, script.label});
    }
    const qsizetype before = m_rows.size();
    showSnapshot(
        m_rows, next, [](const Row& row) { return row.id; },
        [](const Row& shown, const Row& row) {
            // Rows are matched by id, so a renamed script keeps its row and only its label is
            // refreshed.
            return shown.label == row.label ? QList<int>() : QList<int>{labelRole};
        });
    if (before != m_rows.size()) {
        Q_EMIT countChanged();
    }
}

// Empty or non-numeric text gives none, which editorFor, nameError and store treat as a new
// script.
std::optional<Script> ScriptsViewModel::scriptOf(const QString& scriptId) const {
    bool ok = false;
    const qint64 id = scriptId.toLongLong(&ok);
    return ok ? ScriptsExt::get(m_list, id) : std::nullopt;
}

// Call it after m_picked has changed, with the old value as previous. Going from 3 to 7 refreshes
// the rows of ids 3 and 7 and no others; an empty optional equals no id, so a first pick or a
// cleared one refreshes a single row.
void ScriptsViewModel::notifyPicked(std::optional<qint64> previous) {
    for (int row = 0; row < m_rows.size(); ++row) {
        const qint64 id = m_rows.at(row).id;
        if (id == previous || id == m_picked) {
            Q_EMIT dataChanged(index(row), index(row), {pickedRole});
        }
    }
    Q_EMIT pickedChanged();
}

// Picking the picked script again does not unpick it; clearPick does that.
void ScriptsViewModel::pick(const QString& scriptId) {
    const std::optional<Script> script = scriptOf(scriptId);
    if (!script || m_picked == script->id) {
        return;
    }
    const std::optional<qint64> previous = m_picked;
    m_picked = script->id;
    notifyPicked(previous);
}

void ScriptsViewModel::clearPick() {
    if (m_picked) {
        const std::optional<qint64> previous = m_picked;
        m_picked.reset();
        notifyPicked(previous);
    }
}

QVariantMap ScriptsViewModel::editorFor(const QString& scriptId) const {
    const std::optional<Script> script = scriptOf(scriptId);
    std::optional<QString> text;
    if (script) {
        try {
            // Reading the file can throw, and an exception must not escape into the QML engine
            // that made the call. The user is told, and the editor opens with the script's title
            // and the default text.
            text = ScriptExt::content(*script);
        } catch (...) {
            m_feedback.showNotifier(describeErrorForUser(std::current_exception()));
        }
    }
    return {{QStringLiteral("title"), script ? script->label : QString()},
            {QStringLiteral("text"), text.value_or(defaultScript())}};
}

QString ScriptsViewModel::nameError(const QString& name, const QString& scriptId) const {
    const AppLocalizations& texts = AppLocalizations::current();
    if (name.isEmpty()) {
        return texts.nameEmptyTip();
    }
    const std::optional<Script> script = scriptOf(scriptId);
    const bool otherLabel = !script || script->label != name;
    // A script may keep its own name, which the provider would otherwise report as taken.
    if (otherLabel && m_scripts.isExits(name)) {
        return texts.nameExistsTip();
    }
    return {};
}

// Repeats the name check at the moment of saving, as the list may have changed since nameError.
// The file is written before the provider is told, so a failed write leaves the list as it was.
// False tells the caller that nothing was stored.
bool ScriptsViewModel::store(const QString& scriptId, const QString& label, const QString& text) {
    const std::optional<Script> stored = scriptOf(scriptId);
    if ((!stored || stored->label != label) && m_scripts.isExits(label)) {
        const AppLocalizations& texts = AppLocalizations::current();
        // The message runs detached, so store returns at once. The lambda captures nothing and
        // takes its texts by value: parameters are copied into the coroutine's frame, while
        // captures would vanish with the temporary lambda at the first wait.
        runDetached(
            [](UserFeedback& feedback, QString message, QString title) -> QCoro::Task<void> {
                auto asking = feedback.showMessage(message, true, title);
                co_await asking;
            }(m_feedback, texts.nameExistsTip(), texts.tip()),
            QStringLiteral("existsTip"));
        return false;
    }
    Script script = stored.value_or(Script::create(label));
    script.label = label;
    try {
        script = ScriptExt::save(script, text);
    } catch (...) {
        m_feedback.showNotifier(describeErrorForUser(std::current_exception()));
        return false;
    }
    m_scripts.put(script);
    return true;
}

void ScriptsViewModel::askToSave(const QJSValue& answer) {
    runDetached(answerSaveQuestion(this, m_feedback, answer), QStringLiteral("saveChanges"));
}

// self and answer are taken by value so that they survive the wait. A callable answer is called
// once in either case, with true only when the user confirmed and the page still exists; a
// question closed without an answer counts as false.
QCoro::Task<void> ScriptsViewModel::answerSaveQuestion(QPointer<ScriptsViewModel> self,
                                                       UserFeedback& feedback, QJSValue answer) {
    const AppLocalizations& texts = AppLocalizations::current();
    auto asking = feedback.showMessage(texts.saveChanges(), true, texts.tip());
    const std::optional<bool> confirmed = co_await asking;
    // With this page gone the editor is left without saving.
    if (answer.isCallable()) {
        answer.call({QJSValue(self && confirmed.value_or(false))});
    }
}

// The id is copied now, so the script asked about is the one deleted, even if the pick changes
// while the question is open.
void ScriptsViewModel::deletePicked() {
    if (m_picked) {
        runDetached(deleteAfterQuestion(this, m_feedback, *m_picked), QStringLiteral("deleteScript"));
    }
}

QCoro::Task<void> ScriptsViewModel::deleteAfterQuestion(QPointer<ScriptsViewModel> self,
                                                        UserFeedback& feedback, qint64 id) {
    const AppLocalizations& texts = AppLocalizations::current();
    auto asking = feedback.showMessage(texts.deleteScriptTip(), true, texts.tip());
    const std::optional<bool> confirmed = co_await asking;
    // self has to be tested right after the wait, before any member is touched, because the page
    // may have been destroyed meanwhile.
    if (!self || !confirmed.value_or(false)) {
        co_return;
    }
    // The script is fetched before del, since its file path is needed afterwards and the listener
    // may drop it from m_list.
    const std::optional<Script> script = ScriptsExt::get(self->m_list, id);
    self->m_scripts.del(id);
    // Another script may have been picked during the question, and that pick stays.
    if (self->m_picked == id) {
        self->clearPick();
    }
    // The file goes last. If deleting it fails, the user gets a message, but the script stays
    // removed from the list.
    try {
        if (script) {
            FileSystemEntityExt::safeDelete(ScriptExt::path(*script));
        }
    } catch (...) {
        feedback.showNotifier(describeErrorForUser(std::current_exception()));
    }
}

} // namespace nelmo
