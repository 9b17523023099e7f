// The language options tell a choice as the rows whose mark moved and, once the interface speaks the
// new language, as every row's name; a choice of the language already chosen tells nothing.

#include "l10n/app_localizations.h"
#include "l10n/locale_resolver.h"
#include "models/app_setting_props.h"
#include "state/notifier.h"
#include "support/model_changes.h"
#include "ui/airport/language_choices.h"

#include <QAbstractItemModelTester>
#include <QTest>
#include <optional>

using namespace nelmo;

// Each data row runs the same path: a stored locale is put into a setting notifier, the matching
// texts are loaded, a choice is made, and the recorded model signals and the marked rows are
// compared with the row's expectation. The loaded language is state shared by the whole process,
// so it is put back to English after every row.
class TestLanguageChoices : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void cleanup() { AppLocalizations::load(LocaleId::of(QStringLiteral("en"))); }

    void aChoiceMovesTheMarkAndRenamesTheRows_data() {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<QStringList>("signals");
        QTest::addColumn<int>("markedRow");
        // Row 0 stands for the system's language, so the range 0-6 covers it and the listed
        // languages. A new language renames them together, in one change.
        const QString renamed = QStringLiteral("change 0-6 label");
        QTest::newRow("the system's language to one listed")
            << ""
            << "ja" << QStringList{"change 0-0 current", "change 2-2 current", renamed} << 2;
        QTest::newRow("one listed to another")
            << "ru"
            << "en" << QStringList{"change 4-4 current", "change 1-1 current", renamed} << 1;
        // A stored locale without a row of its own marks none, so only row 3 reports a moved mark.
        QTest::newRow("a locale not listed to one listed")
            << "zh_Hant_TW"
            << "ko" << QStringList{"change 3-3 current", renamed} << 3;
        QTest::newRow("the one chosen") << "ru"
                                        << "ru" << QStringList{} << 4;
    }
    void aChoiceMovesTheMarkAndRenamesTheRows() {
        QFETCH(QString, stored);
        QFETCH(QString, chosen);
        QFETCH(QStringList, signals);
        QFETCH(int, markedRow);
        AppSettingProps props;
        // An empty cell becomes no stored locale, which marks row 0.
        props.locale = stored.isEmpty() ? std::nullopt : std::optional(stored);
        Notifier<AppSettingProps> setting(QStringLiteral("setting"), [props] { return props; });
        // The system locale is passed as English, so the starting texts do not depend on the
        // machine running the test.
        AppLocalizations::load(resolveApplicationLocale(props.locale, QLocale(QLocale::English)));
        LanguageChoices choices(setting);
        QAbstractItemModelTester tester(&choices, QAbstractItemModelTester::FailureReportingMode::QtTest);
        // Recording starts after construction, so the lines hold only what choose() causes.
        const test::ModelChanges changes(choices);

        choices.choose(chosen);
        QCOMPARE(changes.lines(), signals);
        // Every marked row is collected, so a second mark left behind fails as surely as a missing
        // one.
        QList<int> marked;
        for (int row = 0; row < choices.rowCount(); ++row) {
            if (choices.index(row).data(LanguageChoices::CurrentRole).toBool()) {
                marked.append(row);
            }
        }
        QCOMPARE(marked, QList<int>{markedRow});
    }
};

QTEST_GUILESS_MAIN(TestLanguageChoices)
#include "tst_language_choices.moc"
