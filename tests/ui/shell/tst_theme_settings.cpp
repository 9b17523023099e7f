/*
 * Two data-driven checks on functions that settle a theme value from a stored setting and a
 * fallback. Qt Test runs each check once per row made by the slot of the same name ending in
 * _data. Columns are fetched by name, so their names and types must agree in both slots.
 */
#include "ui/shell/theme_settings.h"

#include <QTest>

using namespace nelmo;

class TestThemeSettings : public QObject {
    Q_OBJECT

    static constexpr QRgb accent = 0xFFFF7E5F;

private Q_SLOTS:
    void theSeedIsTheChosenColourOrTheAccent_data() {
        QTest::addColumn<std::optional<quint32>>("primary");
        QTest::addColumn<QRgb>("seed");
        QTest::newRow("no choice") << std::optional<quint32>() << accent;
        // A stored 0xFF11B981 counts as no choice, so the accent is expected.
        QTest::newRow("the old default") << std::optional<quint32>(0xFF11B981) << accent;
        QTest::newRow("a choice") << std::optional<quint32>(0xFF2563EB) << QRgb(0xFF2563EB);
    }
    void theSeedIsTheChosenColourOrTheAccent() {
        QFETCH(std::optional<quint32>, primary);
        QFETCH(QRgb, seed);
        QCOMPARE(brandSeed(primary, accent), seed);
    }

    void textScaleFollowsTheSettingOrTheDesktop_data() {
        QTest::addColumn<bool>("enable");
        QTest::addColumn<double>("scale");
        QTest::addColumn<double>("desktop");
        QTest::addColumn<double>("applied");
        // The scale of 0.5 is ignored here and the desktop's 1.6 comes down to 1.4.
        QTest::newRow("off: the desktop's, bounded") << false << 0.5 << 1.6 << 1.4;
        QTest::newRow("on: the setting's, bounded") << true << 0.5 << 1.6 << 0.8;
        QTest::newRow("on within the bounds") << true << 1.2 << 1.0 << 1.2;
        QTest::newRow("off within the bounds") << false << 1.3 << 1.0 << 1.0;
    }
    void textScaleFollowsTheSettingOrTheDesktop() {
        QFETCH(bool, enable);
        QFETCH(double, scale);
        QFETCH(double, desktop);
        QFETCH(double, applied);
        QCOMPARE(appliedTextScale(TextScale{.enable = enable, .scale = scale}, desktop), applied);
    }
};

QTEST_APPLESS_MAIN(TestThemeSettings)
#include "tst_theme_settings.moc"
