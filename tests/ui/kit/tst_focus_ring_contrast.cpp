// The keyboard focus ring stands out by the non-text contrast (3:1) on every surface a control sits on,
// light and dark, and around every filled button, for the fallback seed and for seeds a user may pick.

#include "ui/kit/color/chrome_scheme.h"
#include "ui/kit/color/focus_ring.h"
#include "ui/kit/theme_palette.h"

#include <QTest>

using namespace nelmo;
using namespace nelmo::color;

namespace {

// The fallback, a blue, a pale yellow, a green and a near-black.
const QList<QColor> kSeeds{QColor::fromRgba(kFallbackSeed), QColor(0x21, 0x96, 0xF3),
                           QColor(0xFF, 0xEB, 0x3B), QColor(0x4C, 0xAF, 0x50), QColor(0x1A, 0x1A, 0x2E)};

// Whether the two tones together mark the place against `ground`: either the ring or the band next to it
// stands out from it.
bool marked(const FocusRingColors& colors, const QColor& ground) {
    // One tone is enough. On a ground whose luminance lies between the two, their contrasts with
    // it multiply to the contrast between ring and band, so 3:1 between the tones alone could
    // leave both at about 1.7. That is why the grounds are tested one by one, besides
    // theRingStandsOutFromItsBand.
    return contrastRatio(colors.ring, ground) >= kRingContrast ||
           contrastRatio(colors.gap, ground) >= kRingContrast;
}

// Fills the single `ground` column that both surface tests fetch; the name only labels the row in
// the output.
void addGrounds(const QList<std::pair<const char*, QColor>>& grounds) {
    QTest::addColumn<QColor>("ground");
    for (const auto& [name, color] : grounds) {
        QTest::newRow(name) << color;
    }
}

} // namespace

class TestFocusRingContrast : public QObject {
    Q_OBJECT

    const ThemePalette m_palette;
    // The scheme's surfaces come from the fallback seed alone, even where the ring under test is
    // made from another seed.
    const ColorScheme m_scheme = refineColorScheme(QColor::fromRgba(kFallbackSeed));

private Q_SLOTS:
    void contrastRatioFollowsRelativeLuminance_data() {
        QTest::addColumn<QColor>("first");
        QTest::addColumn<QColor>("second");
        QTest::addColumn<double>("expected");
        // The ratio divides the lighter luminance by the darker, each raised by 0.05: 1.05 / 0.05
        // = 21, the highest there is.
        QTest::newRow("black on white") << QColor(Qt::black) << QColor(Qt::white) << 21.0;
        QTest::newRow("either order") << QColor(Qt::white) << QColor(Qt::black) << 21.0;
        QTest::newRow("the same") << QColor(0x80, 0x40, 0x20) << QColor(0x80, 0x40, 0x20) << 1.0;
        // The brand's luminance is about 0.370, so 1.05 / 0.420 gives 2.5. That is below 3:1, so a
        // ring in this colour would not stand out on white by itself.
        QTest::newRow("the brand on white") << QColor(0xFF, 0x7E, 0x5F) << QColor(Qt::white) << 2.4995;
    }
    void contrastRatioFollowsRelativeLuminance() {
        QFETCH(QColor, first);
        QFETCH(QColor, second);
        QFETCH(double, expected);
        QVERIFY2(std::abs(contrastRatio(first, second) - expected) < 0.001,
                 qPrintable(QString::number(contrastRatio(first, second))));
    }

    void theRingStandsOutFromItsBand() {
        for (const QColor& seed : kSeeds) {
            const FocusRingColors colors = focusRingColors(seed);
            // Keeps the two tones apart from each other, so that the ring's edge shows against its
            // own band whatever lies around it.
            QVERIFY2(contrastRatio(colors.ring, colors.gap) >= kRingContrast, qPrintable(seed.name()));
        }
    }

    void theRingStandsOutOnEverySurface_data() {
        // Light grounds come first, then the scheme's surfaces, then the dark ones. The list is
        // kept by hand, so a new surface that carries controls is tested only once it is added
        // here.
        addGrounds({{"white", m_palette.white},
                    {"page", m_palette.page},
                    {"plans page", m_palette.plansPage},
                    {"home gradient start", m_palette.homeStart},
                    {"home gradient middle", m_palette.homeMiddle},
                    {"home gradient end", m_palette.homeEnd},
                    {"field fill", m_palette.fieldFill},
                    {"featured card", m_palette.featuredFill},
                    {"mint", m_palette.mint},
                    {"pale accent", m_palette.accentPale},
                    {"note", m_palette.noteFill},
                    {"closed banner", m_palette.closedFill},
                    {"scheme surface", m_scheme.surface},
                    {"scheme surface dim", m_scheme.surfaceDim},
                    {"scheme container low", m_scheme.surfaceContainerLow},
                    {"scheme container", m_scheme.surfaceContainer},
                    {"scheme container highest", m_scheme.surfaceContainerHighest},
                    {"dark: hero gradient start", m_palette.heroStart},
                    {"dark: hero gradient middle", m_palette.heroMiddle},
                    {"dark: hero gradient end", m_palette.heroEnd},
                    {"dark: title", m_palette.title},
                    {"dark: ink", m_palette.ink}});
    }
    void theRingStandsOutOnEverySurface() {
        QFETCH(QColor, ground);
        // Each ground meets all five seeds. The first seed that fails ends the row, and the
        // message gives its colour.
        for (const QColor& seed : kSeeds) {
            QVERIFY2(marked(focusRingColors(seed), ground), qPrintable(seed.name()));
        }
    }

    void theRingStandsOutAroundFilledButtons_data() {
        // These fills are strong colours between the light and the dark surfaces, where neither
        // tone is sure to stand out, so they are checked as grounds of their own.
        addGrounds({{"brand", m_palette.brand},
                    {"call to action gradient end", m_palette.ctaEnd},
                    {"connected", m_palette.protectedGreen},
                    {"connecting", m_palette.connecting},
                    {"disconnected", m_palette.unprotected},
                    {"urgent chip", m_palette.urgentChip},
                    {"calm chip", m_palette.calmChip}});
    }
    void theRingStandsOutAroundFilledButtons() {
        QFETCH(QColor, ground);
        for (const QColor& seed : kSeeds) {
            QVERIFY2(marked(focusRingColors(seed), ground), qPrintable(seed.name()));
        }
    }

    // A button filled with the scheme's primary colour, which is the seed.
    void theRingStandsOutAroundAButtonOfItsOwnHue() {
        // Here the ground changes with the seed, so ring and fill are made from the same one in
        // the loop instead of coming from a table of fixed colours.
        for (const QColor& seed : kSeeds) {
            QVERIFY2(marked(focusRingColors(seed), refineColorScheme(seed).primary), qPrintable(seed.name()));
        }
    }
};

// The checks are plain colour arithmetic, so they run without an application object.
QTEST_APPLESS_MAIN(TestFocusRingContrast)
#include "tst_focus_ring_contrast.moc"
