/*
 * Tests the catalogue checker from both sides: catalogues that are right must pass, and a single
 * planted fault must be reported under its key. The real catalogues are read from files, while
 * those for the other two tests are made in memory from the English one by madeToExpectations.
 * Such a catalogue first has to pass unchanged, since only then can a fault found after planting
 * be put down to the plant. English is read once in initTestCase and serves as the reference in
 * every check.
 */
#include "l10n/catalogue_check.h"
#include "l10n/catalogue_registry.h"
#include "l10n/plural_rules.h"

#include <QDir>
#include <QFileInfo>
#include <QtTest>
#include <optional>

using namespace nelmo;

namespace {

// A translator checks a catalogue of their own by naming its folder in NELMO_CATALOGUE_DIR; a file found
// there stands in for the built-in one of the same locale.
QString catalogueFile(const QString& name) {
    const QString folder = qEnvironmentVariable("NELMO_CATALOGUE_DIR");
    const QString own = QDir(folder).filePath(name + ".json");
    // QDir with an empty path means the working directory, so without the isEmpty test a file that
    // happens to lie there would be taken when the variable isn't set.
    if (!folder.isEmpty() && QFileInfo::exists(own)) {
        return own;
    }
    return QDir(CatalogueRegistry::resourceFolder()).filePath(name + ".json");
}

// A locale without a pinned file gets default expectations, so its catalogue is checked without
// pinned texts.
CatalogueExpectations expectationsFor(const QString& name) {
    const QString path = QStringLiteral(NELMO_TEST_DATA_DIR "/l10n/pinned/%1.json").arg(name);
    return QFileInfo::exists(path) ? CatalogueExpectations::readFile(path) : CatalogueExpectations{};
}

// Reads the built-in file directly and not through catalogueFile, so the reference stays the same
// when a translator names a folder of their own.
MessageCatalogue english() {
    return MessageCatalogue::readFile("en", QDir(CatalogueRegistry::resourceFolder()).filePath("en.json"));
}

QString described(const QList<CatalogueFault>& faults) {
    QStringList lines;
    for (const CatalogueFault& fault : faults) {
        lines.append(fault.key + ": " + fault.problem);
    }
    return lines.join('\n');
}

// A word of the locale's script, unchanged by the crossed Chinese transliteration.
QString translationMark(const QString& locale) {
    // Traditional and Simplified Chinese need different marks: a Simplified character in a zh_TW
    // text is itself a fault. A locale not listed gets an empty mark, which would leave its texts
    // equal to English.
    static const QHash<QString, QString> marks{
        {"zh_CN", "译"}, {"zh_TW", "譯"}, {"ru", "перевод"}, {"ko", "번역"}, {"ja", "翻訳"}};
    return marks.value(locale);
}

// The mark put in before the text's ending blanks, so that the edges stay as they are.
QString marked(const QString& text, const QString& mark) {
    // For "Peak: " the end moves from 6 to 5, and the mark goes between the colon and the blank.
    // In a text of blanks alone it comes first.
    qsizetype end = text.size();
    while (end > 0 && text[end - 1].isSpace()) {
        --end;
    }
    return text.left(end) + mark + text.mid(end);
}

// A catalogue that meets the locale's expectations, made from the English one: the expected texts, the
// English texts where they must stay, and elsewhere the English text marked as translated.
QHash<QString, CatalogueEntry> madeToExpectations(const MessageCatalogue& english, const QString& locale,
                                                  const CatalogueExpectations& expectations) {
    // Later steps overrule earlier ones: marking, line breaks, pinned texts, then texts that must
    // equal English, and last the shared groups.
    const QString mark = translationMark(locale);
    QHash<QString, CatalogueEntry> entries;
    for (const QString& key : english.keys()) {
        CatalogueEntry entry = *english.find(key);
        if (entry.kind == MessageKind::plural) {
            // The languages have different plural categories, so the English forms are dropped and
            // the "other" form, marked, is filled in for each category of this locale.
            const QString other = entry.forms.value("other");
            entry.forms.clear();
            for (const QString& category : pluralCategories(locale)) {
                entry.forms.insert(category, marked(other, mark));
            }
        } else {
            entry.text = marked(entry.text, mark);
        }
        // Applies only if the expectations give a set of keys. Keys in it must have a line break,
        // and plain texts outside it must have none.
        if (expectations.lineBreaks && entry.kind == MessageKind::text) {
            if (!expectations.lineBreaks->contains(key)) {
                entry.text.replace(u'\n', u' ');
            } else if (!entry.text.contains(u'\n')) {
                // The English text has no break to keep, so a second line is added, holding the
                // mark to count as translated.
                entry.text += QStringLiteral("\n") + mark;
            }
        }
        if (const auto expected = expectations.texts.constFind(key); expected != expectations.texts.cend()) {
            // Only the wording is replaced; the kind and argument stay those of the English entry.
            entry.text = expected->text;
            entry.forms = expected->forms;
        }
        if (expectations.equalToEnglish.contains(key)) {
            // Takes the whole English entry again, which also undoes the mark and the line break
            // changes above.
            entry = *english.find(key);
        }
        entries.insert(key, entry);
    }
    // Runs after the loop because the group's first entry must be finished before it's copied, and
    // keys() may deliver the group in another order.
    for (const QStringList& group : expectations.sharedTexts) {
        for (const QString& key : group) {
            entries[key] = entries[group.first()];
        }
    }
    return entries;
}

} // namespace

class TestCatalogueChecker : public QObject {
    Q_OBJECT

