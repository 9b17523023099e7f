// Texts made in C++ follow a change of language while their model lives: the remake runs once per real
// change, a list model tells every row's text roles, and a derived value that reads the shown locale is
// made again.

#include "l10n/app_localizations.h"
#include "state/derived.h"
#include "ui/kit/locale_follow.h"

#include <QSignalSpy>
#include <QStringListModel>
#include <QTest>

using namespace nelmo;

namespace {

void load(const QString& locale) {
    AppLocalizations::load(LocaleId::of(locale));
}

} // namespace

class TestLocaleFollow : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // The loaded language is shared by the whole process, and init() runs before each data row.
    // Without it, a test that ends in Russian would make the next load of "ru" no change at all,
    // and the counts below would be off.
    void init() { load(QStringLiteral("en")); }

    void aRemakeRunsForEachRealChange_data() {
        QTest::addColumn<QStringList>("loads");
        QTest::addColumn<int>("remakes");
        QTest::newRow("another language") << QStringList{QStringLiteral("ru")} << 1;
        // The tray loads the shown language again on each of its changes.
        QTest::newRow("the same language again") << QStringList{QStringLiteral("en")} << 0;
        // Coming back to the first language is a change too: en to ru and ru to en make two.
        QTest::newRow("there and back") << QStringList{QStringLiteral("ru"), QStringLiteral("en")} << 2;
    }
    void aRemakeRunsForEachRealChange() {
        QFETCH(QStringList, loads);
        QFETCH(int, remakes);
        QObject owner;
        int runs = 0;
        onLocaleChange(&owner, [&runs] { ++runs; });
        for (const QString& locale : loads) {
            load(locale);
        }
        QCOMPARE(runs, remakes);
    }

    void aGoneOwnerRemakesNothing() {
        // Declared outside the block because the callback refers to it; the owner alone goes away
        // before the language changes.
        int runs = 0;
        {
            QObject owner;
            onLocaleChange(&owner, [&runs] { ++runs; });
        }
        load(QStringLiteral("ru"));
        QCOMPARE(runs, 0);
    }

    void aListModelTellsEveryRowsTextRoles_data() {
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("tellings");
        QTest::newRow("rows") << 3 << 1;
        // Without rows there is no first or last index to name, so nothing is told.
        QTest::newRow("no row") << 0 << 0;
    }
    void aListModelTellsEveryRowsTextRoles() {
        QFETCH(int, rows);
        QFETCH(int, tellings);
        QStringListModel model(QStringList(rows, QStringLiteral("row")));
        retellOnLocaleChange(&model, {Qt::DisplayRole, Qt::ToolTipRole});
        QSignalSpy told(&model, &QAbstractItemModel::dataChanged);
        load(QStringLiteral("ru"));
        QCOMPARE(told.size(), tellings);
        // For no rows the spy is empty, and first() must not be called on it.
        if (tellings > 0) {
            QCOMPARE(told.first().at(0).toModelIndex().row(), 0);
            // One signal covers the whole list: three rows are told as 0 to 2.
            QCOMPARE(told.first().at(1).toModelIndex().row(), rows - 1);
            QCOMPARE(told.first().at(2).value<QList<int>>(), (QList<int>{Qt::DisplayRole, Qt::ToolTipRole}));
        }
    }

    void aDerivedValueReadingTheShownLocaleIsMadeAgain() {
        Derived<QString> greeting(QStringLiteral("greeting"), [](Ref& ref) {
            // The watch is what ties the value to the language; the text is then read from the
            // localizations in force at that moment.
            ref.watch(shownLocale());
            return AppLocalizations::current().justNow();
        });
        QCOMPARE(greeting.value(), QStringLiteral("Just now"));
        QStringList heard;
        const Subscription watch = greeting.listen([&heard](const QString& text) { heard.append(text); });
        load(QStringLiteral("ru"));
        // Exactly one text is heard: listening does not hand over the current "Just now", and the
        // new value arrives within load(), as no event loop runs here.
        QCOMPARE(heard, QStringList{QStringLiteral("Только что")});
    }
};

QTEST_GUILESS_MAIN(TestLocaleFollow)
#include "tst_locale_follow.moc"
