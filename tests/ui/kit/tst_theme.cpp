/*
 * Checks the kit's colours, size scaling, text styles and bundled fonts against fixed numbers.
 * Many tests are tables: a _data slot fills typed columns and its partner compares one row at a
 * time. Each test builds its own schemes, themes and measures, so nothing of these is shared. The
 * font registry is the exception, being one per process: a family registered by one test is still
 * there for the next, which makes the order of the two font tests matter.
 */
#include "ui/kit/color/chrome_scheme.h"
#include "ui/kit/color/color_ext.h"
#include "ui/kit/color/vibrant_scheme.h"
#include "ui/kit/kit_fonts.h"
#include "ui/kit/measure.h"
#include "ui/kit/text_scale.h"
#include "ui/kit/theme.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QSignalSpy>
#include <QTest>

using namespace nelmo;

class TestTheme : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void refinedRoles_data() {
        QTest::addColumn<QRgb>("seed");
        // Roles are streamed as QByteArray because a bare literal would arrive as a QString and
        // not match the column; indexOfProperty also takes it directly as const char*.
        QTest::addColumn<QByteArray>("role");
        QTest::addColumn<QRgb>("argb");
        // Containers: each channel 78 % of the way to white, on-containers 55 % of the way to black.
        QTest::newRow("primary is the seed") << 0xFFFF7E5Fu << QByteArray("primary") << 0xFFFF7E5Fu;
        QTest::newRow("tertiary is the seed") << 0xFF0EA5E9u << QByteArray("tertiary") << 0xFF0EA5E9u;
        QTest::newRow("on secondary") << 0xFF0EA5E9u << QByteArray("onSecondary") << 0xFFFFFFFFu;
        // Channels round to the nearest value: green 126 + 0.78 * 129 = 226.62 becomes 227 (E3),
        // blue 95 + 0.78 * 160 = 219.8 becomes 220 (DC).
        QTest::newRow("container") << 0xFFFF7E5Fu << QByteArray("primaryContainer") << 0xFFFFE3DCu;
        QTest::newRow("secondary container")
            << 0xFF5E5CE6u << QByteArray("secondaryContainer") << 0xFFDCDBFAu;
        // The channels 255, 126 and 95 keep 45 % of their value: 114.75, 56.7 and 42.75, rounded
        // to 73, 39 and 2B in hex.
        QTest::newRow("on container") << 0xFFFF7E5Fu << QByteArray("onPrimaryContainer") << 0xFF73392Bu;
        QTest::newRow("surface") << 0xFF5E5CE6u << QByteArray("surface") << 0xFFFBFBFDu;
        QTest::newRow("surface container low")
            << 0xFF5E5CE6u << QByteArray("surfaceContainerLow") << 0xFFFFF4F1u;
        QTest::newRow("surface container high is white")
            << 0xFF5E5CE6u << QByteArray("surfaceContainerHigh") << 0xFFFFFFFFu;
        QTest::newRow("on surface variant") << 0xFFFF7E5Fu << QByteArray("onSurfaceVariant") << 0xFF6E6E73u;
        QTest::newRow("outline variant") << 0xFFFF7E5Fu << QByteArray("outlineVariant") << 0xFFEDEDF0u;
        // The u suffix matters here: 0x330F172A fits an int, which would not match the QRgb
        // column.
        QTest::newRow("shadow keeps its alpha") << 0xFFFF7E5Fu << QByteArray("shadow") << 0x330F172Au;
    }
    void refinedRoles() {
        QFETCH(QRgb, seed);
        QFETCH(QByteArray, role);
        QFETCH(QRgb, argb);
        const ColorScheme scheme = color::refineColorScheme(QColor::fromRgba(seed));
        // Looking the role up by name lets one body serve every row. A name that is no property
        // would read as an invalid QVariant and then as opaque black, which no row expects.
        const QMetaProperty property =
            ColorScheme::staticMetaObject.property(ColorScheme::staticMetaObject.indexOfProperty(role));
        // rgba() brings the alpha into the comparison; rgb() would report FF even for the
        // translucent shadow.
        QCOMPARE(property.readOnGadget(&scheme).value<QColor>().rgba(), argb);
    }

    void baseRolesComeFromTheVibrantScheme_data() {
        QTest::addColumn<QByteArray>("role");
        QTest::newRow("error") << QByteArray("error");
        QTest::newRow("inverse primary") << QByteArray("inversePrimary");
        QTest::newRow("primary fixed") << QByteArray("primaryFixed");
        QTest::newRow("inverse surface") << QByteArray("inverseSurface");
    }
    void baseRolesComeFromTheVibrantScheme() {
        QFETCH(QByteArray, role);
        const QMetaProperty property =
            ColorScheme::staticMetaObject.property(ColorScheme::staticMetaObject.indexOfProperty(role));
        // Both schemes grow from the same seed, so a difference can come only from the refinement,
        // which has to pass these roles through untouched.
        const ColorScheme refined = color::refineColorScheme(QColor::fromRgba(0xFF8B5CF6));
        const ColorScheme base = color::vibrantLightScheme(0xFF8B5CF6);
        QCOMPARE(property.readOnGadget(&refined), property.readOnGadget(&base));
    }

    void derivedColors_data() {
        QTest::addColumn<QColor>("derived");
        QTest::addColumn<QRgb>("argb");
        const QColor black(0, 0, 0);
        // Alpha 15 is about 6 % of 255, not 10 %, while the next row's 38 is 15 % (38.25).
        QTest::newRow("opacity10 is alpha 15") << color::withAlpha(black, color::kOpacity10) << 0x0F000000u;
        QTest::newRow("opacity15 is alpha 38") << color::withAlpha(black, color::kOpacity15) << 0x26000000u;
        QTest::newRow("opacity80 keeps the channels")
            << color::withAlpha(QColor::fromRgba(0xFF3B82F6), color::kOpacity80) << 0xCC3B82F6u;
        QTest::newRow("blend darken of white") << color::blendDarken(QColor(Qt::white), 0.3) << 0xFFB3B3B3u;
        // The numbers fit HSL lightness lowered by 0.1: grey 128 loses 25.5 and rounds to 103
        // (67). Scaling the channels by 0.8 would give 102 (66) instead.
        QTest::newRow("darken grey") << color::darken(QColor::fromRgba(0xFF808080)) << 0xFF676767u;
        QTest::newRow("darken red keeps the hue")
            << color::darken(QColor::fromRgba(0xFFFF0000)) << 0xFFCC0000u;
        // Lightness stops at 0, and the alpha of 80 is carried over.
        QTest::newRow("darken black stays black")
            << color::darken(QColor::fromRgba(0x80000000)) << 0x80000000u;
    }
    void derivedColors() {
        QFETCH(QColor, derived);
        QFETCH(QRgb, argb);
        QCOMPARE(derived.rgba(), argb);
    }

    void logLevelColors_data() {
        QTest::addColumn<QString>("level");
        // The column is a QVariant so that a level without a colour of its own can be an empty
        // one; an unknown level answers the same way. The four colours are also expected of
        // levelColor in tst_followed_rows.cpp.
        QTest::addColumn<QVariant>("color");
        QTest::newRow("debug") << "debug" << QVariant(QColor::fromRgba(0xFFBDBDBD));
        QTest::newRow("info keeps the text colour") << "info" << QVariant();
        QTest::newRow("warning is the darker orange accent")
            << "warning" << QVariant(QColor::fromRgba(0xFFFF950D));
        QTest::newRow("error") << "error" << QVariant(QColor::fromRgba(0xFFFF5252));
        QTest::newRow("silent") << "silent" << QVariant(QColor::fromRgba(0xFF616161));
        QTest::newRow("unknown") << "verbose" << QVariant();
    }
    void logLevelColors() {
        QFETCH(QString, level);
        QFETCH(QVariant, color);
        QCOMPARE(Theme(nullptr).logLevelColor(level), color);
    }

    void scaledSizes_data() {
        QTest::addColumn<double>("textScale");
        QTest::addColumn<double>("size80");
        QTest::addColumn<double>("spacing16");
        // Two rows are two ap(80) and one gap that scales like mAp(14): 160 + 14 = 174 at scale 1,
        // 144 + 12.6 = 156.6 at 0.8.
        QTest::addColumn<double>("twoRows");
        QTest::newRow("at 1") << 1.0 << 80.0 << 16.0 << 174.0;
        // ap follows half of the change in text scale: 1.4 gives a factor of 1.2 (80 to 96), 0.8
        // gives 0.9 (80 to 72). mAp takes the same factor but stops at 1.
        QTest::newRow("large text: spacing never grows") << 1.4 << 96.0 << 16.0 << 206.0;
        QTest::newRow("small text: both shrink") << 0.8 << 72.0 << 14.4 << 156.6;
    }
    void scaledSizes() {
        QFETCH(double, textScale);
        QFETCH(double, size80);
        QFETCH(double, spacing16);
        QFETCH(double, twoRows);
        const Measure measure(textScale);
        QCOMPARE(measure.ap(80), size80);
        QCOMPARE(measure.mAp(16), spacing16);
        QCOMPARE(measure.widgetHeight(2), twoRows);
        // No rows must not count a gap of minus one, which would give -14.
        QCOMPARE(measure.widgetHeight(0), 0.0);
    }

    void textScaleIsClampedAndRenewsTheMeasure() {
        Theme theme(nullptr);
        QSignalSpy changes(&theme, &Theme::textScaleChanged);
        // Kept for comparing addresses only and not dereferenced, since the theme may have dropped
        // this measure by then.
        Measure* before = theme.measure();
        theme.setTextScale(2.0);
        QCOMPARE(theme.textScale(), 1.4);
        QCOMPARE(changes.count(), 1);
        QVERIFY(theme.measure() != before);
        QCOMPARE(theme.measure()->textScale(), 1.4);
        // 14 * 1.4 = 19.6, rounded to whole pixels.
        QCOMPARE(theme.textTheme().bodyMedium.font().pixelSize(), 20);
        // 1.5 is clamped to the 1.4 already set. The comparison with the old scale has to follow
        // the clamping, or this call would signal a change that isn't one.
        theme.setTextScale(1.5);
        QCOMPARE(changes.count(), 1);
    }

    void lineHeightsAreLaidOutOnce() {
        const Measure measure(1.0);
        QCOMPARE(measure.bodyMediumHeight(), 20.0);
        QCOMPARE(measure.bodyMediumHeight(), 20.0);
        // Asking twice costs one layout, as the height is cached behind a const method. A new
        // scale brings a new Measure, so cached heights need no clearing.
        QCOMPARE(measure.layoutCount(), 1);
        QCOMPARE(measure.titleSmallHeight(), 20.0);
        QCOMPARE(measure.layoutCount(), 2);
    }

    void derivedTextStyles() {
        const TextTheme theme = TextTheme::forScale(1.0);
        TextStyle colourless = theme.bodyMedium;
        colourless.color = QColor();
        // An invalid colour means the style has none of its own; fading must leave it so instead
        // of producing a colour with an alpha.
        QCOMPARE(colourless.toLight(), colourless);
        // 204 is 80 % of 255 and the 153 below is 60 %.
        QCOMPARE(theme.bodyMedium.toLight().color.alpha(), 204);
        QCOMPARE(theme.bodyMedium.toLighter().color.alpha(), 153);
        QCOMPARE(theme.bodyMedium.adjustSize(2).font().pixelSize(), 16);
        QCOMPARE(theme.titleSmall.toBold().font().weight(), QFont::Bold);
        QCOMPARE(theme.titleLarge.font().weight(), QFont::Bold);
        QCOMPARE(theme.bodySmall.color.rgba(), 0xFF6E6E73u);
    }

    // A heading or a label too long for its width ends in an ellipsis on its line; running text wraps,
    // and a style made from another keeps its rule.
    void longTextsFollowTheirStyle_data() {
        const TextTheme theme = TextTheme::forScale(1.0);
        QTest::addColumn<TextStyle>("style");
        QTest::addColumn<bool>("wraps");
        QTest::newRow("headline") << theme.headlineSmall << false;
        QTest::newRow("title") << theme.titleLarge << false;
        QTest::newRow("bold title") << theme.titleMedium.toBold() << false;
        QTest::newRow("label") << theme.labelLarge << false;
        QTest::newRow("body") << theme.bodyMedium << true;
        QTest::newRow("small body at another size") << theme.bodySmall.withSize(10) << true;
    }
    void longTextsFollowTheirStyle() {
        QFETCH(TextStyle, style);
        QFETCH(bool, wraps);
        QCOMPARE(style.wrapMode(),
                 wraps ? int(QTextOption::WrapAtWordBoundaryOrAnywhere) : int(QTextOption::NoWrap));
        QCOMPARE(style.elide(), wraps ? int(Qt::ElideNone) : int(Qt::ElideRight));
    }

    // The start reads the icon font only: the monospace and emoji fonts are registered when first asked
    // for (before any other test here asks).
    void theStartRegistersOnlyTheIconFont() {
        KitFonts::registerIconFont();
        const QStringList families = QFontDatabase::families();
        QVERIFY(families.contains(KitFonts::iconFamily()));
        QVERIFY(!families.contains(QStringLiteral("JetBrainsMono")));
        QVERIFY(!families.contains(QStringLiteral("Twemoji")));
    }

    // Calling monoFamily and emojiFamily for these rows is what registers the two fonts; the test
    // body registers only the icon font.
    void bundledFontsAnswerToTheirFamilies_data() {
        QTest::addColumn<QString>("family");
        QTest::addColumn<QString>("resolved");
        QTest::newRow("monospace") << KitFonts::monoFamily() << "JetBrainsMono";
        QTest::newRow("emoji") << KitFonts::emojiFamily() << "Twemoji";
        QTest::newRow("icons") << KitFonts::iconFamily() << "Material Icons";
    }
    void bundledFontsAnswerToTheirFamilies() {
        QFETCH(QString, family);
        QFETCH(QString, resolved);
        KitFonts::registerIconFont();
        // QFontInfo names the font really picked, so a family that is not registered shows up as
        // its fallback. QFont::family() would just echo the request.
        QCOMPARE(QFontInfo(QFont(family)).family(), resolved);
    }
};

// Fonts and text layout need a GUI application object, hence not the guiless main.
QTEST_MAIN(TestTheme)
#include "tst_theme.moc"