    std::optional<MessageCatalogue> m_english;

private Q_SLOTS:
    void initTestCase() { m_english = english(); }

    void everyCatalogueThatExistsPasses_data() {
        QTest::addColumn<QString>("locale");
        for (const QString& name : CatalogueRegistry::catalogueNames()) {
            QTest::newRow(qPrintable(name)) << name;
        }
    }
    // English always exists; a translated catalogue is checked as soon as its file is there.
    void everyCatalogueThatExistsPasses() {
        QFETCH(QString, locale);
        const QString path = catalogueFile(locale);
        if (!QFileInfo::exists(path)) {
            // Skips this row alone; the other locales are still checked.
            QSKIP(qPrintable("no " + locale + " catalogue yet"));
        }
        const MessageCatalogue catalogue = MessageCatalogue::readFile(locale, path);
        const QList<CatalogueFault> faults = checkCatalogue(catalogue, *m_english, expectationsFor(locale));
        QVERIFY2(faults.isEmpty(), qPrintable(path + ":\n" + described(faults)));
    }

    void expectationsDescribeAPassingCatalogue_data() {
        QTest::addColumn<QString>("locale");
        for (const char* locale : {"zh_CN", "zh_TW", "ru", "ko", "ja"}) {
            QTest::newRow(locale) << locale;
        }
    }
    // The expected texts themselves keep the markers, scripts and shared texts that the checker demands.
    void expectationsDescribeAPassingCatalogue() {
        QFETCH(QString, locale);
        const CatalogueExpectations expectations = expectationsFor(locale);
        // expectationsFor gives empty expectations when it finds no file, and the rest of the test
        // would then prove little.
        QVERIFY(!expectations.texts.isEmpty());
        const MessageCatalogue catalogue(locale, madeToExpectations(*m_english, locale, expectations));
        const QList<CatalogueFault> faults = checkCatalogue(catalogue, *m_english, expectations);
        QVERIFY2(faults.isEmpty(), qPrintable(described(faults)));
    }

    void plantedFaultIsReportedWithItsKey_data() {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("key");
        // Names a change that the test makes to the entry. A value it doesn't recognise becomes
        // the entry's new text, which the rows with Chinese characters use.
        QTest::addColumn<QString>("plant");
        QTest::newRow("missing key") << "zh_CN"
                                     << "show"
                                     << "remove";
        QTest::newRow("dropped %1") << "zh_TW"
                                    << "deleteTip"
                                    << "drop %1";
        QTest::newRow("second {price}") << "ja"
                                        << "plansPaidCardDailyAvgTemplate"
                                        << "second {price}";
        QTest::newRow("Russian form two") << "ru"
                                          << "daysAgo"
                                          << "form two";
        QTest::newRow("English left in") << "ko"
                                         << "aboutDesc"
                                         << "English";
        QTest::newRow("Simplified character in zh_TW") << "zh_TW"
                                                       << "about"
                                                       << "关于";
        // Taiwan's own "佣金" passes the conversion; a Simplified character beside it still does not.
        QTest::newRow("Simplified character beside 佣金") << "zh_TW"
                                                          << "inviteCommissionRateLabel"
                                                          << "佣金比例关于";
        QTest::newRow("four bullets") << "ru"
                                      << "plansHeroPrivilegeBullets"
                                      << "four bullets";
        QTest::newRow("title on one line") << "ja"
                                           << "authHeroTitle"
                                           << "one line";
        QTest::newRow("text for a message") << "ko"
                                            << "expireOn"
                                            << "fixed text";
    }
    void plantedFaultIsReportedWithItsKey() {
        QFETCH(QString, locale);
        QFETCH(QString, key);
        QFETCH(QString, plant);
        const CatalogueExpectations expectations = expectationsFor(locale);
        QHash<QString, CatalogueEntry> entries = madeToExpectations(*m_english, locale, expectations);
        // A reference into the hash, so the branches below edit the catalogue in place. After
        // remove it no longer refers to an entry and must not be used.
        CatalogueEntry& entry = entries[key];
        if (plant == "remove") {
            entries.remove(key);
        } else if (plant == "drop %1") {
            entry.text.remove("%1");
        } else if (plant == "second {price}") {
            entry.text += "{price}";
        } else if (plant == "form two") {
            // The checker must object to a category the language doesn't have, even with a proper
            // Russian wording in it.
            entry.forms.insert("two", entry.forms.value("few"));
        } else if (plant == "English") {
            entry = *m_english->find(key);
        } else if (plant == "four bullets") {
            // Fields 0 to 3 are the first four bullets; the fifth is cut off.
            entry.text = entry.text.section(u'|', 0, 3);
        } else if (plant == "one line") {
            entry.text.replace(u'\n', u' ');
        } else if (plant == "fixed text") {
            // Only the text is carried over, so the kind and argument return to their defaults
            // although the wording still looks like a message.
            entry = CatalogueEntry{.text = entry.text};
        } else {
            entry.text = plant;
        }
        const QList<CatalogueFault> faults =
            checkCatalogue(MessageCatalogue(locale, entries), *m_english, expectations);
        QVERIFY(!faults.isEmpty());
        // One plant may cause several faults, but all have to name the planted key; a fault under
        // another key would mean the made catalogue was wrong elsewhere.
        for (const CatalogueFault& fault : faults) {
            QVERIFY2(fault.key == key, qPrintable(described(faults)));
        }
    }
};

QTEST_GUILESS_MAIN(TestCatalogueChecker)
#include "tst_catalogue_checker.moc"
