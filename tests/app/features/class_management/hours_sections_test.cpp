/*
 * Drives the class-management page's hour sections end to end against a fake cloud: homeroom
 * subject targets, specialist subject targets and per-class targets of a specialist teacher. Each
 * test signs in a fresh user, seeds documents under users/<uid>/years/<year>, starts the app on
 * /class-management, types into HoursField widgets and then polls the widgets and stored documents
 * with waitUntil. Injected faults (delayed or failed commits, delayed snapshots, failing
 * listeners) cover autosave order, echoes of a section's own writes, reflects into the class log
 * and read failures. The global tally counter is reset by the fixture, so build counts start fresh
 * in each test.
 */
#include "app/core/constants/subject_catalog.h"
#include "app/core/utils/user_year_doc.h"
#include "app/data/models/school_settings.h"
#include "app/data/providers/semester_providers.h"
#include "app/data/providers/shared_data_providers.h"
#include "app/data/repositories/specialist_timetable_repository.h"
#include "app/data/repositories/timetable_repository.h"
#include "app/features/class_log/providers/specialist_class_log_providers.h"
#include "app/features/class_log/providers/subject_hours_providers.h"
#include "app/features/class_management/providers/hours_target_providers.h"
#include "app/features/class_management/providers/specialist_providers.h"
#include "app/features/class_management/utils/hours_target_rules.h"
#include "app/features/class_management/widgets/hours_pieces.h"
#include "app/features/class_management/widgets/hours_table.h"
#include "app/features/class_management/widgets/specialist_hours_section.h"
#include "app/features/class_management/widgets/specialist_teacher_hours_section.h"
#include "app/features/class_management/widgets/subject_hours_section.h"
#include "app/features/class_management/widgets/teacher_hours_class_tile.h"
#include "app/features/settings/providers/settings_providers.h"
#include "app/shared/widgets/semester_toggle.h"
#include "platform/ui/message_bar.h"
#include "tests/app/app_test_fixture.h"
#include "tests/app/features/class_log/tally_builds.h"
#include "tests/support/semester_dates.h"
#include "tests/support/wait.h"

#include <QDir>
#include <QFile>
#include <QScrollBar>
#include <QTest>

#include <chrono>
#include <functional>

namespace quillory {
namespace {

using namespace std::chrono_literals;
using test::waitUntil;

// The school year of the seeded settings, of every year document path and of the seeded semester
// dates.
constexpr int kYear = 2026;

// Computations of the class log's tallies since the test began.
test::TallyBuilds builds;

// Adds a fixed autosave pause to the tally-counting overrides. This lets the fixture run with the
// short 60 ms pause or with the real 600 ms one.
std::vector<state::Override> countingTalliesWithPause(std::chrono::milliseconds pause) {
    std::vector<state::Override> overrides = test::countingTallies(builds);
    overrides.push_back(hoursSaveDelayProvider.overrideWithValue(pause));
    return overrides;
}

// Puts the same targets under both semester keys, so they show whichever semester the section
// opens on.
QVariantMap inBothSemesters(const QVariantMap& hours) {
    return {{"semester1", hours}, {"semester2", hours}};
}

// Replaces the field's whole text the way typing would. insert replaces the selection and del
// clears it, so the field's input checks and textChanged run; the refused inputs in
// FieldsTakeThreeDigitsAndZeroRemovesTheTarget depend on this. On a null field the ASSERT ends the
// helper early.
void typeInto(QLineEdit* field, const QString& text) {
    ASSERT_NE(field, nullptr);
    field->setFocus();
    field->selectAll();
    if (text.isEmpty())
        field->del();
    else
        field->insert(text);
}

// Fixture over the shared app test. Tests call the sign-in helpers before startApp, because the
// started app reads the seeded school settings and class data.
class HoursSectionsTest : public test::AppTest {
protected:
    // The tally counter is global, so it is zeroed here. Otherwise one test's builds would count
    // in the next test's comparisons.
    explicit HoursSectionsTest(std::chrono::milliseconds pause = 60ms)
        : AppTest(countingTalliesWithPause(pause)) {
        builds = {};
    }

    // Each call creates a new user and replaces uid, so later paths point at that user. Seeding
    // the school settings with the mode decides which hour sections the page shows.
    void signIn(TeacherMode mode) {
        uid = cloud.signInNewUser().uid;
        skipLegacyMigration(uid);
        cloud.seed("users/" + uid + "/settings/school", SchoolSettings{kYear, std::nullopt, mode}.toJson());
    }
    // Signs in only when no user exists yet, so tests that seed data after their own signIn keep
    // that user. The field must be enabled and not merely present, because it stays disabled until
    // the stored targets arrive.
    void openHomeroom() {
        if (uid.isEmpty())
            signIn(TeacherMode::homeroom);
        startApp(QStringLiteral("/class-management"));
        ASSERT_TRUE(reaches("/class-management"));
        // The fields open once the stored targets have arrived.
        ASSERT_TRUE(waitUntil(
            [&] { return subjects() && homeroomField("국어") && homeroomField("국어")->isEnabled(); }));
    }
    // Specialist mode with class 3-1 taught 음악 and 미술.
    void openSpecialist(bool withClass = true) {
        // The class and its two subjects are written before the app starts. Waiting for the tile's
        // two subjects and an enabled reflect means the targets have loaded, and expanding the
        // tile makes its fields usable.
        signIn(TeacherMode::specialist);
        if (withClass) {
            test::await(container.read(specialistClassRepositoryProvider)->addClass(3, 1));
            teach(1, "음악", 3, 1);
            teach(2, "미술", 3, 1);
        }
        startApp(QStringLiteral("/class-management"));
        ASSERT_TRUE(reaches("/class-management"));
        ASSERT_TRUE(waitUntil([&] { return perClass() != nullptr; }));
        if (withClass) {
            ASSERT_TRUE(waitUntil([&] {
                return tile("3학년 1반") && tile("3학년 1반")->subjects().size() == 2 &&
                       perClass()->reflectButton()->isEnabled();
            }));
            tile("3학년 1반")->setExpanded(true);
        }
    }
    // Writes a Monday (weekday 1) cell of the specialist timetable for the given class. The
    // semester defaults to 1.
    void teach(int period, const QString& subject, int grade, int classNumber, int semester = 1) {
        test::await(container.read(specialistTimetableRepositoryProvider)
                        ->upsert({.weekday = 1,
                                  .period = period,
                                  .subject = subject,
                                  .grade = grade,
                                  .classNumber = classNumber},
                                 semester));
    }
    // Flags a Tuesday first-period cell as a specialist lesson in both semesters, so the
    // specialist section lists the subject whichever semester is shown.
    void flagSpecialistCell(const QString& subject) {
        TimetableEntry cell;
        cell.weekday = 2;
        cell.period = 1;
        cell.subject = subject;
        cell.isSpecialist = true;
        for (int semester : {1, 2})
            test::await(container.read(timetableRepositoryProvider)->upsertEntry(cell, semester));
    }

