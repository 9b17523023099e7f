/*
 * Compares a catalogue with the English one and collects a fault for each broken rule instead of
 * stopping at the first. Checker first compares the key sets, then takes the keys both catalogues
 * share through markers, plural forms and expected texts, and last compares groups that must read
 * alike. The script helpers work on plain strings, so scriptFaultOf() uses them without a
 * catalogue. A bad text gives a fault, while a transliterator that cannot be created throws.
 */
#include "l10n/catalogue_check.h"

#include "l10n/plural_rules.h"

#include <QRegularExpression>
#include <QSet>
#include <algorithm>
#include <memory>
#include <stdexcept>
#include <unicode/translit.h>

namespace nelmo {

namespace {

const QString bulletsKey = QStringLiteral("plansHeroPrivilegeBullets");
const QString heroTitleKey = QStringLiteral("authHeroTitle");
const QString inviteRulesKey = QStringLiteral("inviteRuleContent");

// Every text of an entry with its form's name ("" for a fixed text or a message).
QList<std::pair<QString, QString>> textsOf(const CatalogueEntry& entry) {
    if (entry.kind != MessageKind::plural) {
        return {{QString(), entry.text}};
    }
    QList<std::pair<QString, QString>> texts;
    for (auto form = entry.forms.cbegin(); form != entry.forms.cend(); ++form) {
        texts.append({form.key(), form.value()});
    }
    return texts;
}

QString named(const QString& form, const QString& problem) {
    return form.isEmpty() ? problem : QStringLiteral("form \"%1\": %2").arg(form, problem);
}

// Any name starting with "zh" matches, while the other languages need the exact name. An empty
// list means that no script is demanded, as for "en".
QList<QChar::Script> scriptsOf(const QString& localeName) {
    if (localeName.startsWith(u"zh")) {
        return {QChar::Script_Han};
    }
    if (localeName == u"ja") {
        return {QChar::Script_Han, QChar::Script_Hiragana, QChar::Script_Katakana};
    }
    if (localeName == u"ko") {
        return {QChar::Script_Hangul};
    }
    if (localeName == u"ru") {
        return {QChar::Script_Cyrillic};
    }
    return {};
}

bool hasScriptOf(const QString& localeName, const QString& text) {
    const QList<QChar::Script> scripts = scriptsOf(localeName);
    // One matching character is enough: Japanese text in Han alone passes. An empty text fails
    // where a script is demanded, because any_of finds nothing in it.
    return scripts.isEmpty() || std::any_of(text.cbegin(), text.cend(), [&scripts](QChar character) {
               return scripts.contains(character.script());
           });
}

// The first letter of a script that is neither the locale's nor Latin, or a null character.
QChar foreignLetter(const QString& localeName, const QString& text) {
    const QList<QChar::Script> scripts = scriptsOf(localeName);
    for (const QChar character : text) {
        const QChar::Script script = character.script();
        // Common covers digits, blanks and most punctuation, Inherited the combining marks;
        // neither belongs to one language. With an empty script list, as for "en", a Cyrillic
        // letter is foreign; for "ko" a Han character is too.
        if (script != QChar::Script_Common && script != QChar::Script_Inherited &&
            script != QChar::Script_Latin && !scripts.contains(script)) {
            return character;
        }
    }
    return {};
}

// The transliterator that changes the other Chinese script into this one's, or none outside Chinese.
std::unique_ptr<icu::Transliterator> crossScript(const QString& localeName) {
    // The source is the script the text should not hold: "zh_TW" converts Simplified to
    // Traditional, so a character that the conversion changes points to Simplified text.
    const char* id = localeName == u"zh_TW" ? "Hans-Hant" : localeName == u"zh_CN" ? "Hant-Hans" : nullptr;
    if (!id) {
        return nullptr;
    }
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::Transliterator> transliterator(
        icu::Transliterator::createInstance(id, UTRANS_FORWARD, status));
    if (U_FAILURE(status)) {
        throw std::runtime_error(std::string("No transliterator ") + id + ": " + u_errorName(status));
    }
    return transliterator;
}

QString transliteratedPiece(const icu::Transliterator& transliterator, const QString& text) {
    icu::UnicodeString converted(reinterpret_cast<const char16_t*>(text.utf16()), int32_t(text.size()));
    transliterator.transliterate(converted);
    return QString(reinterpret_cast<const QChar*>(converted.getBuffer()), converted.length());
}

// Words that Taiwan writes in the same characters as the mainland although the conversion of the scripts
// changes them: "佣金" (commission; "傭金" is a rare variant) and "干擾" (interference, which the conversion
// turns into "乾擾", dry).
const QStringList& ownTraditionalWords() {
    static const QStringList words{QStringLiteral("佣金"), QStringLiteral("干擾")};
    return words;
}

// The text converted, the locale's own words left as they are.
QString transliterated(const icu::Transliterator& transliterator, const QString& localeName,
                       const QString& text) {
    const QStringList& kept = localeName == u"zh_TW" ? ownTraditionalWords() : QStringList();
    QString converted;
    qsizetype from = 0;
    while (from < text.size()) {
        // Finds the nearest kept word at or after from. Without one, next stays at the end and
        // length at 0, so the rest is converted in one piece and the loop ends.
        qsizetype next = text.size();
        qsizetype length = 0;
        for (const QString& word : kept) {
            const qsizetype at = text.indexOf(word, from);
            if (at >= 0 && at < next) {
                next = at;
                length = word.size();
            }
        }
        // For "zh_TW" the text "付佣金后" is cut at 1: "付" is converted, "佣金" is copied as it stands,
        // and from becomes 3, so the next round converts "后".
        converted +=
            transliteratedPiece(transliterator, text.mid(from, next - from)) + text.mid(next, length);
        from = next + length;
    }
    return converted;
}

// The markers that callers fill ("{price}", "{terms}"), each once.
QSet<QString> markersOf(const QString& text) {
    static const QRegularExpression marker(QStringLiteral("\\{[a-z]+\\}"));
    QSet<QString> markers;
    for (auto match = marker.globalMatch(text); match.hasNext();) {
        markers.insert(match.next().captured());
    }
    return markers;
}

// Whether a "one" form may be the fixed text for exactly 1: only where no other count takes "one".
bool oneMeansExactlyOne(const QString& localeName) {
    // English gives "one" to 1 alone, so the result is true; Russian gives it to 21 as well, so a
    // text without the number would be wrong there. A locale that never uses "one" also gives
    // true.
    for (qint64 count = 0; count <= 200; ++count) {
        if (count != 1 && pluralCategory(localeName, count) == u"one") {
            return false;
        }
    }
    return true;
}

// Works for one run: it holds references to its three arguments, which must outlive it, and run()
// adds to the faults already collected.
class Checker {
public:
    Checker(const MessageCatalogue& catalogue, const MessageCatalogue& english,
            const CatalogueExpectations& expectations)
        : m_catalogue(catalogue)
        , m_english(english)
        , m_expectations(expectations)
        , m_locale(catalogue.localeName())
        , m_crossScript(crossScript(m_locale)) {}

