/*
 * Tests the SchoolSettings model, SettingsRepository and the settings providers. defaults() takes
 * its school year from the fake clock, and January and February count as the previous year.
 * fromJson fails with RecordTypeError on a wrongly typed field but fills in absent ones, and
 * toJson writes absent optional values as explicit nulls. The repository checks the year range
 * before writing, writes nothing when its read fails, writes only the changed field and refuses
 * every write while signed out, while loadSchoolSettings falls back to the defaults. The providers
 * follow the signed-in user's settings document.
 */
#include "app/data/models/school_settings.h"
#include "app/core/utils/state_error.h"
#include "app/core/utils/stored_fields.h"
#include "app/data/repositories/settings_repository.h"
#include "app/features/settings/providers/settings_providers.h"
#include "tests/app/data/data_layer_test.h"
#include "tests/support/fake_clock.h"

namespace quillory {
namespace {

// Every test instant is at 9:00, so only the date decides each case.
QDateTime at(int year, int month, int day) {
    return QDateTime(QDate(year, month, day), QTime(9, 0));
}

TEST(SchoolSettingsTest, DefaultsTakeThePreviousYearInJanuaryAndFebruary) {
    // defaults() reads this fake clock, which each case sets before calling it.
    test::FakeClock clock(at(2027, 1, 15));
    const struct {
        QDateTime now;
        int year;
    } cases[] = {
        {at(2027, 1, 1), 2026}, {at(2027, 2, 28), 2026}, {at(2027, 3, 1), 2027}, {at(2027, 12, 31), 2027}};
    for (const auto& c : cases) {
        clock.set(c.now);
        EXPECT_EQ(SchoolSettings::defaults(), (SchoolSettings{c.year, std::nullopt, TeacherMode::homeroom}))
            << c.now.toString().toStdString();
    }
    // A stored document without a school year takes the calendar year as it is.
    clock.set(at(2027, 1, 15));
    // Unlike defaults(), a missing schoolYear in a document takes the calendar year even in
    // January: 2027, not 2026.
    EXPECT_EQ(SchoolSettings::fromJson({}).schoolYear, 2027);
}

// Only the exact string specialist selects specialist; a different case, an empty string or no
// value at all gives homeroom.
TEST(SchoolSettingsTest, ReadsTeacherModeByExactNameAndTheSchoolInEitherShape) {
    const struct {
        QVariant stored;
        TeacherMode mode;
    } modes[] = {{QStringLiteral("specialist"), TeacherMode::specialist},
                 {QStringLiteral("Specialist"), TeacherMode::homeroom},
                 {QString(), TeacherMode::homeroom},
                 {QVariant(), TeacherMode::homeroom}};
    for (const auto& c : modes) {
        EXPECT_EQ(SchoolSettings::fromJson({{"schoolYear", 2026}, {"teacherMode", c.stored}}).teacherMode,
                  c.mode)
            << c.stored.toString().toStdString();
    }

    // The school map lacks schoolKind and address, which read as an empty string and nullopt.
    const SchoolSettings partial =
        SchoolSettings::fromJson({{"schoolYear", 2026},
                                  {"school", QVariantMap{{"officeCode", "B10"},
                                                         {"officeName", "서울"},
                                                         {"schoolCode", "7010"},
                                                         {"schoolName", "한빛초"}}}});
    ASSERT_TRUE(partial.school);
    EXPECT_EQ(partial.school->schoolKind, QString());
    EXPECT_EQ(partial.school->address, std::nullopt);
    EXPECT_EQ(partial.school->schoolName, QStringLiteral("한빛초"));
    // toJson writes the absent address as a key holding null rather than leaving the key out.
    const QVariantMap written = partial.toJson().value("school").toMap();
    EXPECT_TRUE(written.contains("address"));
    EXPECT_TRUE(written.value("address").isNull());

    // NeisSchool::fromJson reads the upper-case row field names, and a missing code reads as an
    // empty string.
    const NeisSchool row = NeisSchool::fromJson(
        {{"ATPT_OFCDC_SC_CODE", "B10"}, {"SCHUL_NM", "한빛초"}, {"ORG_RDNMA", "서울시 1"}});
    EXPECT_EQ(row.schoolName, QStringLiteral("한빛초"));
    EXPECT_EQ(row.address, QStringLiteral("서울시 1"));
    EXPECT_EQ(row.schoolCode, QString());
    // A settings value holding a parsed row survives a toJson and fromJson round trip unchanged.
    EXPECT_EQ(SchoolSettings::fromJson(SchoolSettings{2026, row, TeacherMode::specialist}.toJson()),
              (SchoolSettings{2026, row, TeacherMode::specialist}));
}

TEST(SchoolSettingsTest, AWronglyTypedFieldFailsTheRead) {
    // A type mismatch fails the read even when it is nested inside school, and a numeric year
    // stored as the string "2026" is rejected.
    const QVariantMap wrong[] = {
        {{"schoolYear", "2026"}},
        {{"teacherMode", 7}},
        {{"school", "한빛초"}},
        {{"school", QVariantMap{{"schoolName", "한빛초"}, {"schoolCode", 7010}}}},
        {{"school", QVariantMap{{"schoolName", "한빛초"}, {"address", true}}}},
    };
    for (const QVariantMap& data : wrong)
        EXPECT_THROW(SchoolSettings::fromJson(data), RecordTypeError)
            << data.first().toString().toStdString();
}

// copyWith changes only the fields given and keeps the rest, school included.
TEST(SchoolSettingsTest, CopyWithReplacesOnlyWhatIsGiven) {
    const NeisSchool school{"B10", "서울", "7010", "한빛초", "초등학교", std::nullopt};
    const SchoolSettings settings{2026, school, TeacherMode::homeroom};
    EXPECT_EQ(settings.copyWith({.teacherMode = TeacherMode::specialist}),
              (SchoolSettings{2026, school, TeacherMode::specialist}));
    EXPECT_EQ(settings.copyWith({.schoolYear = 2030}).school, school);
}

class SettingsRepositoryTest : public test::DataLayerTest {
protected:
    // The settings document sits below users/<uid>/settings with no year segment.
    QString settingsPath() const { return QStringLiteral("users/%1/settings/school").arg(uid); }
    SettingsRepository repository{&cloud.auth(), &cloud.db()};
};

// 2025 and 2051 are rejected and 2026 and 2050 accepted, so both bounds are inclusive, and the
// rejected calls leave no document behind.
TEST_F(SettingsRepositoryTest, SchoolYearIsCheckedBeforeAnythingIsWritten) {
    for (int year : {2025, 2051}) {
        try {
            test::await(repository.updateSchoolYear(year));
            FAIL() << year;
        } catch (const ArgumentError& error) {
            EXPECT_EQ(error.userMessage(), QStringLiteral("학년도는 2026~2050 범위여야 해요"));
        }
    }
    EXPECT_FALSE(exists(settingsPath()));
    for (int year : {2026, 2050}) {
        test::await(repository.updateSchoolYear(year));
        EXPECT_EQ(stored(settingsPath()).value("schoolYear").toInt(), year);
    }
}

// With no document the change starts from the defaults: January 20, 2027 gives year 2026, school
// is written as null, and updatedAt is a Timestamp.
TEST_F(SettingsRepositoryTest, AChangeWithoutADocumentStartsFromTheDefaults) {
    test::FakeClock clock(at(2027, 1, 20));
    test::await(repository.updateTeacherMode(TeacherMode::specialist));
    const QVariantMap data = stored(settingsPath());
    EXPECT_EQ(data.value("schoolYear").toInt(), 2026);
    EXPECT_EQ(data.value("teacherMode").toString(), QStringLiteral("specialist"));
    EXPECT_TRUE(data.contains("school"));
    EXPECT_TRUE(data.value("school").isNull());
    EXPECT_EQ(data.value("updatedAt").typeId(), qMetaTypeId<cloud::Timestamp>());
}

// A change never starts from a fallback: when its read fails it fails, and the stored teacher mode and
// school stay as they were.
TEST_F(SettingsRepositoryTest, AChangeWhoseReadFailsWritesNothing) {
    const NeisSchool school{"B10", "서울", "7010", "한빛초", "초등학교", std::nullopt};
    const QVariantMap seeded = SchoolSettings{2027, school, TeacherMode::specialist}.toJson();
    cloud.seed(settingsPath(), seeded);
    // Failing default-source reads makes each change's read fail, and the second lambda checks
    // that the error still surfaces through a wrapping coroutine.
    cloud.faults().failReads(cloud::Source::Default);
    const std::function<QCoro::Task<>()> changes[] = {
        [&] { return repository.updateSchoolYear(2028); },
        [&]() -> QCoro::Task<> {
            auto change = repository.updateTeacherMode(TeacherMode::homeroom);
            co_await change;
        },
        [&] {
            return repository.updateSchool({"J10", "경기", "7530", "새솔초", "초등학교", std::nullopt});
        }};
    for (const auto& change : changes)
        EXPECT_THROW(test::await(change()), cloud::CloudError);
    // Faults are cleared first so that stored() itself can read the document back.
    cloud.faults().clear();
    EXPECT_TRUE(test::sameFields(stored(settingsPath()), seeded));
}

TEST_F(SettingsRepositoryTest, AChangeWritesOnlyItsOwnField) {
    // Settings stored without a school year (read as the calendar year): a change of another field
    // leaves it unwritten.
    cloud.seed(settingsPath(), {{"teacherMode", "homeroom"}});
    // The call reports true when the mode changes and false when the same mode is applied again.
    EXPECT_TRUE(test::await(repository.updateTeacherMode(TeacherMode::specialist)));
    EXPECT_FALSE(test::await(repository.updateTeacherMode(TeacherMode::specialist)));
    const NeisSchool school{"B10", "서울", "7010", "한빛초", "초등학교", std::nullopt};
    test::await(repository.updateSchool(school));
    const QVariantMap data = stored(settingsPath());
    // The schoolYear that was absent stays absent; a change never writes the calendar year it
    // reads in its place.
    EXPECT_FALSE(data.contains("schoolYear"));
    EXPECT_EQ(data.value("teacherMode").toString(), QStringLiteral("specialist"));
    EXPECT_EQ(data.value("school").toMap().value("schoolName").toString(), QStringLiteral("한빛초"));
    EXPECT_EQ(data.value("updatedAt").typeId(), qMetaTypeId<cloud::Timestamp>());
}

// February 1, 2027 makes the defaults' year 2026; loading still succeeds while every write throws
// StateError.
TEST_F(SettingsRepositoryTest, SignedOutLoadsTheDefaultsAndRefusesToSave) {
    test::FakeClock clock(at(2027, 2, 1));
    cloud.signOut();
    EXPECT_EQ(test::await(repository.loadSchoolSettings()), SchoolSettings::defaults());
    const std::function<QCoro::Task<>()> writes[] = {
        [&] { return repository.saveSchoolSettings(SchoolSettings::defaults()); },
        [&] { return repository.updateSchoolYear(2027); },
        [&] {
            return repository.updateSchool({"B10", "서울", "7010", "한빛초", "초등학교", std::nullopt});
        }};
    for (const auto& write : writes) {
        try {
            test::await(write());
            FAIL() << "saved while signed out";
        } catch (const StateError& error) {
            EXPECT_EQ(error.userMessage(), QStringLiteral("SettingsRepository: 로그인된 사용자가 없습니다"));
        }
    }
}

class SettingsProvidersTest : public test::DataLayerTest {
protected:
    // The container uses the test cloud app, and shared preferences are overridden with nullptr.
    state::ProviderContainer container{{cloudAppProvider.overrideWithValue(&cloud.app()),
                                        sharedPreferencesProvider.overrideWithValue(nullptr)}};
};

TEST_F(SettingsProvidersTest, FollowTheSignedInUsersDocumentAndFallBackToTheDefaults) {
    test::FakeClock clock(at(2027, 2, 10));
    // The listeners keep both providers subscribed while the test waits for their values to
    // change.
    auto keepAlive = container.listen(teacherModeProvider, [](const auto&, const auto&) {});
    auto keepYear = container.listen(activeSchoolYearProvider, [](const auto&, const auto&) {});

    // Before anything arrived, and for a user without a document: the defaults.
    EXPECT_EQ(container.read(activeSchoolYearProvider), 2026);
    // With no document yet, the defaults apply: February 10, 2027 gives year 2026 and homeroom
    // mode.
    EXPECT_EQ(container.read(teacherModeProvider), TeacherMode::homeroom);

    test::await(SettingsRepository(&cloud.auth(), &cloud.db())
                    .saveSchoolSettings(SchoolSettings{2030, std::nullopt, TeacherMode::specialist}));
    // The provider updates only when the stream delivers, so the test polls instead of reading
    // once.
    EXPECT_TRUE(test::waitUntil([&] { return container.read(activeSchoolYearProvider) == 2030; }));
    EXPECT_EQ(container.read(teacherModeProvider), TeacherMode::specialist);

    // After sign-out both values go back to the defaults rather than keeping the last user's
    // values.
    cloud.signOut();
    EXPECT_TRUE(test::waitUntil([&] { return container.read(activeSchoolYearProvider) == 2026; }));
    EXPECT_EQ(container.read(teacherModeProvider), TeacherMode::homeroom);
}

// A string schoolYear makes the settings provider report an error instead of the defaults.
TEST_F(SettingsProvidersTest, AMalformedDocumentIsAnErrorNotTheDefaults) {
    test::FakeClock clock(at(2027, 4, 1));
    auto keepAlive = container.listen(schoolSettingsProvider, [](const auto&, const auto&) {});
    const QString path = QStringLiteral("users/%1/settings/school").arg(uid);
    test::await(cloud.db().doc(path).set({{"schoolYear", "2030"}, {"teacherMode", "specialist"}}));

    EXPECT_TRUE(test::waitUntil([&] { return container.read(schoolSettingsProvider).hasError(); }));
    // The active year still comes from the defaults for April 1, 2027, which gives 2027.
    EXPECT_EQ(container.read(activeSchoolYearProvider), 2027);  // the defaults' year, while nothing was read
    // The display read still never fails.
    EXPECT_EQ(test::await(SettingsRepository(&cloud.auth(), &cloud.db()).loadSchoolSettings()),
              SchoolSettings::defaults());
}

}  // namespace
}  // namespace quillory