    // The year's semester dates: 3월 2일 to 7월 24일 and 8월 17일 to 1월 8일.
    void seedSemesterDates() {
        // Without seeded dates, currentSemesterRangeProvider has no value and the tallies have no
        // semester to count.
        test::await(container.read(semesterSettingsRepoProvider)->save(test::semesterDates(kYear)));
    }
    // The class log's tallies count the semester of the week it shows.
    void showTalliesOf(int semester) {
        // 2026-04-06 and 2026-09-07 are Mondays that fall inside the first and second seeded
        // semesters.
        const QDate monday = semester == 1 ? QDate(kYear, 4, 6) : QDate(kYear, 9, 7);
        container.read(selectedWeekProvider.notifier).setState(QDateTime(monday, QTime(0, 0)));
    }
    // A subject's target in a homeroom tally, or none without its row.
    std::optional<int> tallyTarget(const state::Provider<QList<SubjectHoursSummary>>& tally,
                                   const QString& subject) {
        // Returns the target of the first row with that subject. nullopt tells a missing row apart
        // from a target of 0.
        for (const SubjectHoursSummary& row : container.read(tally)) {
            if (row.subject == subject)
                return row.target;
        }
        return std::nullopt;
    }
    // Looks up the group of the given grade and class, then the subject's row in it. nullopt means
    // the class or the subject has no row, which is how
    // ASubjectGoneFromTheTimetableLosesItsTargetAtTheNextSave proves 미술 left the tally.
    std::optional<int> perClassTallyTarget(int grade, int classNumber, const QString& subject) {
        for (const SpecialistClassHoursGroup& group : container.read(specialistTeacherHoursSummaryProvider)) {
            if (group.grade != grade || group.classNumber != classNumber)
                continue;
            for (const SpecialistClassSubjectRow& row : group.rows) {
                if (row.subject == subject)
                    return row.target;
            }
        }
        return std::nullopt;
    }

    template <typename Section>
    Section* section() {
        // Returns null until startApp has created the app, and while the page does not show that
        // section.
        return app ? app->findChild<Section*>() : nullptr;
    }
    SubjectHoursSection* subjects() { return section<SubjectHoursSection>(); }
    SpecialistHoursSection* specialistSubjects() { return section<SpecialistHoursSection>(); }
    SpecialistTeacherHoursSection* perClass() { return section<SpecialistTeacherHoursSection>(); }
    // Finds a tile by its header's accessible name, which follows renames. It dereferences
    // perClass(), so call it only once the per-class section exists; it returns null when no tile
    // has that label.
    TeacherHoursClassTile* tile(const QString& label) {
        for (TeacherHoursClassTile* each : perClass()->tiles()) {
            if (each->header()->accessibleName() == label)
                return each;
        }
        return nullptr;
    }
    HoursField* homeroomField(const QString& subject) { return subjects()->table()->field(subject); }
    HoursField* specialistField(const QString& subject) {
        return specialistSubjects()->table()->field(subject);
    }
    // The set-up page over stored targets (`record` in `collection`) that arrive only after a while.
    void openOverSlowTargets(const QString& collection, const QVariantMap& record) {
        // The record is seeded before the app starts and its snapshots are held back by 1.5 s.
        // That gives the section time to appear while its targets are still pending. Only the
        // section is awaited here, not its fields.
        cloud.seed(docPath(collection), record);
        cloud.faults().delaySnapshots(docPath(collection), 1500ms);
        startApp(QStringLiteral("/class-management"));
        ASSERT_TRUE(reaches("/class-management"));
        ASSERT_TRUE(waitUntil([&] { return subjects() || perClass(); }));
    }
    // An hour section over its stored targets, opened by openOverSlowTargets.
    struct StoredTargets {
        QString collection;
        // The provider invalidated under failing listeners to force a new read that fails.
        const state::ProviderBase* provider;
        HoursCard* section;
        std::function<HoursField*()> field;
        std::function<void()> reflect;
        QString shown;  // what the field shows of the stored targets
    };
    // Until the stored targets arrive, the field and the reflect wait and a reflect writes nothing; a
    // failed read shows its message with "다시 시도" in place of the fields, and a reflect still writes
    // nothing, until a retry reads them.
    void expectSectionWaitsForItsTargets(const StoredTargets& targets) {
        // The stored record before anything is done, to compare against after the reflects that
        // must write nothing.
        const QVariantMap record = stored(targets.collection);
        ASSERT_TRUE(waitUntil([&] { return targets.field() != nullptr; }));
        EXPECT_FALSE(targets.field()->isEnabled());
        EXPECT_EQ(targets.field()->text(), "");
        EXPECT_FALSE(targets.section->reflectButton()->isEnabled());
        // A reflect while the targets are pending. The comparison with record after the failure
        // step shows that neither reflect changed the document.
        targets.reflect();
        EXPECT_TRUE(waitUntil([&] { return targets.field()->text() == targets.shown; }));
        EXPECT_TRUE(targets.field()->isEnabled());
        EXPECT_TRUE(targets.section->reflectButton()->isEnabled());

        // Listeners on the document now fail. Invalidating the provider makes it subscribe again
        // and meet that failure.
        cloud.faults().failListeners(QStringLiteral("unavailable"), docPath(targets.collection));
        container.invalidate(*targets.provider);
        ASSERT_TRUE(waitUntil([&] {
            return targets.section->readFailureText().startsWith("기준 시수를 불러오지 못했어요: ");
        }));
        EXPECT_FALSE(targets.field()->isVisible());
        EXPECT_FALSE(targets.section->reflectButton()->isEnabled());
        targets.reflect();
        // A fixed wait, because the expected outcome is that nothing happens, and a poll cannot
        // wait for something to be absent.
        QTest::qWait(200);
        EXPECT_EQ(messageBarText(), "");
        EXPECT_TRUE(test::sameFields(stored(targets.collection), record));

        // The faults are cleared before the retry; otherwise the retry would fail again.
        cloud.faults().clear();
        click(QStringLiteral("다시 시도"));
        EXPECT_TRUE(waitUntil([&] { return targets.field()->isVisible() && targets.field()->isEnabled(); }));
        EXPECT_EQ(targets.field()->text(), targets.shown);
        EXPECT_EQ(targets.section->readFailureText(), "");
    }