    QList<CatalogueFault> run() {
        checkKeySet();
        for (const QString& key : m_english.keys()) {
            const CatalogueEntry* entry = m_catalogue.find(key);
            const CatalogueEntry* english = m_english.find(key);
            if (!entry) {
                continue;
            }
            // The checks below read text or forms according to the kind, so on a mismatch they
            // would compare fields that do not correspond.
            if (entry->kind != english->kind || entry->argument != english->argument) {
                fault(key, QStringLiteral("not the same kind of entry or argument as in English"));
                continue;
            }
            checkMarkers(key, *entry, *english);
            checkPluralForms(key, *entry, *english);
            checkExpected(key, *entry, *english);
        }
        checkSharedTexts();
        return m_faults;
    }

private:
    void fault(const QString& key, const QString& problem) { m_faults.append({key, problem}); }

    void checkKeySet() {
        for (const QString& key : m_english.keys()) {
            if (!m_catalogue.find(key)) {
                fault(key, QStringLiteral("missing"));
            }
        }
        for (const QString& key : m_catalogue.keys()) {
            if (!m_english.find(key)) {
                fault(key, QStringLiteral("not a key of the English catalogue"));
            }
        }
    }

    void checkMarkers(const QString& key, const CatalogueEntry& entry, const CatalogueEntry& english) {
        // A plural is measured by its English "other" form in every form it has, even "one", so
        // the braced markers and edge blanks must agree with "other".
        const QString englishText =
            english.kind == MessageKind::plural ? english.forms.value(QStringLiteral("other")) : english.text;
        const bool pinned = m_expectations.texts.contains(key);
        for (const auto& [form, text] : textsOf(entry)) {
            const qsizetype arguments = text.count(QStringLiteral("%1"));
            // An argument may be left out only of a "one" form that stands for exactly 1: "One
            // device" passes in English, while a Russian "one" form needs the number because 21
            // uses it too. Every other message or plural form holds "%1" once; twice is a fault.
            if (entry.kind == MessageKind::text && arguments != 0) {
                fault(key, QStringLiteral("a fixed text holds \"%1\""));
            } else if (entry.kind != MessageKind::text && arguments != 1 &&
                       !(form == u"one" && arguments == 0 && m_oneIsExactlyOne)) {
                fault(key, named(form, QStringLiteral("must hold \"%1\" once")));
            }
            // Markers are gathered from both texts, so one that was lost and one that was added
            // are both found: "{price}" in English alone gives 0 against 1.
            for (const QString& marker : markersOf(englishText + text)) {
                if (text.count(marker) != englishText.count(marker)) {
                    fault(key, named(form, QStringLiteral("\"%1\" as often as in English (%2)")
                                               .arg(marker)
                                               .arg(englishText.count(marker))));
                }
            }
            if (key != bulletsKey && text.contains(u'|')) {
                fault(key, named(form, QStringLiteral("holds \"|\", which only the plan bullets use")));
            }
            // A pinned text is compared whole in checkExpected(), so its own edges may differ from
            // English.
            if (!pinned && edgeBlanks(text) != edgeBlanks(englishText)) {
                fault(key, named(form, QStringLiteral("blanks at its edges differ from English")));
            }
            // Without a list the check is skipped; with one, a listed key must hold a line break
            // in each form and an unlisted key in none.
            if (m_expectations.lineBreaks &&
                text.contains(u'\n') != m_expectations.lineBreaks->contains(key)) {
                fault(key, named(form, text.contains(u'\n') ? QStringLiteral("holds a line break")
                                                            : QStringLiteral("lacks its line breaks")));
            }
        }
        if (key == bulletsKey) {
            // split() keeps empty parts, so "a|b|c|d|" yields five items but fails on the empty
            // last one, and a bar after a fifth item makes six.
            const QStringList items = entry.text.split(u'|');
            const bool empty = std::any_of(items.cbegin(), items.cend(),
                                           [](const QString& item) { return item.trimmed().isEmpty(); });
            if (items.size() != 5 || empty) {
                fault(key, QStringLiteral("must split at \"|\" into five items, none empty"));
            }
        }
        if (key == heroTitleKey && entry.text.count(u'\n') != 1) {
            fault(key, QStringLiteral("must be two lines"));
        }
        if (key == inviteRulesKey && !isNumberedList(entry.text, 5)) {
            fault(key, QStringLiteral("must be five lines \"1. \" to \"5. \""));
        }
    }

