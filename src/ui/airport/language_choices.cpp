/*
 * Presents a fixed list of languages as a model and keeps the mark on the chosen one in step with
 * the application settings. choose writes the setting and loads the texts; the mark does not move
 * there but in the listener on the setting, so a change made elsewhere moves it too. A second
 * listener renews the names when the interface's language changes. The marked row is cached,
 * because the listener needs the old row as well as the new one.
 */
#include "ui/airport/language_choices.h"

#include "l10n/app_localizations.h"
#include "l10n/locale_changes.h"
#include "l10n/locale_flag.h"
#include "l10n/locale_id.h"
#include "l10n/locale_resolver.h"

#include <array>

namespace nelmo {

namespace {

// The options in the order shown; the empty text is the system's language.
const std::array<QString, 7> kOptions = {QString(),
                                         QStringLiteral("en"),
                                         QStringLiteral("ja"),
                                         QStringLiteral("ko"),
                                         QStringLiteral("ru"),
                                         QStringLiteral("zh_CN"),
                                         QStringLiteral("zh_TW")};

// The settings express the system's language as no value, the options as empty text; this maps one
// to the other.
std::optional<QString> settingOf(const QString& option) {
    return option.isEmpty() ? std::nullopt : std::optional(option);
}

} // namespace

LanguageChoices::LanguageChoices(Notifier<AppSettingProps>& setting, QObject* parent)
    : QAbstractListModel(parent)
    , m_setting(setting)
    , m_shownCurrent(currentRow()) {
    m_settingWatch = m_setting.listen([this](const AppSettingProps&) {
        const int previous = m_shownCurrent;
        m_shownCurrent = currentRow();
        // Going from "en" to "ru" refreshes rows 1 and 4. A row of -1 is not in the list and gets
        // no signal, and an unchanged row needs none.
        for (const int row : {previous, m_shownCurrent}) {
            if (row >= 0 && previous != m_shownCurrent) {
                Q_EMIT dataChanged(index(row), index(row), {CurrentRole});
            }
        }
        // Sent even if the row stayed the same: two unlisted locales both give -1 but have
        // different names.
        Q_EMIT currentLabelChanged();
    });
    connect(&LocaleChanges::instance(), &LocaleChanges::changed, this, [this] {
        // The options and their flags stay; only the names depend on the interface's language.
        Q_EMIT dataChanged(index(0), index(rowCount() - 1), {LabelRole});
        Q_EMIT currentLabelChanged();
    });
}

int LanguageChoices::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(kOptions.size());
}

QVariant LanguageChoices::data(const QModelIndex& index, int role) const {
    if (!checkIndex(index, CheckIndexOption::IndexIsValid)) {
        return {};
    }
    const QString& option = kOptions[size_t(index.row())];
    switch (role) {
    case LocaleRole:
        return option;
    case LabelRole:
        return labelOf(index.row());
    case FlagRole:
        return localeFlagEmoji(LocaleId::fromText(settingOf(option)));
    case CurrentRole:
        return index.row() == m_shownCurrent;
    default:
        return {};
    }
}

QHash<int, QByteArray> LanguageChoices::roleNames() const {
    return {{LocaleRole, "localeName"}, {LabelRole, "label"}, {FlagRole, "flag"}, {CurrentRole, "current"}};
}

QString LanguageChoices::currentLabel() const {
    // The stored locale is outside the list here, so its name comes from its own text instead of
    // from a row.
    if (m_shownCurrent < 0) {
        return AppLocalizations::computed(*m_setting.value().locale);
    }
    return labelOf(m_shownCurrent);
}

void LanguageChoices::choose(const QString& locale) {
    const std::optional<QString> chosen = settingOf(locale);
    m_setting.update([&chosen](AppSettingProps props) {
        props.locale = chosen;
        return std::optional(props);
    });
    // Loads from the choice itself, so this step does not depend on reading the setting back.
    AppLocalizations::load(resolveApplicationLocale(chosen));
}

int LanguageChoices::currentRow() const {
    const std::optional<QString>& stored = m_setting.value().locale;
    const std::optional<LocaleId> current = LocaleId::fromText(stored);
    // No stored locale, or one that cannot be read, marks the system's language in row 0.
    if (!current) {
        return 0;
    }
    // Starts at 1 because row 0 holds the empty text; parsed locales are compared, not their
    // spelling.
    for (size_t row = 1; row < kOptions.size(); ++row) {
        if (LocaleId::fromText(kOptions[row]) == current) {
            return int(row);
        }
    }
    return -1;
}

QString LanguageChoices::labelOf(int row) const {
    const QString& option = kOptions[size_t(row)];
    return option.isEmpty() ? AppLocalizations::current().defaultText() : AppLocalizations::computed(option);
}

} // namespace nelmo