    QString docPath(const QString& collection) const {
        // Path of a year's document in a collection, for example
        // users/<uid>/years/2026/subjectHours/current.
        return QStringLiteral("users/%1/years/%2/%3/current").arg(uid).arg(kYear).arg(collection);
    }
    QVariantMap stored(const QString& collection) {
        // Reads the stored document straight from the fake cloud, bypassing the app's providers.
        return test::await(cloud.db().doc(docPath(collection)).get()).data();
    }
    QVariantMap storedSemester(const QString& collection, int semester) {
        // The map under "semester1" or "semester2", or an empty map when that key is absent.
        return stored(collection).value(QStringLiteral("semester%1").arg(semester)).toMap();
    }
    bool storedBecomes(const QString& collection, int semester, const QVariantMap& expected) {
        // Polls until the stored semester has exactly the expected fields. This waits out the
        // autosave pause and any delayed commits.
        return waitUntil([&] { return test::sameFields(storedSemester(collection, semester), expected); });
    }
    bool failureShown(const QString& prefix) {
        return waitUntil([&] { return messageBarText().startsWith(prefix); });
    }

    QString uid;
};

// The real pause of 600 ms, for what happens within it.
class HoursSectionsRealPauseTest : public HoursSectionsTest {
protected:
    // Uses the real 600 ms autosave pause, so a 200 ms wait leaves the save still waiting when the
    // page is left.
    HoursSectionsRealPauseTest() : HoursSectionsTest(600ms) {}
};

TEST_F(HoursSectionsTest, TwoSubjectsTypedApartWithTheFirstCommitDelayedBothEndStored) {
    // The first commit is held for 400 ms, and 수학 is typed 100 ms later. Both values must end up
    // stored: the late first commit must neither overwrite 수학 nor drop 국어.
    openHomeroom();
    const int semester = subjects()->semester();
    cloud.faults().delayCommit(1, 400ms);
    typeInto(homeroomField("국어"), "34");
    QTest::qWait(100);
    typeInto(homeroomField("수학"), "25");
    EXPECT_TRUE(storedBecomes("subjectHours", semester, {{"국어", 34}, {"수학", 25}}));
    // Waits for the echoes of both commits and checks that neither puts an older value back into
    // the store or the fields. The total is 34 + 25 = 59.
    QTest::qWait(200);  // the echoes of both saves
    EXPECT_TRUE(test::sameFields(storedSemester("subjectHours", semester), {{"국어", 34}, {"수학", 25}}));
    EXPECT_EQ(homeroomField("국어")->text(), "34");
    EXPECT_EQ(homeroomField("수학")->text(), "25");
    EXPECT_EQ(subjects()->table()->totalText(), "59");
}

TEST_F(HoursSectionsTest, AnEchoArrivingWhileAFieldIsTypedLeavesTheFieldAlone) {
    // Records every text 국어 shows. Its first save is held for 500 ms, so its echo arrives while
    // 345 is being typed.
    openHomeroom();
    const int semester = subjects()->semester();
    QStringList shown;
    QObject::connect(homeroomField("국어"), &QLineEdit::textChanged,
                     [&](const QString& text) { shown.append(text); });
    cloud.faults().delayCommit(1, 500ms);
    typeInto(homeroomField("국어"), "34");
    QTest::qWait(150);  // its save is in flight and its echo (34) arrives meanwhile
    typeInto(homeroomField("국어"), "345");
    // Another device changes another subject while 국어 is still unsaved.
    cloud.seed(docPath("subjectHours"),
               {{QStringLiteral("semester%1").arg(semester), QVariantMap{{"수학", 7}}}});
    EXPECT_TRUE(waitUntil([&] { return homeroomField("수학")->text() == "7"; }));
    EXPECT_TRUE(storedBecomes("subjectHours", semester, {{"국어", 345}, {"수학", 7}}));
    EXPECT_EQ(homeroomField("국어")->text(), "345");
    // Only the two typed values were ever shown, so no echo rewrote the field being edited.
    EXPECT_EQ(shown, (QStringList{"34", "345"}));  // never put back to an older value
}

TEST_F(HoursSectionsTest, AReflectDuringADelayedAutosaveStoresWhatTheFieldsShow) {
    // 체육 is seeded at 9, then the autosave of 국어 30 is held for 400 ms. The reflect comes after
    // 31, 20 and a cleared 체육, so it must store exactly what the fields show: the held 30 must not
    // win, and the cleared 체육 is gone from the store.
    openHomeroom();
    const int semester = subjects()->semester();
    cloud.seed(docPath("subjectHours"),
               {{QStringLiteral("semester%1").arg(semester), QVariantMap{{"체육", 9}}}});
    ASSERT_TRUE(waitUntil([&] { return homeroomField("체육")->text() == "9"; }));
    cloud.faults().delayCommit(1, 400ms);
    typeInto(homeroomField("국어"), "30");
    QTest::qWait(120);  // the autosave of 30 is in flight
    typeInto(homeroomField("국어"), "31");
    typeInto(homeroomField("수학"), "20");
    typeInto(homeroomField("체육"), "");
    click("수업일지에 반영");
    EXPECT_TRUE(showsMessage("수업일지에 반영되었습니다"));
    QTest::qWait(200);
    EXPECT_TRUE(test::sameFields(storedSemester("subjectHours", semester), {{"국어", 31}, {"수학", 20}}));
    EXPECT_EQ(homeroomField("국어")->text(), "31");
    EXPECT_EQ(homeroomField("체육")->text(), "");
}

TEST_F(HoursSectionsTest, AFailedAutosaveIsReportedOnceAndStoredByTheNextSave) {
    // Commits 1 and 2 fail. The first failure shows the message, and after it is hidden, the
    // second failure in the same run shows nothing. The next successful save stores 국어 and 수학 too,
    // because every save writes the whole table.
    openHomeroom();
    const int semester = subjects()->semester();
    cloud.faults().failCommit(1);
    cloud.faults().failCommit(2);
    typeInto(homeroomField("국어"), "12");
    ASSERT_TRUE(failureShown("저장 실패: "));
    ui::MessageBar::hideCurrent(app.get());
    typeInto(homeroomField("수학"), "5");  // fails again within the same run of failures
    QTest::qWait(400);
    EXPECT_EQ(messageBarText(), "");
    EXPECT_EQ(homeroomField("국어")->text(), "12");
    typeInto(homeroomField("음악"), "3");
    EXPECT_TRUE(storedBecomes("subjectHours", semester, {{"국어", 12}, {"수학", 5}, {"음악", 3}}));
}

TEST_F(HoursSectionsTest, FieldsTakeThreeDigitsAndZeroRemovesTheTarget) {
    // 봉사 is seeded although it has no column. -3, 1.5 and abc are refused, 1234 is cut to 123, and
    // 007 is stored as 7 and redrawn as "7". Typing 00 or 0 removes 수학 and 음악. 봉사 keeps its target
    // while still having no field.
    openHomeroom();
    const int semester = subjects()->semester();
    cloud.seed(docPath("subjectHours"), {{QStringLiteral("semester%1").arg(semester),
                                          QVariantMap{{"수학", 9}, {"음악", 4}, {"봉사", 5}}}});
    ASSERT_TRUE(waitUntil([&] { return homeroomField("음악")->text() == "4"; }));
    HoursField* korean = homeroomField("국어");
    EXPECT_EQ(korean->accessibleName(), "국어");
    for (const QString refused : {"-3", "1.5", "abc"}) {
        typeInto(korean, refused);
        EXPECT_EQ(korean->text(), "") << refused.toStdString();
    }
    typeInto(korean, "1234");
    EXPECT_EQ(korean->text(), "123");
    typeInto(korean, "007");
    typeInto(homeroomField("수학"), "00");
    typeInto(homeroomField("음악"), "0");
    EXPECT_TRUE(storedBecomes("subjectHours", semester, {{"국어", 7}, {"봉사", 5}}));
    EXPECT_TRUE(waitUntil([&] { return korean->text() == "7"; }));
    EXPECT_EQ(subjects()->table()->field("봉사"), nullptr);
}

TEST_F(HoursSectionsTest, AnEditBeforeTheToggleIsSavedToItsSemesterAndTheOtherSemesterIsShown) {
    // other is 3 - typedIn, so 1 maps to 2 and 2 maps to 1. 국어 is typed and the toggle is switched
    // before the autosave pause ends. The pending edit must land in its own semester, while the
    // field shows the other semester's 40.
    openHomeroom();
    const int typedIn = subjects()->semester();
    const int other = 3 - typedIn;
    cloud.seed(docPath("subjectHours"),
               {{QStringLiteral("semester%1").arg(other), QVariantMap{{"국어", 40}}}});
    typeInto(homeroomField("국어"), "17");
    for (QAbstractButton* segment : subjects()->semesterToggle()->findChildren<QAbstractButton*>()) {
        if (segment->text() == QStringLiteral("%1학기").arg(other))
            segment->click();
    }
    ASSERT_EQ(subjects()->semester(), other);
    EXPECT_TRUE(waitUntil([&] { return homeroomField("국어")->text() == "40"; }));
    EXPECT_TRUE(storedBecomes("subjectHours", typedIn, {{"국어", 17}}));
    EXPECT_TRUE(test::sameFields(storedSemester("subjectHours", other), {{"국어", 40}}));
}

TEST_F(HoursSectionsTest, TheReflectsRefreshTheTalliesAndSayWhatTheyDid) {
    // The specialist cell is flagged before the page opens, so the specialist section lists 영어.
    signIn(TeacherMode::homeroom);
    seedSemesterDates();
    flagSpecialistCell("영어");
    openHomeroom();
    // No-op listeners keep both tallies listened to for the whole test, so the reads below see
    // their latest values.
    auto homeroomTally = container.listen(subjectHoursSummaryProvider, [](const auto&, const auto&) {});
    auto specialistTally = container.listen(specialistHoursSummaryProvider, [](const auto&, const auto&) {});
    ASSERT_TRUE(waitUntil([&] { return specialistField("영어") && specialistField("영어")->isEnabled(); }));
    EXPECT_EQ(specialistField("영어")->accessibleName(), "영어");
    const int semester = subjects()->semester();
    showTalliesOf(semester);
    // The tallies count only once the range of the shown week's semester is known.
    ASSERT_TRUE(waitUntil([&] { return container.read(currentSemesterRangeProvider).has_value(); }));

    typeInto(homeroomField("국어"), "34");
    typeInto(homeroomField("수학"), "25");
    const int homeroomBefore = builds.homeroom;
    subjects()->reflectButton()->click();
    EXPECT_TRUE(showsMessage("수업일지에 반영되었습니다"));
    // The reflect rebuilds the homeroom tally, which raises its build count, and the tally then
    // shows the new targets.
    EXPECT_GT(builds.homeroom, homeroomBefore);
    EXPECT_TRUE(test::sameFields(storedSemester("subjectHours", semester), {{"국어", 34}, {"수학", 25}}));
    EXPECT_TRUE(waitUntil([&] {
        return tallyTarget(subjectHoursSummaryProvider, "국어") == 34 &&
               tallyTarget(subjectHoursSummaryProvider, "수학") == 25;
    }));

    // The specialist section has its own reflect and message, and it counts specialist builds
    // separately.
    typeInto(specialistSubjects()->table()->field("영어"), "68");
    const int specialistBefore = builds.specialist;
    specialistSubjects()->reflectButton()->click();
    EXPECT_TRUE(showsMessage("수업일지에 반영했어요"));
    EXPECT_GT(builds.specialist, specialistBefore);
    EXPECT_TRUE(test::sameFields(storedSemester("specialistHours", semester), {{"영어", 68}}));
    EXPECT_TRUE(waitUntil([&] { return tallyTarget(specialistHoursSummaryProvider, "영어") == 68; }));
    // The homeroom tally leaves the specialist targets out.
    EXPECT_EQ(tallyTarget(subjectHoursSummaryProvider, "영어").value_or(0), 0);
}

TEST_F(HoursSectionsTest, AFailedReflectSaysSoInBothHomeroomSections) {
    // Runs the same failed reflect against both homeroom sections, the subjects section and the
    // specialist one.
    signIn(TeacherMode::homeroom);
    flagSpecialistCell("영어");
    openHomeroom();
    ASSERT_TRUE(waitUntil([&] { return specialistField("영어") && specialistField("영어")->isEnabled(); }));
    for (SemesterHoursSection* each : QList<SemesterHoursSection*>{subjects(), specialistSubjects()}) {
        // Hides the previous section's message, so failureShown sees this section's failure.
        ui::MessageBar::hideCurrent(app.get());
        typeInto(each->table()->fields().first(), "8");
        cloud.faults().failCommit(1);
        each->reflectButton()->click();
        EXPECT_TRUE(failureShown("반영 실패: ")) << each->metaObject()->className();
        EXPECT_TRUE(waitUntil([&] { return each->reflectButton()->isEnabled(); }));
        // A failed reflect re-enables its button and leaves the typed value in the field.
        EXPECT_EQ(each->table()->fields().first()->text(), "8");
        cloud.faults().clear();
    }
}

TEST_F(HoursSectionsTest, TwoQuickPressesOfTheReflectSaveOnce) {
    // The first commit is held for 300 ms and a second commit would fail. The two back-to-back
    // calls must produce one save, so the success message is still shown after the wait.
    openHomeroom();
    typeInto(homeroomField("국어"), "30");
    cloud.faults().delayCommit(1, 300ms);
    cloud.faults().failCommit(2);  // a second save would say "반영 실패"
    subjects()->applyToClassLog();
    subjects()->applyToClassLog();
    EXPECT_TRUE(showsMessage("수업일지에 반영되었습니다"));
    QTest::qWait(300);
    EXPECT_EQ(messageBarText(), "수업일지에 반영되었습니다");
}

TEST_F(HoursSectionsTest, TheHomeroomColumnsFollowTheClassInformation) {
    openHomeroom();
    // The expected columns for a grade: the regular subjects of its timetable catalogue followed
    // by the creative ones.
    const auto catalogue = [](int grade) {
        const HoursColumnGroups groups = hoursColumnGroups(SubjectCatalog::forTimetable(grade));
        return groups.regular + groups.creative;
    };
    const struct {
        const char* name;
        QVariantMap classInfo;  // none: no record
        QStringList columns;
    } cases[] = {
        {"no record: grade 5", {}, catalogue(5)},
        {"grade 1", {{"grade", 1}, {"classNumber", 2}}, catalogue(1)},
        {"custom class: its own subjects, reserved names included",
         {{"grade", 99},
          {"classNumber", 1},
          {"customName", "방과후"},
          {"customSubjects", QStringList{"국어", "슬생"}}},
         {"국어", "슬생"}},
    };
    // An empty classInfo in a case means the record is deleted rather than seeded. The columns
    // must follow each change while the page stays open.
    const QString path = QStringLiteral("users/%1/years/%2/classInfo/current").arg(uid).arg(kYear);
    for (const auto& each : cases) {
        if (each.classInfo.isEmpty())
            test::await(cloud.db().doc(path).remove());
        else
            cloud.seed(path, each.classInfo);
        EXPECT_TRUE(waitUntil([&] { return subjects()->table()->columns() == each.columns; }))
            << each.name << ": " << subjects()->table()->columns().join(",").toStdString();
    }
}

TEST_F(HoursSectionsTest, TwelveSubjectsAndTheirTotalFitTheCard) {
    // A grade 3 class gives 12 subject columns. With the 총계 label that makes 13 cells.
    signIn(TeacherMode::homeroom);
    cloud.seed(QStringLiteral("users/%1/years/%2/classInfo/current").arg(uid).arg(kYear),
               {{"grade", 3}, {"classNumber", 2}});
    openHomeroom();
    HoursTable* table = subjects()->table();
    ASSERT_TRUE(waitUntil([&] { return table->columns().size() == 12; }));
    QList<QWidget*> cells(table->fields().cbegin(), table->fields().cend());
    for (QLabel* label : table->findChildren<QLabel*>()) {
        if (label->accessibleName() == "총계")
            cells.append(label);
    }
    ASSERT_EQ(cells.size(), 13);
    // At each window width, every field and the total must lie inside the section, with no
    // horizontal scroll bar.
    for (const int width : {1280, 1024, 600}) {
        app->resize(width, 800);
        test::drainEvents();
        for (QWidget* cell : std::as_const(cells)) {
            const QRect place(cell->mapTo(subjects(), QPoint(0, 0)), cell->size());
            EXPECT_TRUE(subjects()->rect().contains(place))
                << width << " " << cell->accessibleName().toStdString() << " at " << place.x();
        }
        EXPECT_FALSE(table->horizontalScrollBar()->isVisible()) << width;
    }
}

TEST_F(HoursSectionsTest, TheSpecialistSubjectsHintWithoutFlaggedCells) {
    // Without flagged specialist cells, the specialist section shows only its hint, and its
    // reflect is disabled. The homeroom table still has its group band.
    openHomeroom();
    ASSERT_TRUE(waitUntil([&] { return specialistSubjects()->emptyHint()->isVisible(); }));
    EXPECT_EQ(specialistSubjects()->emptyHint()->text(),
              "기초시간표에서 셀을 눌러 '전담 수업'으로 체크하면 여기에 표시됩니다");
    EXPECT_FALSE(specialistSubjects()->table()->isVisible());
    EXPECT_FALSE(specialistSubjects()->reflectButton()->isEnabled());
    EXPECT_TRUE(subjects()->table()->hasGroupBand());
}

TEST_F(HoursSectionsTest, TheDemoAccountShowsItsTargetsAndWritesNothing) {
    // The demo account's year data sits under userYearDocPath rather than the path docPath builds,
    // so the path is built here.
    uid = cloud.signInDemo().uid;
    // The demo account keeps its year's data on the user document itself.
    const QString hoursPath = userYearDocPath(uid, kYear) + QStringLiteral("/subjectHours/current");
    const QVariantMap targets{{"semester1", QVariantMap{{"국어", 34}}},
                              {"semester2", QVariantMap{{"국어", 30}}}};
    cloud.seed(hoursPath, targets);
    startApp(QStringLiteral("/class-management"));
    ASSERT_TRUE(reaches("/class-management"));
    // The fields stay disabled for the demo account, so the wait is for the field to be disabled.
    ASSERT_TRUE(waitUntil(
        [&] { return subjects() && homeroomField("국어") && !homeroomField("국어")->isEnabled(); }));
    EXPECT_TRUE(waitUntil(
        [&] { return homeroomField("국어")->text() == (subjects()->semester() == 1 ? "34" : "30"); }));
    EXPECT_FALSE(subjects()->reflectButton()->isEnabled());
    EXPECT_TRUE(subjects()->showsLock());
    // A reflect called directly still writes nothing and shows no message, and the stored targets
    // stay as seeded.
    subjects()->applyToClassLog();
    QTest::qWait(300);
    EXPECT_EQ(messageBarText(), "");
    EXPECT_TRUE(test::sameFields(test::await(cloud.db().doc(hoursPath).get()).data(), targets));
}

TEST_F(HoursSectionsRealPauseTest, LeavingThePageSoonAfterTypingStoresTheValue) {
    // Leaving 200 ms into the 600 ms pause must still store the value, so the waiting save is
    // carried out when the page is left.
    openHomeroom();
    const int semester = subjects()->semester();
    typeInto(homeroomField("국어"), "21");
    QTest::qWait(200);
    go("/dashboard");
    ASSERT_TRUE(reaches("/dashboard"));
    EXPECT_TRUE(storedBecomes("subjectHours", semester, {{"국어", 21}}));
}

TEST_F(HoursSectionsRealPauseTest, LeavingThePerClassSectionSoonAfterTypingStoresTheValue) {
    // Leaving the per-class section 200 ms into the pause stores the semester 2 target under the
    // class key 3_1.
    openSpecialist();
    typeInto(tile("3학년 1반")->field(2, "음악"), "15");
    QTest::qWait(200);
    go("/dashboard");
    ASSERT_TRUE(reaches("/dashboard"));
    EXPECT_TRUE(storedBecomes("specialistTeacherHours", 2, {{"3_1", QVariantMap{{"음악", 15}}}}));
}

TEST_F(HoursSectionsRealPauseTest, AFailedSaveOnLeavingThePageIsReportedOnTheNextPage) {
    // The save carried out when the page is left fails. Its message appears on the dashboard and
    // nothing is stored.
    openHomeroom();
    cloud.faults().failCommit(1);
    typeInto(homeroomField("국어"), "21");
    QTest::qWait(200);
    go("/dashboard");
    ASSERT_TRUE(reaches("/dashboard"));
    EXPECT_TRUE(failureShown("저장 실패: "));
    EXPECT_TRUE(stored("subjectHours").isEmpty());
}

TEST_F(HoursSectionsRealPauseTest, AnEchoWhileAPerClassFieldWaitsToBeSavedLeavesItAlone) {
    // Another device stores 미술 while 음악 is waiting for its pause. The echo must fill 미술 and leave
    // 음악 alone, and the later save keeps both values.
    openSpecialist();
    HoursField* music = tile("3학년 1반")->field(1, "음악");
    typeInto(music, "12");
    // Another device stores 미술 while 음악 waits for its pause.
    cloud.seed(docPath("specialistTeacherHours"),
               {{"semester1", QVariantMap{{"3_1", QVariantMap{{"미술", 3}}}}}});
    EXPECT_TRUE(waitUntil([&] { return tile("3학년 1반")->field(1, "미술")->text() == "3"; }));
    EXPECT_EQ(music->text(), "12");
    EXPECT_TRUE(
        storedBecomes("specialistTeacherHours", 1, {{"3_1", QVariantMap{{"음악", 12}, {"미술", 3}}}}));
    EXPECT_EQ(music->text(), "12");
}

TEST_F(HoursSectionsTest, PerClassFieldsSaveTheWholeTableAndKeepOtherClasses) {
    // 5_3 is not one of the teacher's classes and keeps its targets. The 6-6 cell belongs to no
    // registered class, so it gives no tile.
    signIn(TeacherMode::specialist);
    // 5-3 is no longer taught; 3-1 has a target of a subject taught beyond the periods of the day.
    cloud.seed(
        docPath("specialistTeacherHours"),
        {{"semester1", QVariantMap{{"5_3", QVariantMap{{"체육", 4}}}, {"3_1", QVariantMap{{"체육", 2}}}}},
         {"semester2", QVariantMap{{"5_3", QVariantMap{{"체육", 1}}}}}});
    test::await(container.read(specialistClassRepositoryProvider)->addClass(4, 2));
    test::await(container.read(specialistClassRepositoryProvider)->addClass(3, 1));
    teach(1, "음악", 3, 1);
    teach(2, "미술", 3, 1, 2);
    teach(7, "체육", 3, 1);  // beyond the periods of the day
    teach(3, "음악", 6, 6);  // not a class of the teacher
    startApp(QStringLiteral("/class-management"));
    ASSERT_TRUE(reaches("/class-management"));
    // The tiles are ordered 3_1 then 4_2, although 4_2 was added first. 4-2 has no subjects and so
    // shows the hint.
    ASSERT_TRUE(waitUntil([&] { return perClass() && perClass()->tiles().size() == 2; }));
    EXPECT_EQ(perClass()->tiles()[0]->classKey(), "3_1");
    EXPECT_EQ(perClass()->tiles()[1]->classKey(), "4_2");
    TeacherHoursClassTile* third = tile("3학년 1반");
    // 미술, taught only in semester 2, still gives 3-1 a row, and the rows are ordered 미술 then 음악.
    ASSERT_TRUE(waitUntil([&] { return third->subjects() == QStringList({"미술", "음악"}); }));
    third->setExpanded(true);
    tile("4학년 2반")->setExpanded(true);
    EXPECT_TRUE(showsText("기초시간표에서 이 학급에 과목을 입력하면 행이 생깁니다"));
    EXPECT_EQ(third->field(1, "미술")->accessibleName(), "3학년 1반 미술 1학기");

    typeInto(third->field(1, "음악"), "007");
    typeInto(third->field(1, "미술"), "3");
    typeInto(third->field(2, "미술"), "2");
    // The semester 1 sum is 7 + 3 = 10.
    EXPECT_EQ(third->sumText(1), "1학기 10");
    // 체육, taught only beyond the periods of the day, keeps its target.
    EXPECT_TRUE(storedBecomes(
        "specialistTeacherHours", 1,
        {{"5_3", QVariantMap{{"체육", 4}}}, {"3_1", QVariantMap{{"음악", 7}, {"미술", 3}, {"체육", 2}}}}));
    // Semester 2 keeps 5_3 and gets only the typed 미술 2 for 3_1.
    EXPECT_TRUE(storedBecomes("specialistTeacherHours", 2,
                              {{"5_3", QVariantMap{{"체육", 1}}}, {"3_1", QVariantMap{{"미술", 2}}}}));
    EXPECT_TRUE(waitUntil([&] { return third->field(1, "음악")->text() == "7"; }));
}

TEST_F(HoursSectionsTest, APerClassSaveWritesBackTheEntriesItCouldNotRead) {
    openSpecialist();
    // Entries the section can't read: a text "4", a bare "junk", and 12345678901, which is too
    // large for a 32-bit int. Saving 3_1 must write them back unchanged, with 3_1 replaced.
    const QVariantMap unreadFirst{{"5_3", QVariantMap{{"체육", "4"}}}, {"6_1", "junk"}};
    const QVariantMap unreadSecond{{"5_3", QVariantMap{{"체육", Q_INT64_C(12345678901)}}}};
    QVariantMap first = unreadFirst;
    first.insert("3_1", QVariantMap{{"음악", 10}});
    cloud.seed(docPath("specialistTeacherHours"), {{"semester1", first}, {"semester2", unreadSecond}});
    HoursField* music = tile("3학년 1반")->field(1, "음악");
    ASSERT_TRUE(waitUntil([&] { return music->text() == "10"; }));

    typeInto(music, "11");
    first.insert("3_1", QVariantMap{{"음악", 11}});
    EXPECT_TRUE(storedBecomes("specialistTeacherHours", 1, first));
    EXPECT_TRUE(test::sameFields(storedSemester("specialistTeacherHours", 2), unreadSecond));
}

TEST_F(HoursSectionsTest, TheHomeroomTargetsAreWaitedForBeforeTheirFieldsAndReflect) {
    signIn(TeacherMode::homeroom);
    // The same waiting and failure check applies to the homeroom subjects section.
    openOverSlowTargets("subjectHours", inBothSemesters({{"국어", 34}, {"수학", 25}}));
    expectSectionWaitsForItsTargets({"subjectHours", &subjectHoursProvider, subjects(),
                                     [&] { return homeroomField("국어"); },
                                     [&] { subjects()->applyToClassLog(); }, "34"});
}

TEST_F(HoursSectionsTest, TheSpecialistSubjectTargetsAreWaitedForBeforeTheirFieldsAndReflect) {
    signIn(TeacherMode::homeroom);
    // The same check applies to the specialist subjects section, whose 영어 row comes from the
    // flagged cell.
    flagSpecialistCell("영어");
    openOverSlowTargets("specialistHours", inBothSemesters({{"영어", 34}, {"체육", 51}}));
    expectSectionWaitsForItsTargets({"specialistHours", &specialistHoursProvider, specialistSubjects(),
                                     [&] { return specialistField("영어"); },
                                     [&] { specialistSubjects()->applyToClassLog(); }, "34"});
}

TEST_F(HoursSectionsTest, ThePerClassTargetsAreWaitedForBeforeTheirFieldsAndReflect) {
    signIn(TeacherMode::specialist);
    test::await(container.read(specialistClassRepositoryProvider)->addClass(3, 1));
    teach(1, "음악", 3, 1);
    // The same check applies to the per-class section. The 3_1 value shown is 10, and the stored
    // 5_3 entry must survive.
    openOverSlowTargets(
        "specialistTeacherHours",
        {{"semester1", QVariantMap{{"3_1", QVariantMap{{"음악", 10}}}, {"5_3", QVariantMap{{"체육", 4}}}}}});
    ASSERT_TRUE(waitUntil([&] { return tile("3학년 1반") && !tile("3학년 1반")->subjects().isEmpty(); }));
    tile("3학년 1반")->setExpanded(true);
    expectSectionWaitsForItsTargets({"specialistTeacherHours", &specialistTeacherHoursProvider, perClass(),
                                     [&] { return tile("3학년 1반")->field(1, "음악"); },
                                     [&] { perClass()->applyToClassLog(); }, "10"});
}

TEST_F(HoursSectionsTest, PerClassReflectRefreshesTheTallyOrSaysItFailed) {
    // 음악 is typed in semester 2, outside the tally's semester, then in semester 1. The first
    // reflect fails and re-enables its button. The second one rebuilds the teacher tally, which
    // shows only semester 1's 9.
    openSpecialist();
    seedSemesterDates();
    showTalliesOf(1);
    auto tally = container.listen(specialistTeacherHoursSummaryProvider, [](const auto&, const auto&) {});
    ASSERT_TRUE(waitUntil([&] { return perClassTallyTarget(3, 1, "음악") == 0; }));
    typeInto(tile("3학년 1반")->field(2, "음악"), "5");  // another semester than the tally's
    typeInto(tile("3학년 1반")->field(1, "음악"), "9");
    cloud.faults().failCommit(1);
    perClass()->reflectButton()->click();
    EXPECT_TRUE(failureShown("반영 실패: "));
    EXPECT_TRUE(waitUntil([&] { return perClass()->reflectButton()->isEnabled(); }));

    const int before = builds.teacher;
    perClass()->reflectButton()->click();
    EXPECT_TRUE(showsMessage("수업일지에 반영했어요"));
    EXPECT_GT(builds.teacher, before);
    EXPECT_TRUE(
        test::sameFields(storedSemester("specialistTeacherHours", 1), {{"3_1", QVariantMap{{"음악", 9}}}}));
    EXPECT_TRUE(waitUntil([&] { return perClassTallyTarget(3, 1, "음악") == 9; }));
}

TEST_F(HoursSectionsTest, APerClassSaveKeepsTheTargetsOfSubjectsInHiddenPeriods) {
    // maxPeriods starts at 8, so 미술 at period 7 is listed. Lowering it to 6 hides 미술's row, but
    // saving 음악 keeps 미술's stored 5.
    signIn(TeacherMode::specialist);
    cloud.seed(QStringLiteral("users/%1/years/%2/specialistSettings/current").arg(uid).arg(kYear),
               {{"maxPeriods", 8}});
    cloud.seed(docPath("specialistTeacherHours"),
               {{"semester1", QVariantMap{{"3_1", QVariantMap{{"음악", 10}, {"미술", 5}}}}}});
    test::await(container.read(specialistClassRepositoryProvider)->addClass(3, 1));
    teach(1, "음악", 3, 1);
    teach(7, "미술", 3, 1);
    startApp(QStringLiteral("/class-management"));
    ASSERT_TRUE(reaches("/class-management"));
    ASSERT_TRUE(waitUntil([&] { return perClass() && tile("3학년 1반"); }));
    ASSERT_TRUE(waitUntil([&] { return tile("3학년 1반")->subjects() == QStringList({"미술", "음악"}); }));

    test::await(container.read(specialistSettingsRepositoryProvider)->saveMaxPeriods(6));
    ASSERT_TRUE(waitUntil([&] { return tile("3학년 1반")->subjects() == QStringList({"음악"}); }));
    tile("3학년 1반")->setExpanded(true);
    typeInto(tile("3학년 1반")->field(1, "음악"), "11");
    EXPECT_TRUE(
        storedBecomes("specialistTeacherHours", 1, {{"3_1", QVariantMap{{"음악", 11}, {"미술", 5}}}}));
}

// 미술 leaves the timetable of 3-1; 체육 stays on it, beyond the periods of the day.
TEST_F(HoursSectionsTest, ASubjectGoneFromTheTimetableLosesItsTargetAtTheNextSave) {
    // The tally first shows 미술 at 5. After 미술's cell is deleted, a save drops its target but keeps
    // 체육's 3. After the reflect, the tally has no 미술 row and still has 체육 at 3.
    signIn(TeacherMode::specialist);
    cloud.seed(docPath("specialistTeacherHours"),
               {{"semester1", QVariantMap{{"3_1", QVariantMap{{"음악", 10}, {"미술", 5}, {"체육", 3}}}}}});
    test::await(container.read(specialistClassRepositoryProvider)->addClass(3, 1));
    teach(1, "음악", 3, 1);
    teach(2, "미술", 3, 1);
    teach(7, "체육", 3, 1);
    seedSemesterDates();
    showTalliesOf(1);
    auto tally = container.listen(specialistTeacherHoursSummaryProvider, [](const auto&, const auto&) {});
    startApp(QStringLiteral("/class-management"));
    ASSERT_TRUE(reaches("/class-management"));
    ASSERT_TRUE(waitUntil([&] { return perClass() && tile("3학년 1반"); }));
    ASSERT_TRUE(waitUntil([&] { return tile("3학년 1반")->subjects() == QStringList({"미술", "음악"}); }));
    ASSERT_TRUE(waitUntil([&] { return perClassTallyTarget(3, 1, "미술") == 5; }));

    test::await(container.read(specialistTimetableRepositoryProvider)->deleteCell(1, 2, 1));
    ASSERT_TRUE(waitUntil([&] { return tile("3학년 1반")->subjects() == QStringList({"음악"}); }));
    tile("3학년 1반")->setExpanded(true);
    typeInto(tile("3학년 1반")->field(1, "음악"), "11");
    EXPECT_TRUE(
        storedBecomes("specialistTeacherHours", 1, {{"3_1", QVariantMap{{"음악", 11}, {"체육", 3}}}}));

    perClass()->reflectButton()->click();
    EXPECT_TRUE(showsMessage("수업일지에 반영했어요"));
    EXPECT_TRUE(waitUntil([&] { return perClassTallyTarget(3, 1, "음악") == 11; }));
    EXPECT_EQ(perClassTallyTarget(3, 1, "미술"), std::nullopt);
    EXPECT_EQ(perClassTallyTarget(3, 1, "체육"), 3);
}

TEST_F(HoursSectionsTest, ARenamedClassRenamesItsTileAndFields) {
    // A custom class is taught 음악 under its own grade and class number.
    signIn(TeacherMode::specialist);
    const SpecialistClass custom =
        test::await(container.read(specialistClassRepositoryProvider)->addCustomClass("방과후 합창반"));
    teach(1, "음악", custom.grade, custom.classNumber);
    startApp(QStringLiteral("/class-management"));
    ASSERT_TRUE(reaches("/class-management"));
    ASSERT_TRUE(waitUntil([&] { return perClass() && tile("방과후 합창반"); }));
    TeacherHoursClassTile* shown = tile("방과후 합창반");
    ASSERT_TRUE(waitUntil([&] { return !shown->subjects().isEmpty(); }));
    shown->setExpanded(true);

    // Renaming keeps the same tile object and its expanded state. The header title and the fields'
    // accessible names follow the new name.
    test::await(container.read(specialistClassRepositoryProvider)->renameClass(custom.id, "합창단"));
    EXPECT_TRUE(waitUntil([&] { return tile("합창단") == shown; }));
    EXPECT_TRUE(shown->isExpanded());
    QStringList titles;
    for (const QLabel* label : shown->header()->findChildren<QLabel*>())
        titles.append(label->text());
    EXPECT_TRUE(titles.contains("합창단"));
    EXPECT_FALSE(titles.contains("방과후 합창반"));
    EXPECT_EQ(shown->field(2, "음악")->accessibleName(), "합창단 음악 2학기");
}

TEST_F(HoursSectionsTest, ThePerClassHintWithoutClasses) {
    // Specialist mode with no registered class shows only the per-class hint.
    openSpecialist(false);
    EXPECT_TRUE(waitUntil([&] { return perClass()->emptyHint()->isVisible(); }));
    EXPECT_EQ(perClass()->emptyHint()->text(), "담당 학급을 먼저 등록하면 학급별 기준시수 입력이 표시됩니다");
}

// Stores for the pictures of the hour sections (scripts/screenshot-hours): "homeroom" (3학년 2반 with
// targets, 창체 included, and 영어 and 체육 flagged as specialist lessons), "homeroom-plain" (no flagged cell
// and no targets) and "specialist" (four classes, one without subjects, with targets in both semesters).
TEST_F(HoursSectionsTest, ScreenshotStores) {
    // Skipped unless the environment names a target folder, so normal runs write nothing outside
    // the fake cloud.
    const QString target = qEnvironmentVariable("QUILLORY_SCREENSHOT_STORE");
    if (target.isEmpty())
        GTEST_SKIP() << "QUILLORY_SCREENSHOT_STORE is not set";
    // Copies every file in the fake cloud's data folder into target/name. Existing files are
    // removed first, because QFile::copy does not overwrite.
    const auto copyStoreTo = [&](const QString& name) {
        // Lets pending writes land before the folder is copied.
        test::drainEvents();
        const QDir from(cloud.dataFolder());
        const QDir to(target + QLatin1Char('/') + name);
        ASSERT_TRUE(to.mkpath(QStringLiteral(".")));
        for (const QString& file : from.entryList(QDir::Files)) {
            QFile::remove(to.filePath(file));
            ASSERT_TRUE(QFile::copy(from.filePath(file), to.filePath(file))) << file.toStdString();
        }
    };
    // Writes three six-period days in both semesters. With flagged set, 영어 and 체육 become
    // specialist lessons; a second call rewrites the same cells.
    const auto homeroomWeek = [&](bool flagged) {
        const QList<QStringList> days{{"국어", "수학", "사회", "과학", "자율", "동아리"},
                                      {"영어", "국어", "체육", "음악", "미술", "진로"},
                                      {"국어", "도덕", "수학", "체육", "과학", "사회"}};
        for (int semester : {1, 2}) {
            for (int day = 0; day < days.size(); ++day) {
                for (int period = 1; period <= days[day].size(); ++period) {
                    TimetableEntry cell;
                    cell.weekday = day + 1;
                    cell.period = period;
                    cell.subject = days[day][period - 1];
                    cell.isSpecialist = flagged && (cell.subject == "영어" || cell.subject == "체육");
                    test::await(container.read(timetableRepositoryProvider)->upsertEntry(cell, semester));
                }
            }
        }
    };

    signIn(TeacherMode::homeroom);
    seedSemesterDates();
    cloud.seed(QStringLiteral("users/%1/years/%2/classInfo/current").arg(uid).arg(kYear),
               {{"grade", 3}, {"classNumber", 2}, {"maxPeriods", 6}, {"year", kYear}});
    homeroomWeek(false);
    // Copied before the cells are flagged and any targets are seeded: this is the plain homeroom
    // store.
    copyStoreTo("homeroom-plain");
    homeroomWeek(true);
    const QVariantMap homeroomTargets{{"국어", 102},  {"수학", 68}, {"사회", 51}, {"과학", 51},
                                      {"음악", 34},   {"미술", 34}, {"도덕", 17}, {"자율", 20},
                                      {"동아리", 17}, {"진로", 10}, {"봉사", 5}};
    cloud.seed(docPath("subjectHours"), {{"semester1", homeroomTargets}, {"semester2", homeroomTargets}});
    const QVariantMap specialistTargets{{"영어", 34}, {"체육", 51}};
    cloud.seed(docPath("specialistHours"),
               {{"semester1", specialistTargets}, {"semester2", specialistTargets}});
    copyStoreTo("homeroom");

    // A second signIn creates a new user, so the specialist store holds none of the homeroom data.
    // 방과후 합창반 is taught nothing.
    signIn(TeacherMode::specialist);
    seedSemesterDates();
    for (const auto& [grade, number] : {std::pair{3, 1}, {3, 2}, {4, 1}})
        test::await(container.read(specialistClassRepositoryProvider)->addClass(grade, number));
    test::await(container.read(specialistClassRepositoryProvider)->addCustomClass("방과후 합창반"));
    teach(1, "음악", 3, 1);
    teach(2, "음악", 3, 2);
    teach(3, "체육", 3, 2);
    // 4-1 is taught only in semester 2.
    teach(4, "음악", 4, 1, 2);
    teach(1, "음악", 3, 1, 2);
    cloud.seed(QStringLiteral("users/%1/years/%2/specialistSettings/current").arg(uid).arg(kYear),
               {{"specialistSubjects", QStringList{"음악", "체육"}}});
    cloud.seed(docPath("specialistTeacherHours"),
               {{"semester1", QVariantMap{{"3_1", QVariantMap{{"음악", 34}}},
                                          {"3_2", QVariantMap{{"음악", 34}, {"체육", 51}}}}},
                {"semester2", QVariantMap{{"3_1", QVariantMap{{"음악", 30}}},
                                          {"3_2", QVariantMap{{"음악", 32}}},
                                          {"4_1", QVariantMap{{"음악", 17}}}}}});
    copyStoreTo("specialist");
}

}  // namespace
}  // namespace quillory
