/*
 * Checks how a profile is put into a list, how it is found again by id, and how its label and
 * update key are derived. The helpers build profiles that carry just an id and a label, and reduce
 * a list to its labels for comparison. The table cases put id 9 into a list whose ids count up
 * from 1, so they add; the test after them puts ids already listed, so it replaces.
 */
#include "profile/profiles_ext.h"

#include <QTest>

using namespace nelmo;

namespace {

Profile labelled(qint64 id, const QString& label) {
    Profile profile;
    profile.id = id;
    profile.label = label;
    return profile;
}

QStringList labels(const QList<Profile>& profiles) {
    QStringList result;
    for (const Profile& profile : profiles) {
        result.append(profile.label);
    }
    return result;
}

} // namespace

class TestProfilesExt : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void keysAndLabels() {
        QCOMPARE(ProfileExt::updatingKey(labelled(7, {})), QStringLiteral("profile_7"));
        QCOMPARE(ProfileExt::realLabel(labelled(7, QStringLiteral("   "))), QStringLiteral("7"));
        QCOMPARE(ProfileExt::realLabel(labelled(7, QStringLiteral(" Home "))), QStringLiteral("Home"));
    }

    void distinctLabel_data() {
        QTest::addColumn<QStringList>("present");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("stored");
        const QStringList homes{QStringLiteral("Home"), QStringLiteral("Home(1)")};
        QTest::newRow("free label stays") << homes << QStringLiteral("Work") << QStringLiteral("Work");
        // Both "Home" and "Home(1)" are taken, so counting goes on to 2.
        QTest::newRow("taken label numbered on")
            << homes << QStringLiteral("Home") << QStringLiteral("Home(2)");
        // The number at the end is counted on, not nested: "Home(1)" becomes "Home(2)", not
        // "Home(1)(1)".
        QTest::newRow("taken numbered label")
            << homes << QStringLiteral("Home(1)") << QStringLiteral("Home(2)");
        QTest::newRow("compared trimmed, kept untrimmed")
            << homes << QStringLiteral(" Work ") << QStringLiteral(" Work ");
        QTest::newRow("blank label stays blank") << homes << QStringLiteral("  ") << QStringLiteral("  ");
        // An empty label shows as the id, here "9". Another profile already carries that text, so
        // the fallback itself is numbered and stored.
        QTest::newRow("blank label whose id is taken")
            << QStringList{QStringLiteral("9")} << QString() << QStringLiteral("9(1)");
    }
    void distinctLabel() {
        QFETCH(QStringList, present);
        QFETCH(QString, label);
        QFETCH(QString, stored);
        QList<Profile> profiles;
        for (int i = 0; i < present.size(); ++i) {
            // Ids start at 1 and stay below 9, so the put profile replaces none of these.
            profiles.append(labelled(i + 1, present[i]));
        }
        const auto result = ProfilesExt::copyAndAddProfile(profiles, labelled(9, label));
        QCOMPARE(result.profile.label, stored);
        QCOMPARE(labels(result.profiles), present + QStringList{stored});
    }

    void puttingAgainKeepsItsLabelAndPlace() {
        const QList<Profile> profiles{labelled(1, QStringLiteral("Home")),
                                      labelled(2, QStringLiteral("Home(1)"))};
        const auto first = ProfilesExt::copyAndAddProfile(profiles, labelled(3, QStringLiteral("Home")));
        QCOMPARE(first.profile.label, QStringLiteral("Home(2)"));
        // The id is listed now, so its own "Home(2)" must not count as taken; otherwise the label
        // would move on with each put.
        const auto again = ProfilesExt::copyAndAddProfile(first.profiles, first.profile);
        QCOMPARE(again.profile.label, QStringLiteral("Home(2)"));
        QCOMPARE(again.profiles, first.profiles);
        // Renaming to its own label changes nothing; the given list is left alone.
        const auto renamed = ProfilesExt::copyAndAddProfile(profiles, labelled(2, QStringLiteral("Home(1)")));
        QCOMPARE(renamed.profiles, profiles);
        QCOMPARE(labels(profiles), (QStringList{QStringLiteral("Home"), QStringLiteral("Home(1)")}));
    }

    void getProfile() {
        const QList<Profile> profiles{labelled(1, QStringLiteral("a")), labelled(2, QStringLiteral("b"))};
        QVERIFY(ProfilesExt::getProfile(profiles, 2) == profiles[1]);
        QVERIFY(!ProfilesExt::getProfile(profiles, 3));
        QVERIFY(!ProfilesExt::getProfile(profiles, std::nullopt));
    }
};

QTEST_GUILESS_MAIN(TestProfilesExt)
#include "tst_profiles_ext.moc"
