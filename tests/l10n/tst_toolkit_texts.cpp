/*
 * Checks that the toolkit's own texts, such as the labels for back and close, are found by name
 * and locale, with English for other languages and an empty text for unknown names.
 */
#include "l10n/toolkit_texts.h"

#include <QTest>

using namespace nelmo;

class TestToolkitTexts : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void textOfTheLocale_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("text");
        QTest::newRow("English") << "back"
                                 << "en_US"
                                 << "Back";
        QTest::newRow("Simplified Chinese") << "close"
                                            << "zh_CN" << QString::fromUtf8("关闭");
        QTest::newRow("Traditional Chinese") << "close"
                                             << "zh_TW" << QString::fromUtf8("關閉");
        // The script decides here: zh_Hant_HK names neither of the two countries above, yet reads
        // the traditional text.
        QTest::newRow("Chinese by script") << "close"
                                           << "zh_Hant_HK" << QString::fromUtf8("關閉");
        QTest::newRow("Japanese with a country") << "back"
                                                 << "ja_JP" << QString::fromUtf8("戻る");
        QTest::newRow("Russian") << "scrollBar"
                                 << "ru" << QString::fromUtf8("Полоса прокрутки");
        // German has no texts of its own and reads the English one, so a caller gets a usable
        // label for any locale with a known name.
        QTest::newRow("another language reads English") << "close"
                                                        << "de_DE"
                                                        << "Close";
        // The fallback covers languages, not names: an unknown name gives an empty text even in
        // English.
        QTest::newRow("unknown text") << "forward"
                                      << "en"
                                      << "";
    }
    void textOfTheLocale() {
        QFETCH(QString, name);
        QFETCH(QString, locale);
        QFETCH(QString, text);
        // The locale is passed with each call, so no language has to be loaded first.
        QCOMPARE(ToolkitTexts::textFor(name, locale), text);
    }
};

QTEST_GUILESS_MAIN(TestToolkitTexts)
#include "tst_toolkit_texts.moc"