    static std::pair<bool, bool> edgeBlanks(const QString& text) {
        return {!text.isEmpty() && text.front().isSpace(), !text.isEmpty() && text.back().isSpace()};
    }

    static bool isNumberedList(const QString& text, int count) {
        const QStringList lines = text.split(u'\n', Qt::SkipEmptyParts);
        if (lines.size() != count) {
            return false;
        }
        for (int index = 0; index < count; ++index) {
            if (!lines[index].startsWith(QStringLiteral("%1. ").arg(index + 1))) {
                return false;
            }
        }
        return true;
    }

    void checkPluralForms(const QString& key, const CatalogueEntry& entry, const CatalogueEntry& english) {
        if (entry.kind != MessageKind::plural) {
            return;
        }
        // A locale may add a "one" form when English has it, even if its own categories lack it:
        // Japanese may word 1 specially. The form is allowed, not demanded, since the loop over
        // m_categories asks only for the locale's own.
        QSet<QString> allowed(m_categories.cbegin(), m_categories.cend());
        if (english.forms.contains(QStringLiteral("one"))) {
            allowed.insert(QStringLiteral("one"));
        }
        for (auto form = entry.forms.cbegin(); form != entry.forms.cend(); ++form) {
            if (!allowed.contains(form.key())) {
                fault(key,
                      QStringLiteral("form \"%1\" is no plural category of %2").arg(form.key(), m_locale));
            }
        }
        for (const QString& category : m_categories) {
            if (!entry.forms.contains(category)) {
                fault(key, QStringLiteral("lacks the form \"%1\"").arg(category));
            }
        }
    }

