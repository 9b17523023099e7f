// Han characters whose forms differ by region (直, 骨, 次) are drawn, in each of the four languages that
// write them, in that language's own forms whatever the desktop's locale: after a switch of language the
// application font draws them as the region's font does and not as another region's font does.

#include "l10n/app_localizations.h"
#include "ui/kit/language_fonts.h"

#include <QFontDatabase>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QTest>

using namespace nelmo;

namespace {

const QStringList cjkRegionFamilies{QStringLiteral("Noto Sans CJK JP"), QStringLiteral("Noto Sans CJK KR"),
                                    QStringLiteral("Noto Sans CJK SC"), QStringLiteral("Noto Sans CJK TC")};

QImage drawnHan(QFont font) {
    QImage image(160, 56, QImage::Format_RGB32);
    image.fill(Qt::white);
    font.setPixelSize(36);
    QPainter painter(&image);
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(image.rect(), Qt::AlignCenter, QStringLiteral("直骨次"));
    return image;
}

QFont cjkFontOf(const QString& family) {
    QFont font;
    font.setFamilies({family});
    return font;
}

void loadLanguage(const QString& locale) {
    AppLocalizations::load(*LocaleId::fromText(locale));
}

} // namespace

class TestLanguageFonts : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() {
        for (const QString& family : cjkRegionFamilies) {
            if (!QFontDatabase::hasFamily(family)) {
                QSKIP(qPrintable(family + " is not installed (fonts-noto-cjk; see scripts/setup)"));
            }
        }
        loadLanguage(QStringLiteral("en"));
        m_desktopFamilies = QGuiApplication::font().families();
        LanguageFonts::follow();
    }
    void init() { loadLanguage(QStringLiteral("en")); }

    void hanFormsFollowTheLanguage_data() {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("family");
        QTest::newRow("Japanese") << "ja" << cjkRegionFamilies[0];
        QTest::newRow("Korean") << "ko" << cjkRegionFamilies[1];
        QTest::newRow("Simplified Chinese") << "zh_CN" << cjkRegionFamilies[2];
        QTest::newRow("Traditional Chinese") << "zh_TW" << cjkRegionFamilies[3];
    }
    void hanFormsFollowTheLanguage() {
        QFETCH(QString, locale);
        QFETCH(QString, family);
        loadLanguage(locale);
        const QImage shown = drawnHan(QGuiApplication::font());
        const QImage own = drawnHan(cjkFontOf(family));
        QVERIFY2(shown == own, qPrintable(QGuiApplication::font().families().join(", ")));
        int otherForms = 0;
        for (const QString& other : cjkRegionFamilies) {
            if (const QImage theirs = drawnHan(cjkFontOf(other)); theirs != own) {
                ++otherForms;
                QVERIFY2(shown != theirs, qPrintable(other));
            }
        }
        // Every other region writes at least one of the three characters differently.
        QCOMPARE(otherForms, cjkRegionFamilies.size() - 1);
    }

    // A locale's name as the desktop spells it picks the region its catalogue resolves to.
    void regionOfAnyLocaleName_data() {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("family");
        QTest::newRow("Japan") << "ja_JP" << cjkRegionFamilies[0];
        QTest::newRow("Hong Kong") << "zh_HK" << cjkRegionFamilies[3];
        QTest::newRow("Singapore") << "zh_SG" << cjkRegionFamilies[2];
        QTest::newRow("Russian") << "ru_RU" << QString();
    }
    void regionOfAnyLocaleName() {
        QFETCH(QString, locale);
        QFETCH(QString, family);
        const QStringList families = LanguageFonts::familiesFor(locale);
        QVERIFY2(family.isEmpty() ? families.isEmpty() : families.contains(family),
                 qPrintable(families.join(", ")));
    }

    void otherLanguagesKeepTheDesktopFont() {
        loadLanguage(QStringLiteral("ja"));
        loadLanguage(QStringLiteral("ru"));
        QCOMPARE(QGuiApplication::font().families(), m_desktopFamilies);
    }

private:
    QStringList m_desktopFamilies;
};

QTEST_MAIN(TestLanguageFonts)
#include "tst_language_fonts.moc"
