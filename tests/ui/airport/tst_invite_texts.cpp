// The texts of the invite page: an invitee's masked address and avatar letter, rewards, dates, and the
// share link made from a code.

#include "l10n/app_localizations.h"
#include "ui/airport/invite/invite_texts.h"
#include "ui/airport/orders/order_texts.h"

#include <QTest>

using namespace nelmo;

// Each row gives an input and the exact text expected, so a change in wording, padding or masking
// shows up as a failed row. The functions are called directly, with no panel or session behind
// them.
class TestInviteTexts : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { AppLocalizations::load(LocaleId::of(QStringLiteral("en"))); }

    void maskedAddress_data() {
        QTest::addColumn<QString>("email");
        QTest::addColumn<QString>("shown");
        // The fallback is not fixed in the function: the test passes the dash in with the address.
        QTest::newRow("none: the fallback") << ""
                                            << "—";
        // Without an @ there is no part to mask, so the text is returned as it is; the same goes
        // for an address with nothing before the @.
        QTest::newRow("no @") << "someone"
                              << "someone";
        QTest::newRow("@ first") << "@example.com"
                                 << "@example.com";
        QTest::newRow("one character: unmasked") << "a@example.com"
                                                 << "a@example.com";
        // Only the first letter stays: showing the last one as well would give away the whole
        // name.
        QTest::newRow("two") << "ab@example.com"
                             << "a***@example.com";
        // From three letters on, the last one is kept too. The mask is three asterisks in each
        // masked row, here for one hidden letter, so it does not tell the length.
        QTest::newRow("three") << "abc@example.com"
                               << "a***c@example.com";
        QTest::newRow("four") << "abcd@example.com"
                              << "a***d@example.com";
        // From five letters on, two are kept in front: "abcde" becomes "ab", the mask and "e",
        // which hides "c" and "d".
        QTest::newRow("five") << "abcde@example.com"
                              << "ab***e@example.com";
        QTest::newRow("six") << "abcdef@example.com"
                             << "ab***f@example.com";
        // "abc" is masked as a name of three letters, and everything from the first @ on, "@d@e",
        // is kept untouched.
        QTest::newRow("the first @ splits") << "abc@d@e"
                                            << "a***c@d@e";
    }
    void maskedAddress() {
        QFETCH(QString, email);
        QFETCH(QString, shown);
        QCOMPARE(maskedEmail(email, QStringLiteral("—")), shown);
    }

    void avatarLetter_data() {
        QTest::addColumn<QString>("email");
        QTest::addColumn<QString>("letter");
        QTest::newRow("none") << ""
                              << "?";
        QTest::newRow("upper case") << "bob@example.com"
                                    << "B";
        // The letter is an "e" followed by a combining accent. Both belong to one visible
        // character, so taking just the first code unit would lose the accent.
        QTest::newRow("a letter with its accent")
            << QStringLiteral("e\u0301va@example.com") << QStringLiteral("E\u0301");
        // Outside the basic plane a character takes two UTF-16 units; half of the pair alone would
        // not be a valid character.
        QTest::newRow("an emoji of two code units")
            << QStringLiteral("😀x@example.com") << QStringLiteral("😀");
    }
    void avatarLetter() {
        QFETCH(QString, email);
        QFETCH(QString, letter);
        QCOMPARE(avatarSeed(email), letter);
    }

    void reward_data() {
        QTest::addColumn<qint64>("cents");
        QTest::addColumn<QString>("shown");
        QTest::newRow("0") << qint64(0) << "$0.00";
        // A negative amount is held at zero, and zero has no plus sign; only a real reward gets
        // one.
        QTest::newRow("negative") << qint64(-5) << "$0.00";
        QTest::newRow("350") << qint64(350) << "+$3.50";
    }
    void reward() {
        QFETCH(qint64, cents);
        QFETCH(QString, shown);
        QCOMPARE(inviteRewardText(cents), shown);
    }

    void dollars_data() {
        QTest::addColumn<qint64>("cents");
        QTest::addColumn<QString>("shown");
        // 100000 cents are 1000 dollars, written without a thousands separator and without a
        // currency sign.
        QTest::newRow("no grouping") << qint64(100000) << "1000.00";
        QTest::newRow("1250") << qint64(1250) << "12.50";
        // The cents are padded to two digits: 5 becomes "0.05", not "0.5".
        QTest::newRow("5") << qint64(5) << "0.05";
        QTest::newRow("0") << qint64(0) << "0.00";
    }
    void dollars() {
        QFETCH(qint64, cents);
        QFETCH(QString, shown);
        QCOMPARE(dollarsFromCents(cents), shown);
    }

    void date_data() {
        QTest::addColumn<qint64>("seconds");
        QTest::addColumn<QString>("shown");
        // Zero seconds stand for no date, so the dash is shown and not the first day of 1970.
        QTest::newRow("none") << qint64(0) << "—";
        QTest::newRow("2024-03-09 18:05 UTC") << qint64(1710007500) << "2024-03-09 18:05";
    }
    void date() {
        QFETCH(qint64, seconds);
        QFETCH(QString, shown);
        // The zone is passed in, so the expected time does not depend on the machine running the
        // test.
        QCOMPARE(inviteTimeText(seconds, "UTC"), shown);
    }

    void shareLink_data() {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("base");
        QTest::addColumn<QString>("link");
        // Either part missing gives an empty link, never a bare address or a bare code.
        QTest::newRow("no address configured") << "NELMODEMO"
                                               << ""
                                               << "";
        QTest::newRow("no code") << ""
                                 << "https://example.com/#/register?code="
                                 << "";
        QTest::newRow("both") << "NELMODEMO"
                              << "https://example.com/#/register?code="
                              << "https://example.com/#/register?code=NELMODEMO";
        // The code is percent-encoded while the base is kept as it is. An unencoded "&" would end
        // the query value after "a".
        QTest::newRow("a code that would break the address") << "a&b c"
                                                             << "https://example.com/r?code="
                                                             << "https://example.com/r?code=a%26b%20c";
    }
    void shareLink() {
        QFETCH(QString, code);
        QFETCH(QString, base);
        QFETCH(QString, link);
        QCOMPARE(inviteShareLink(code, base), link);
    }
};

// No GUI application is created, so the functions tested here have to stay free of fonts, windows
// and the like.
QTEST_GUILESS_MAIN(TestInviteTexts)
#include "tst_invite_texts.moc"
