/*
 * Checks how the home page turns raw values into what it shows: the protection status, a node's
 * flag and label, the width of a segment track and the corner radii of a tile. Each test comes
 * with a data function of the same name plus "_data"; QTest runs the test once for each row, and
 * the fetched names must match the columns. The rows share no state. English is loaded before
 * them, because node labels are compared with literal texts such as "Japan, Osaka".
 */
#include "l10n/app_localizations.h"
#include "l10n/locale_id.h"
#include "ui/airport/home/home_figures.h"
#include "ui/airport/home/segment_track.h"
#include "ui/airport/tiles/tile_shape.h"

#include <QTest>

using namespace nelmo;

// QTest hands the columns over through the meta-type system, so the enum has to be known there to
// serve as a column.
Q_DECLARE_METATYPE(HomeStatus)

class TestHomeFigures : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { AppLocalizations::load(LocaleId::of(QStringLiteral("en"))); }

    void displayState_data() {
        QTest::addColumn<bool>("started");
        QTest::addColumn<CoreStatus>("core");
        QTest::addColumn<bool>("protecting");
        QTest::addColumn<HomeStatus>("expected");
        // A connecting core is shown as such only before the start; the last row has the same core
        // state after the start and expects unprotected.
        QTest::newRow("stopped, core connecting")
            << false << CoreStatus::connecting << false << HomeStatus::connecting;
        QTest::newRow("started, protecting")
            << true << CoreStatus::connected << true << HomeStatus::protected_;
        // Running is not enough: with a connected core, the protecting flag alone separates this
        // row from the one above.
        QTest::newRow("started, direct") << true << CoreStatus::connected << false << HomeStatus::unprotected;
        QTest::newRow("stopped") << false << CoreStatus::connected << false << HomeStatus::unprotected;
        QTest::newRow("started while the core reconnects")
            << true << CoreStatus::connecting << false << HomeStatus::unprotected;
    }
    void displayState() {
        QFETCH(bool, started);
        QFETCH(CoreStatus, core);
        QFETCH(bool, protecting);
        QFETCH(HomeStatus, expected);
        QCOMPARE(homeStatusOf(started, core, protecting), expected);
    }

    void nodeText_data() {
        QTest::addColumn<QString>("proxy");
        QTest::addColumn<QString>("flag");
        QTest::addColumn<QString>("text");
        // A flag is two regional indicator symbols, one per letter of the country code: here H and
        // K, below J and P.
        const QString hk = QStringLiteral("\U0001F1ED\U0001F1F0");
        const QString jp = QStringLiteral("\U0001F1EF\U0001F1F5");
        // The code gives the flag and the country, the trailing number is dropped, and the city
        // equals the country's name, so it is not written twice.
        QTest::newRow("bracketed code, city is the country") << "[hk] Hong Kong 01" << hk << "Hong Kong";
        // Full-width brackets and capital letters are read like "[hk]"; country and city differ
        // here, so both are shown.
        QTest::newRow("full-width brackets") << QStringLiteral("（JP）Osaka 3") << jp << "Japan, Osaka";
        QTest::newRow("flag emoji and city") << jp + " Tokyo 02" << jp << "Japan, Tokyo";
        // Flag and country both come from the code, while the city is still taken from the rest of
        // the name and the losing emoji is left out of the text.
        QTest::newRow("bracketed code wins over the emoji")
            << "[hk] " + jp + " Tokyo 02" << hk << "Hong Kong, Tokyo";
        QTest::newRow("plain name shown once") << "Premium"
                                               << ""
                                               << "Premium";
        // The number goes, but a name without code or emoji gets no flag, even when it is a place.
        QTest::newRow("city with number") << "Singapore 05"
                                          << ""
                                          << "Singapore";
        QTest::newRow("nothing selected") << ""
                                          << ""
                                          << "No Node Selected";
        // The flag is still found, but nothing is left for a name, so the text is the same as for
        // an empty selection.
        QTest::newRow("only a code") << "[us]" << QStringLiteral("\U0001F1FA\U0001F1F8")
                                     << "No Node Selected";
    }
    void nodeText() {
        QFETCH(QString, proxy);
        QFETCH(QString, flag);
        QFETCH(QString, text);
        QCOMPARE(nodeLabelOf(proxy), (NodeLabel{.flag = flag, .text = text}));
    }

    void segmentWidth_data() {
        QTest::addColumn<QList<double>>("widths");
        QTest::addColumn<double>("expected");
        // An empty list has its own width of 108, which is not the minimum of 96.
        QTest::newRow("no segments") << QList<double>{} << 108.0;
        QTest::newRow("short labels held at the minimum") << QList<double>{7, 8} << 96.0;
        // The result lies between the bounds of 96 and 200, so neither of them hides the effect of
        // the widest label, 40.
        QTest::newRow("widest label counts") << QList<double>{30, 40} << 120.0;
        QTest::newRow("long labels held at the maximum") << QList<double>{300, 10} << 200.0;
    }
    void segmentWidth() {
        QFETCH(QList<double>, widths);
        QFETCH(double, expected);
        QCOMPARE(segmentTrackWidth(widths), expected);
    }

    // The first tile rounds the top corners and the last one the bottom corners; a tile alone is
    // both, so all four get 18.
    void tileCorners_data() {
        QTest::addColumn<bool>("first");
        QTest::addColumn<bool>("last");
        QTest::addColumn<double>("top");
        QTest::addColumn<double>("bottom");
        QTest::newRow("alone") << true << true << 18.0 << 18.0;
        QTest::newRow("first") << true << false << 18.0 << 0.0;
        QTest::newRow("last") << false << true << 0.0 << 18.0;
        QTest::newRow("middle") << false << false << 0.0 << 0.0;
    }
    void tileCorners() {
        QFETCH(bool, first);
        QFETCH(bool, last);
        QFETCH(double, top);
        QFETCH(double, bottom);
        QCOMPARE(tileCornersFor(first, last),
                 (TileCorners{.topLeft = top, .topRight = top, .bottomRight = bottom, .bottomLeft = bottom}));
    }
};

// Runs without a GUI application, which works as long as the functions get plain values, such as
// label widths already measured.
QTEST_GUILESS_MAIN(TestHomeFigures)
#include "tst_home_figures.moc"