    void checkExpected(const QString& key, const CatalogueEntry& entry, const CatalogueEntry& english) {
        if (const auto expected = m_expectations.texts.constFind(key);
            expected != m_expectations.texts.cend()) {
            // Empty forms mark an expectation for a single text; the entry must then have no forms
            // either. A plural expectation compares the whole map, so an extra form is a
            // difference too.
            const bool same = expected->forms.isEmpty()
                                  ? entry.text == expected->text && entry.forms.isEmpty()
                                  : entry.forms == expected->forms;
            if (!same) {
                fault(key, QStringLiteral("differs from the expected text"));
            }
        }
        // These keys leave here, as the checks below would report the very English text they must
        // keep.
        if (m_expectations.equalToEnglish.contains(key)) {
            if (entry != english) {
                fault(key, QStringLiteral("must keep the English text"));
            }
            return;
        }
        if (m_locale == u"en") {
            return;
        }
        const QList<std::pair<QString, QString>> englishTexts = textsOf(english);
        for (const auto& [form, text] : textsOf(entry)) {
            // The text is compared with every English form, so a translated "other" that copies
            // the English "one" is found too. The script test comes second to avoid two faults for
            // a text left in English; latinTexts exempts a key from that test only.
            const bool isEnglish = std::any_of(englishTexts.cbegin(), englishTexts.cend(),
                                               [&text](const auto& other) { return other.second == text; });
            if (isEnglish) {
                fault(key, named(form, QStringLiteral("is the English text")));
            } else if (!m_expectations.latinTexts.contains(key) && !hasScriptOf(m_locale, text)) {
                fault(key, named(form, QStringLiteral("holds no letter of the %1 script").arg(m_locale)));
            }
            if (const QChar foreign = foreignLetter(m_locale, text); !foreign.isNull()) {
                fault(key, named(form, QStringLiteral("holds \"%1\", of another script").arg(foreign)));
            }
            if (m_crossScript) {
                const QString converted = transliterated(*m_crossScript, m_locale, text);
                if (converted != text) {
                    fault(key, named(form, QStringLiteral("holds characters of the other Chinese script: %1")
                                               .arg(converted)));
                }
            }
        }
    }

    void checkSharedTexts() {
        for (const QStringList& group : m_expectations.sharedTexts) {
            // A missing key was reported by checkKeySet(), so it is passed over here, and without
            // the group's first key nothing is compared. Groups must not be empty, as first()
            // needs an element.
            const CatalogueEntry* first = m_catalogue.find(group.first());
            for (const QString& key : group) {
                const CatalogueEntry* entry = m_catalogue.find(key);
                if (first && entry && entry->text != first->text) {
                    fault(key, QStringLiteral("must read as %1 does").arg(group.first()));
                }
            }
        }
    }

    const MessageCatalogue& m_catalogue;
    const MessageCatalogue& m_english;
    const CatalogueExpectations& m_expectations;
    // Members are initialized in the order of declaration: m_locale must stay above the three
    // below that are computed from it.
    const QString m_locale;
    const QStringList m_categories = pluralCategories(m_locale);
    const bool m_oneIsExactlyOne = oneMeansExactlyOne(m_locale);
    const std::unique_ptr<icu::Transliterator> m_crossScript;
    QList<CatalogueFault> m_faults;
};

} // namespace

// Stops at the first fault and knows no exempt keys: a text in Latin letters alone fails for "ru".
// For Chinese the transliterator is created anew on each call that gets that far.
QString scriptFaultOf(const QString& localeName, const QString& text) {
    if (!hasScriptOf(localeName, text)) {
        return QStringLiteral("holds no letter of the %1 script").arg(localeName);
    }
    if (const QChar foreign = foreignLetter(localeName, text); !foreign.isNull()) {
        return QStringLiteral("holds \"%1\", of another script").arg(foreign);
    }
    if (const std::unique_ptr<icu::Transliterator> cross = crossScript(localeName)) {
        if (const QString converted = transliterated(*cross, localeName, text); converted != text) {
            return QStringLiteral("holds characters of the other Chinese script: %1").arg(converted);
        }
    }
    return {};
}

QList<CatalogueFault> checkCatalogue(const MessageCatalogue& catalogue, const MessageCatalogue& english,
                                     const CatalogueExpectations& expectations) {
    return Checker(catalogue, english, expectations).run();
}

} // namespace nelmo
