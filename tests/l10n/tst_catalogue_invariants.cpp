/*
 * Guards the agreement between three parties: the catalogue files, the list of accessors and the
 * keys written in the sources. The catalogues are loaded once in initTestCase and compared with a
 * key list kept as test data, with the accessor list expanded by macro, and with the literals that
 * a regular expression finds under src. The numbers 1067, 27 and 626 are fixed on purpose, so
 * adding or removing a key means changing them along with the data. English comes first among the
 * catalogues and is the one that several tests read alone.
 */
#include "l10n/accessor_keys.h"
#include "l10n/catalogue_registry.h"
#include "l10n/message_catalogue.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QtTest>
#include <memory>

using namespace nelmo;

namespace {

QStringList fullKeySet() {
    QFile file(NELMO_TEST_DATA_DIR "/l10n/key_set.txt");
    if (!file.open(QIODevice::ReadOnly)) {
        // An empty list is enough to report the failure: the caller compares the size with 1067.
        return {};
    }
    return QString::fromUtf8(file.readAll()).split(u'\n', Qt::SkipEmptyParts);
}

// What the accessor list says of one key, in the catalogue's own terms, so that the two can be
// compared field by field.
struct AccessorKind {
    QString key;
    MessageKind kind;
    ArgumentType argument;
};

QList<AccessorKind> accessorKinds() {
    // Translates the macro's kind into an entry's kind and argument. Whatever isn't one of the
    // three names tested counts as plural, so a new kind in the accessor list needs a branch here.
    const auto kindOf = [](std::string_view kind) -> std::pair<MessageKind, ArgumentType> {
        if (kind == "TEXT") {
            return {MessageKind::text, ArgumentType::none};
        }
        if (kind == "TEXT_ARG") {
            return {MessageKind::message, ArgumentType::text};
        }
        if (kind == "INT_ARG") {
            return {MessageKind::message, ArgumentType::number};
        }
        return {MessageKind::plural, ArgumentType::number};
    };
    QList<AccessorKind> kinds;
// #kind turns the bare word into a string for kindOf, so the entry (TEXT, show, "show") appends
// the key "show" with a text kind and no argument.
#define NELMO_ACCESSOR_KIND(kind, name, key)                                                                 \
    kinds.append({QStringLiteral(key), kindOf(#kind).first, kindOf(#kind).second});
    NELMO_ACCESSORS(NELMO_ACCESSOR_KIND)
#undef NELMO_ACCESSOR_KIND
    return kinds;
}

// The built-in catalogues that exist so far.
QList<std::shared_ptr<MessageCatalogue>> builtInCatalogues() {
    QList<std::shared_ptr<MessageCatalogue>> catalogues;
    // Keeps the registry's order, on which initTestCase relies to find English first.
    for (const QString& name : CatalogueRegistry::catalogueNames()) {
        const QString path = QDir(CatalogueRegistry::resourceFolder()).filePath(name + ".json");
        if (QFile::exists(path)) {
            catalogues.append(std::make_shared<MessageCatalogue>(MessageCatalogue::readFile(name, path)));
        }
    }
    return catalogues;
}

// Keys written literally where code reads a text: qsTrId("key"), qsTr("key", "computed") and
// AppLocalizations::computed("key") (also through QStringLiteral or u"").
QStringList literalKeys(const QString& source) {
    // Three alternatives with one group each, so a match fills just one of groups 1 to 3 and the
    // loop below picks it out. Blanks are allowed around the brackets and commas, line breaks
    // included.
    static const QRegularExpression patterns(
        "qsTrId\\(\\s*\"([^\"]+)\"|qsTr\\(\\s*\"([^\"]+)\"\\s*,\\s*\"computed\"|"
        "computed\\(\\s*(?:QStringLiteral\\(\\s*|u)?\"([^\"]+)\"");
    QStringList keys;
    for (auto match = patterns.globalMatch(source); match.hasNext();) {
        const QRegularExpressionMatch found = match.next();
        for (int group = 1; group <= 3; ++group) {
            if (found.hasCaptured(group)) {
                keys.append(found.captured(group));
            }
        }
    }
    return keys;
}

} // namespace

class TestCatalogueInvariants : public QObject {
    Q_OBJECT

    std::shared_ptr<MessageCatalogue> m_english;
    QList<std::shared_ptr<MessageCatalogue>> m_catalogues;

private Q_SLOTS:
    void initTestCase() {
        m_catalogues = builtInCatalogues();
        // Has to come before first(), which needs a list that isn't empty.
        QVERIFY(!m_catalogues.isEmpty());
        m_english = m_catalogues.first();
        QCOMPARE(m_english->localeName(), QString("en"));
    }

    void everyCatalogueHoldsExactlyTheKeySet() {
        QStringList expected = fullKeySet();
        // Checked first so that an unreadable or shortened key file is reported as such and not as
        // a fault of the catalogues.
        QCOMPARE(expected.size(), 1067);
        expected.sort();
        for (const auto& catalogue : std::as_const(m_catalogues)) {
            QStringList keys = catalogue->keys();
            // Both lists are sorted because only their content counts, not the order of the keys.
            keys.sort();
            QCOMPARE(keys, expected);
        }
    }

    void messageKeysAndTheirArguments_data() {
        QTest::addColumn<QString>("key");
        QTest::addColumn<MessageKind>("kind");
        QTest::addColumn<ArgumentType>("argument");
        // The three lists hold 5, 18 and 4 keys, together the 27 that
        // onlyTheMessageKeysTakeAnArgument counts. A new message needs a row here and a higher
        // number there.
        for (const char* key : {"daysAgo", "hoursAgo", "minutesAgo", "monthsAgo", "yearsAgo"}) {
            QTest::newRow(key) << key << MessageKind::plural << ArgumentType::number;
        }
        for (const char* key :
             {"deleteMultipTip", "deleteTip", "details", "emptyTip", "existsTip", "nullTip", "numberTip",
              "portTip", "urlTip", "usedTrafficAmount", "expireOn", "checkoutTrafficPerMonth",
              "checkoutTrafficOnetime", "adminPasswordGrantsCore", "tunCoreLinkRefused",
              "tunCoreNeedsInstall", "orderHistoryCreatedLine", "orderHistoryPaidAtLine"}) {
            QTest::newRow(key) << key << MessageKind::message << ArgumentType::text;
        }
        for (const char* key : {"selectedCountTitle", "forgotPasswordResendIn", "nextTrafficResetInDays",
                                "checkoutTrafficPeriodNote"}) {
            QTest::newRow(key) << key << MessageKind::message << ArgumentType::number;
        }
    }
    // The same kind and argument in every catalogue: an accessor passes one argument list whatever the
    // locale.
    void messageKeysAndTheirArguments() {
        QFETCH(QString, key);
        QFETCH(MessageKind, kind);
        QFETCH(ArgumentType, argument);
        for (const auto& catalogue : std::as_const(m_catalogues)) {
            const CatalogueEntry* entry = catalogue->find(key);
            // find gives a null pointer for an unknown key, so this must stand before the entry is
            // read.
            QVERIFY2(entry, qPrintable(catalogue->localeName() + ": " + key));
            QCOMPARE(entry->kind, kind);
            QCOMPARE(entry->argument, argument);
            // A plural has its wordings in forms, and "other" is the one looked at here; the
            // remaining kinds use text.
            const QString other = kind == MessageKind::plural ? entry->forms.value("other") : entry->text;
            QVERIFY2(other.contains("%1"), qPrintable(catalogue->localeName() + ": " + key));
        }
    }

    void onlyTheMessageKeysTakeAnArgument() {
        for (const auto& catalogue : std::as_const(m_catalogues)) {
            int messages = 0;
            for (const QString& key : catalogue->keys()) {
                // The comparison adds 1 for each entry that is a message or a plural.
                messages += catalogue->find(key)->kind != MessageKind::text;
            }
            QCOMPARE(messages, 27);
        }
    }

    void everyAccessorKeyIsCataloguedWithItsKind() {
        const QList<AccessorKind> kinds = accessorKinds();
        QSet<QString> unique;
        for (const AccessorKind& accessor : kinds) {
            // Two accessors for one key would be a slip in the list, and the set would hide it
            // from the count at the end.
            QVERIFY2(!unique.contains(accessor.key), qPrintable(accessor.key));
            unique.insert(accessor.key);
            for (const auto& catalogue : std::as_const(m_catalogues)) {
                const CatalogueEntry* entry = catalogue->find(accessor.key);
                QVERIFY2(entry, qPrintable(catalogue->localeName() + ": " + accessor.key));
                QCOMPARE(entry->kind, accessor.kind);
                QCOMPARE(entry->argument, accessor.argument);
                // The text "x" stands in for the argument whatever the kind, plurals included; the
                // result only has to be more than blanks.
                QVERIFY2(!catalogue->evaluate(*entry, QStringLiteral("x")).trimmed().isEmpty(),
                         qPrintable(catalogue->localeName() + ": " + accessor.key));
            }
        }
        QCOMPARE(unique.size(), 626);
    }

    void textsThatScreensTakeApart() {
        for (const auto& catalogue : std::as_const(m_catalogues)) {
            const QString template_ = catalogue->find("plansPaidCardDailyAvgTemplate")->text;
            // Exactly one placeholder: with none there is no place for the price, and with two the
            // text splits into three parts.
            QCOMPARE(template_.count("{price}"), 1);
            QCOMPARE(catalogue->find("authHeroTitle")->text.count('\n'), 1);
        }
        // Five bullets are separated by four bars.
        QCOMPARE(m_english->find("plansHeroPrivilegeBullets")->text.split('|').size(), 5);
        // The closing blank belongs to the text; a tidy-up that trims the catalogue would fail
        // here.
        QVERIFY(m_english->find("networkSpeedPeakPrefix")->text.endsWith(' '));
        QVERIFY(m_english->find("ruleEditorExampleIpCidr")->text.contains("  or  "));
    }

    // The separate defaults file is for accessors whose own English differs from the catalogue, as
    // "Show" does from "Show window". A key without an accessor, or a text equal to the
    // catalogue's, has no place in it.
    void ownEnglishTextsBelongToAccessors() {
        const MessageCatalogue own = MessageCatalogue::readFile(
            "en", QDir(CatalogueRegistry::resourceFolder()).filePath("accessor_defaults.json"));
        QSet<QString> accessors;
        for (const AccessorKind& accessor : accessorKinds()) {
            accessors.insert(accessor.key);
        }
        for (const QString& key : own.keys()) {
            QVERIFY2(accessors.contains(key), qPrintable(key));
            QVERIFY2(own.find(key)->text != m_english->find(key)->text, qPrintable(key));
        }
    }

    // Tries the pattern on a sample of each spelling. qsTr("Plain") must not be found, as without
    // "computed" its argument is a text and not a key.
    void lintFindsLiteralKeys() {
        const QString sample = "text: qsTrId(\"show\") + qsTrId( \"minutesAgo\", 3)\n"
                               "title: qsTr(\"rule\", \"computed\"); label: qsTr(\"Plain\")\n"
                               "AppLocalizations::computed(QStringLiteral(\"action_start\"));\n"
                               "AppLocalizations::computed(u\"en\"_s)";
        QCOMPARE(literalKeys(sample), (QStringList{"show", "minutesAgo", "rule", "action_start", "en"}));
    }

    // Searches the files as plain text, so a key inside a code comment counts as well, while one
    // put together at run time isn't seen.
    void everyLiteralKeyInTheSourcesExists() {
        QStringList unknown;
        QDirIterator files(NELMO_SOURCE_DIR "/src", {"*.qml", "*.cpp", "*.h"}, QDir::Files,
                           QDirIterator::Subdirectories);
        while (files.hasNext()) {
            QFile file(files.next());
            QVERIFY(file.open(QIODevice::ReadOnly));
            for (const QString& key : literalKeys(QString::fromUtf8(file.readAll()))) {
                if (!m_english->find(key)) {
                    // Collected instead of failing at once, so that one run lists every unknown
                    // key with its file.
                    unknown.append(file.fileName() + ": " + key);
                }
            }
        }
        QVERIFY2(unknown.isEmpty(), qPrintable(unknown.join('\n')));
    }
};

QTEST_GUILESS_MAIN(TestCatalogueInvariants)
#include "tst_catalogue_invariants.moc"
