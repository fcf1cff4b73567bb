/*
 * Exercises AutoHoursAdjustNotifier against the real repositories on a fake cloud, with no widgets
 * involved. Classroom builds a provider container with the cloud app, null shared preferences and
 * a notifier constructed with 300ms, seeds a homeroom class with 국어 everywhere and a large 수학
 * target in both semesters, and pre-reads the preview's inputs. A table of SequenceCase values
 * runs steps on a room and compares the resulting state field by field. Some cases hold targets or
 * class info loading through test-driven streams. The write tests apply and take back through the
 * class log store, including failing batch commits and a cell edited between the two, and a last
 * test checks which subjects are offered for locking.
 */
#include "app/core/utils/state_error.h"
#include "app/data/models/school_settings.h"
#include "app/data/providers/class_log_providers.h"
#include "app/data/providers/semester_providers.h"
#include "app/data/providers/shared_data_providers.h"
#include "app/features/class_log/providers/auto_hours_adjust_providers.h"
#include "app/features/class_management/providers/class_info_providers.h"
#include "app/features/class_management/providers/hours_target_providers.h"
#include "app/features/class_management/providers/school_event_providers.h"
#include "app/features/settings/providers/settings_providers.h"
#include "tests/app/features/class_log/class_log_fixtures.h"
#include "tests/support/cloud_fixture.h"
#include "tests/support/fake_clock.h"
#include "tests/support/isolated_settings.h"
#include "tests/support/stream_controller.h"
#include "tests/support/wait.h"

#include <gtest/gtest.h>

#include <functional>

namespace quillory {
namespace {

using test::midnight;
using namespace std::chrono_literals;

// The semester bounds match those that Classroom saves by default, so the expected start and end
// dates can be compared directly.
constexpr int kYear = 2026;
const QDate kFirstStart(2026, 3, 2);
const QDate kFirstEnd(2026, 7, 17);
const QDate kSecondStart(2026, 8, 17);
const QDate kSecondEnd(2026, 12, 31);
// The selected week decides which semester initFromContext picks: the April Monday lies in
// semester 1, and the September Monday lies in semester 2.
const QDate kSpringMonday(2026, 4, 6);
const QDate kAutumnMonday(2026, 9, 7);

// This is the error set when an input changes while a preview is being made.
const QString kStaleMessage = QStringLiteral("설정이 변경되었습니다. 미리보기를 다시 생성하세요.");
// This error is produced both when no semester settings exist and when the chosen semester's dates
// are unset.
const QString kNoSettings =
    QStringLiteral("미리보기 생성 실패: 학기 설정이 없어요. 학급구성에서 학기를 먼저 입력해주세요.");

// A signed-in homeroom teacher of 2026 on the real store: 국어 in every period of both semesters, and
// targets that leave 수학 far short, so a preview always has changes (more than one batch of 200).
class Classroom {
public:
    // Members are built in declaration order: the clock first, then the isolated settings, then
    // the cloud, then uid_, whose sign-in needs cloud_. The container comes last because its
    // overrides take the address of cloud_.app(). Moving container_ above cloud_ would hand it an
    // unbuilt cloud.
    explicit Classroom(QDate today, std::vector<state::Override> extra = {}, bool withSettings = true,
                       SemesterSettings settings = test::semesters(kFirstStart, kFirstEnd, kSecondStart,
                                                                   kSecondEnd))
        : clock_(midnight(today)), uid_(cloud_.signInNewUser().uid), container_(overrides(std::move(extra))) {
        cloud_.seed("users/" + uid_ + "/settings/school",
                    SchoolSettings{kYear, std::nullopt, TeacherMode::homeroom}.toJson());
        // The notifier is subscribed before any step runs, and the subscription is held for the
        // room's lifetime.
        keep(autoHoursAdjustNotifierProvider);
        EXPECT_TRUE(test::waitUntil([&] { return container_.read(activeSchoolYearProvider) == kYear; }));
        // When withSettings is false, no semester settings are saved, which gives the no-settings
        // case its empty dates.
        if (withSettings)
            saveSettings(settings);
        // Each timetable cell is written with both 1 and 2 as the second argument, so both
        // semesters get the same six periods of 국어.
        for (const TimetableEntry& cell : test::uniformTimetable(QStringLiteral("국어"), 6)) {
            test::await(container_.read(timetableRepositoryProvider)->upsertEntry(cell, 1));
            test::await(container_.read(timetableRepositoryProvider)->upsertEntry(cell, 2));
        }
        SubjectHoursTarget targets;
        targets.semester1 = {{QStringLiteral("국어"), 100}, {QStringLiteral("수학"), 300}};
        // Semester 2 gets a copy of semester 1's targets, so a preview on either semester has 수학
        // to fill.
        targets.semester2 = targets.semester1;
        test::await(container_.read(subjectHoursRepoProvider)->saveRemoving(targets, {}, 1));
        // The inputs of a preview are read once before it starts, so that only a held one keeps it waiting.
        warm(subjectHoursProvider);
        warm(allSchoolEventsProvider);
        warm(allCustomHolidaysProvider);
        warm(timetableForSemesterProvider(1));
        warm(timetableForSemesterProvider(2));
        warm(classInfoProvider);
    }

    // Saving is not enough on its own. The wait lasts until the loaded settings carry the same
    // semester-1 start and end, so a later read cannot see the previous value. Semester 2's dates
    // are not compared.
    void saveSettings(const SemesterSettings& settings) {
        test::await(container_.read(semesterSettingsRepoProvider)->save(settings));
        keep(semesterSettingsProvider);
        EXPECT_TRUE(test::waitUntil([&] {
            // currentValue() yields an optional around the settings value, so the check needs the
            // two dereferences and the extra null test.
            const auto loaded = container_.read(semesterSettingsProvider).currentValue();
            return loaded && *loaded && (*loaded)->semester1Start == settings.semester1Start &&
                   (*loaded)->semester1End == settings.semester1End;
        }));
    }
    // The selected week is the context that initFromContext reads to choose a semester.
    void showWeek(const QDate& monday) {
        container_.read(selectedWeekProvider.notifier).setState(midnight(monday));
    }

    AutoHoursAdjustNotifier& notifier() { return container_.read(autoHoursAdjustNotifierProvider.notifier); }
    AutoHoursAdjustState state() { return container_.read(autoHoursAdjustNotifierProvider); }
    // These helpers await each future to its end, so a state read afterwards shows the finished
    // operation. A step that needs to act mid-preview calls generatePreview directly instead.
    void preview() { test::await(notifier().generatePreview()); }
    void apply() { test::await(notifier().apply()); }
    void revert() { test::await(notifier().revert()); }

    // The range spans from semester 1's start to semester 2's end, so logs written in either
    // semester are returned.
    QList<ClassLogEntry> storedLogs() {
        return test::await(container_.read(classLogRepositoryProvider)
                               ->getForRange(midnight(kFirstStart), midnight(kSecondEnd)));
    }
    state::ProviderContainer& container() { return container_; }
    test::CloudFixture& cloud() { return cloud_; }

private:
    // The waitUntil result is ignored, so an input held loading costs up to 2000 and then the
    // constructor carries on.
    template <typename P>
    void warm(const P& provider) {
        keep(provider);
        test::waitUntil(
            [&] {
                const auto value = container_.read(provider);
                return value.currentValue().has_value() || value.hasError();
            },
            2000);
    }
    // The no-op listener keeps a subscription on the provider, stored until the room is destroyed.
    template <typename P>
    void keep(const P& provider) {
        subscriptions_.push_back(container_.listen(provider, [](const auto&, const auto&) {}));
    }
    // The three base overrides come first and any extras are appended after them. The extras
    // replace input providers with held streams.
    std::vector<state::Override> overrides(std::vector<state::Override> extra) {
        std::vector<state::Override> all{cloudAppProvider.overrideWithValue(&cloud_.app()),
                                         sharedPreferencesProvider.overrideWithValue(nullptr),
                                         autoHoursAdjustNotifierProvider.overrideWith([] {
                                             return std::make_unique<AutoHoursAdjustNotifier>(300ms);
                                         })};
        for (state::Override& override : extra)
            all.push_back(std::move(override));
        return all;
    }

    test::FakeClock clock_;
    test::IsolatedSettings settings_;
    test::CloudFixture cloud_;
    QString uid_;
    state::ProviderContainer container_;
    std::vector<state::ProviderSubscription> subscriptions_;
};

// What a case expects of the state after its steps; fields left empty are not checked.
struct Expected {
    std::optional<int> semester;
    AutoAdjustMode mode = AutoAdjustMode::spread;
    std::optional<QDate> start;
    std::optional<QDate> end;
    bool stale = false;
    bool hasPreview = false;
    std::optional<QString> error;
    QSet<QString> locked;
};

// The table fills cases by position after expected: withSettings, then holdTargets, then
// holdClassInfo. For example, "true, false, true" keeps the settings, loads the targets and holds
// class info.
struct SequenceCase {
    const char* name;
    QDate today;
    QDate week;
    std::function<void(Classroom&)> steps;
    Expected expected;
    bool withSettings = true;
    // Inputs held loading (or failed by the steps) through a stream the test drives.
    bool holdTargets = false;
    bool holdClassInfo = false;
};

// These streams are shared by all cases at file scope. While nothing is added to them, an
// overridden provider stays loading, and a step can push an error into them.
test::StreamController<SubjectHoursTarget> heldTargets;
test::StreamController<std::optional<ClassInfo>> heldClassInfo;

// Only the inputs a case asks to hold are overridden, and the rest come from the real store.
std::vector<state::Override> heldInputs(const SequenceCase& c) {
    std::vector<state::Override> overrides;
    if (c.holdTargets)
        overrides.push_back(
            subjectHoursProvider.overrideWith([](state::Ref&) { return heldTargets.stream(); }));
    if (c.holdClassInfo)
        overrides.push_back(
            classInfoProvider.overrideWith([](state::Ref&) { return heldClassInfo.stream(); }));
    return overrides;
}

void init(Classroom& room) {
    room.notifier().initFromContext();
}

// This reads the context first, because generatePreview works from the semester and dates that
// initialization sets.
void initAndPreview(Classroom& room) {
    init(room);
    room.preview();
}

const SequenceCase kSequences[] = {
    {"opening in semester 1 spreads over the whole semester",
     QDate(2026, 5, 12),
     kSpringMonday,
     init,
     {.semester = 1, .start = kFirstStart, .end = kFirstEnd}},
    {"opening on a week of semester 2 takes semester 2",
     QDate(2026, 5, 12),
     kAutumnMonday,
     init,
     {.semester = 2, .start = kSecondStart, .end = kSecondEnd}},
    {"end of term from a day inside the semester starts today",
     QDate(2026, 5, 12),
     kSpringMonday,
     [](Classroom& room) {
         // Today, 2026-05-12, lies inside semester 1, so switching to endTerm moves the start to
         // today while the end stays on the semester's last day.
         init(room);
         room.notifier().setMode(AutoAdjustMode::endTerm);
     },
     {.semester = 1, .mode = AutoAdjustMode::endTerm, .start = QDate(2026, 5, 12), .end = kFirstEnd}},
    {"end of term from a day outside the semester starts on its first day",
     QDate(2026, 8, 3),
     kSpringMonday,
     [](Classroom& room) {
         // Today, 2026-08-03, is after semester 1 ends on 07-17, and the spring week still picks
         // semester 1, so the endTerm start falls back to 03-02.
         init(room);
         room.notifier().setMode(AutoAdjustMode::endTerm);
     },
     {.semester = 1, .mode = AutoAdjustMode::endTerm, .start = kFirstStart, .end = kFirstEnd}},
    {"back to spread restores the first day",
     QDate(2026, 5, 12),
     kSpringMonday,
     [](Classroom& room) {
         init(room);
         room.notifier().setMode(AutoAdjustMode::endTerm);
         room.notifier().setMode(AutoAdjustMode::spread);
     },
     {.semester = 1, .start = kFirstStart, .end = kFirstEnd}},
    {"a start picked in the spread mode is ignored",
     QDate(2026, 5, 12),
     kSpringMonday,
     [](Classroom& room) {
         init(room);
         // In spread mode a picked start leaves adjustStart on the semester's first day.
         room.notifier().setAdjustStart(QDate(2026, 6, 1));
     },
     {.semester = 1, .start = kFirstStart, .end = kFirstEnd}},
    {"a lock toggled after a preview marks it stale, and toggling back does not clear it",
     QDate(2026, 5, 12),
     kSpringMonday,
     [](Classroom& room) {
         // Toggling 수학 twice leaves the lock set empty, yet the preview stays marked stale. The
         // preview itself is kept.
         initAndPreview(room);
         room.notifier().toggleLockedSubject(QStringLiteral("수학"));
         room.notifier().toggleLockedSubject(QStringLiteral("수학"));
     },
     {.semester = 1, .start = kFirstStart, .end = kFirstEnd, .stale = true, .hasPreview = true}},
    {"changing the semester drops the preview and the locks",
     QDate(2026, 5, 12),
     kSpringMonday,
     [](Classroom& room) {
         // Switching semesters resets the dates to semester 2's range and drops the earlier
         // preview and the 국어 lock.
         init(room);
         room.notifier().toggleLockedSubject(QStringLiteral("국어"));
         room.preview();
         room.notifier().setSemester(2);
     },
     {.semester = 2, .start = kSecondStart, .end = kSecondEnd}},
    {"a start after the semester ends is refused",
     QDate(2026, 5, 12),
     kSpringMonday,
     [](Classroom& room) {
         init(room);
         room.notifier().setMode(AutoAdjustMode::endTerm);
         // The start of 2026-08-01 is kept in the state even though it falls after semester 1's
         // end of 07-17, and the preview then fails with the end-before-start error.
         room.notifier().setAdjustStart(QDate(2026, 8, 1));
         room.preview();
     },
     {.semester = 1,
      .mode = AutoAdjustMode::endTerm,
      .start = QDate(2026, 8, 1),
      .end = kFirstEnd,
      .error = QStringLiteral("종료일이 시작일보다 빠를 수 없어요.")}},
    {"a start before the semester is moved to its first day",
     QDate(2026, 5, 12),
     kSpringMonday,
     [](Classroom& room) {
         init(room);
         room.notifier().setMode(AutoAdjustMode::endTerm);
         // The state keeps the start of 02-02, but the preview's first change still falls on or
         // after 03-02, so the start is clamped when the preview is made.
         room.notifier().setAdjustStart(QDate(2026, 2, 2));
         room.preview();
         ASSERT_TRUE(room.state().preview);
         EXPECT_GE(room.state().preview->changes.front().date, kFirstStart);
     },
     {.semester = 1,
      .mode = AutoAdjustMode::endTerm,
      .start = QDate(2026, 2, 2),
      .end = kFirstEnd,
      .hasPreview = true}},
    {"dates left outside the semester on one side fail with its range",
     QDate(2026, 5, 12),
     kSpringMonday,
     [](Classroom& room) {
         init(room);
         // After initialization semester 1 is moved to 08-03 through 08-14, while the state keeps
         // the old 03-02 to 07-17. Both dates now lie before the new range, and the error quotes
         // that range.
         room.saveSettings(test::semesters(QDate(2026, 8, 3), QDate(2026, 8, 14), kSecondStart, kSecondEnd));
         room.preview();
     },
     {.semester = 1,
      .start = kFirstStart,
      .end = kFirstEnd,
      .error =
          QStringLiteral("미리보기 생성 실패: 선택한 기간이 1학기 범위(2026.08.03 ~ 2026.08.14) 밖이에요. "
                         "학기 안의 날짜를 선택해주세요.")}},
    {"an input changed while the preview is made discards it",
     QDate(2026, 5, 12),
     kSpringMonday,
     [](Classroom& room) {
         init(room);
         // The preview is started but not awaited, and the mode change lands while it runs. The
         // finished preview is thrown away, stale is set, and the start moves to today as endTerm
         // requires.
         auto making = room.notifier().generatePreview();
         room.notifier().setMode(AutoAdjustMode::endTerm);
         test::await(std::move(making));
     },
     {.semester = 1,
      .mode = AutoAdjustMode::endTerm,
      .start = QDate(2026, 5, 12),
      .end = kFirstEnd,
      .stale = true,
      .error = kStaleMessage}},
    {"class info still loading names its label",
     QDate(2026, 5, 12),
     kSpringMonday,
     initAndPreview,
     {.semester = 1,
      .start = kFirstStart,
      .end = kFirstEnd,
      .error = QStringLiteral(
          "미리보기 생성 실패: 학급 정보 데이터를 불러오는 중입니다. 잠시 후 다시 시도하세요.")},
     true,
     false,
     true},
    {"targets and class info still loading name the targets first",
     QDate(2026, 5, 12),
     kSpringMonday,
     initAndPreview,
     {.semester = 1,
      .start = kFirstStart,
      .end = kFirstEnd,
      .error = QStringLiteral(
          "미리보기 생성 실패: 과목 기준시수 데이터를 불러오는 중입니다. 잠시 후 다시 시도하세요.")},
     true,
     true,
     true},
    {"failed targets name their failure",
     QDate(2026, 5, 12),
     kSpringMonday,
     [](Classroom& room) {
         // Draining events lets the running preview wait on the held targets before the error is
         // pushed. The error's text comes back behind the targets-load prefix.
         init(room);
         auto making = room.notifier().generatePreview();
         test::drainEvents();
         heldTargets.addError(std::make_exception_ptr(StateError(QStringLiteral("읽을 수 없어요"))));
         test::await(std::move(making));
     },
     {.semester = 1,
      .start = kFirstStart,
      .end = kFirstEnd,
      .error = QStringLiteral("미리보기 생성 실패: 과목 기준시수 로드 실패: 읽을 수 없어요")},
     true,
     true},
    {"without semester settings no dates are offered and a preview says why",
     QDate(2026, 5, 12),
     kSpringMonday,
     initAndPreview,
     {.semester = 1, .error = kNoSettings},
     false},
};

class AutoHoursAdjustSequenceTest : public ::testing::TestWithParam<SequenceCase> {};

TEST_P(AutoHoursAdjustSequenceTest, StepsLeaveTheExpectedState) {
    const SequenceCase& c = GetParam();
    // Held inputs are wired into the container through overrides, so they must be known before the
    // room exists.
    Classroom room(c.today, heldInputs(c), c.withSettings);
    room.showWeek(c.week);
    c.steps(room);
    const AutoHoursAdjustState state = room.state();
    EXPECT_EQ(state.semester, c.expected.semester);
    EXPECT_EQ(state.mode, c.expected.mode);
    EXPECT_EQ(state.adjustStart, c.expected.start);
    EXPECT_EQ(state.adjustEnd, c.expected.end);
    EXPECT_EQ(state.stale, c.expected.stale);
    EXPECT_EQ(state.preview.has_value(), c.expected.hasPreview);
    EXPECT_EQ(state.error, c.expected.error);
    EXPECT_EQ(state.lockedSubjects, c.expected.locked);
    // Because every step has been awaited, no operation may still be running when the state is
    // checked.
    EXPECT_FALSE(state.busy());
}

// Cases are named by index because the descriptive names contain spaces, which gtest parameter
// names do not allow.
INSTANTIATE_TEST_SUITE_P(Sequences, AutoHoursAdjustSequenceTest, ::testing::ValuesIn(kSequences),
                         [](const auto& info) { return "case" + std::to_string(info.index); });

TEST(AutoHoursAdjustSettingsTest, ASemesterWithUnsetDatesOffersNoDates) {
    SemesterSettings settings = test::semesters(kFirstStart, kFirstEnd, kSecondStart, kSecondEnd);
    // A semester-2 start at epoch 0 counts as unset, so choosing semester 2 offers no dates, and a
    // preview fails with the no-settings error.
    settings.semester2Start = QDateTime::fromMSecsSinceEpoch(0);
    Classroom room(QDate(2026, 5, 12), {}, true, settings);
    room.showWeek(kSpringMonday);
    room.notifier().initFromContext();
    room.notifier().setSemester(2);
    EXPECT_EQ(room.state().adjustStart, std::nullopt);
    EXPECT_EQ(room.state().adjustEnd, std::nullopt);
    room.preview();
    EXPECT_EQ(room.state().error, kNoSettings);
}

// Writing through the real class log repository and taking it back.
class AutoHoursAdjustWriteTest : public ::testing::Test {
protected:
    // The room is built before SetUp runs, with the default two-subject targets and the 국어
    // timetable already saved.
    Classroom room_{QDate(2026, 5, 12)};

    // The wait for three loaded entries makes sure the first preview already sees 영어.
    void SetUp() override {
        // Two short subjects fill two cells a pass, so the 200 passes plan more changes than one batch holds.
        SubjectHoursTarget targets;
        targets.semester1 = {
            {QStringLiteral("국어"), 100}, {QStringLiteral("수학"), 300}, {QStringLiteral("영어"), 300}};
        targets.semester2 = targets.semester1;
        test::await(room_.container().read(subjectHoursRepoProvider)->saveRemoving(targets, {}, 1));
        ASSERT_TRUE(test::waitUntil([&] {
            const auto loaded = room_.container().read(subjectHoursProvider).currentValue();
            return loaded && loaded->semester1.size() == 3;
        }));
        room_.showWeek(kSpringMonday);
        room_.notifier().initFromContext();
    }
    QSet<QString> idsOf(const QList<ClassLogEntry>& logs) {
        QSet<QString> ids;
        for (const ClassLogEntry& entry : logs)
            ids.insert(entry.id());
        return ids;
    }
    // The ids of the preview's first `count` changes (all by default), in its order.
    QSet<QString> plannedIds(qsizetype count = -1) {
        QSet<QString> ids;
        for (const AutoAdjustCellChange& change : room_.state().preview->changes.first(
                 count < 0 ? room_.state().preview->changes.size()
                           : std::min(count, room_.state().preview->changes.size())))
            ids.insert(ClassLogEntry::buildId(midnight(change.date), change.period));
        return ids;
    }
};

TEST_F(AutoHoursAdjustWriteTest, AnApplyWritesEveryChangeAndATakeBackRemovesThem) {
    room_.preview();
    ASSERT_TRUE(room_.state().preview);
    const QSet<QString> planned = plannedIds();
    // More than 200 planned cells means the apply needs at least two commits.
    ASSERT_GT(planned.size(), 200);  // two batches

    room_.apply();
    AutoHoursAdjustState state = room_.state();
    EXPECT_EQ(state.error, std::nullopt);
    // All planned cells count as written, with none in the second count.
    EXPECT_EQ(state.applyResult, (AutoAdjustAppliedCounts{int(planned.size()), 0}));
    // appliedIds maps each written id to a subject, and its keys must equal the plan exactly.
    EXPECT_EQ(QSet<QString>(state.appliedIds.keyBegin(), state.appliedIds.keyEnd()), planned);
    EXPECT_TRUE(state.appliedIds.values().contains(QStringLiteral("수학")));
    EXPECT_EQ(idsOf(room_.storedLogs()), planned);

    room_.revert();
    state = room_.state();
    EXPECT_EQ(state.revertedCount, int(planned.size()));
    EXPECT_EQ(state.revertKept, 0);
    EXPECT_TRUE(state.appliedIds.isEmpty());
    EXPECT_EQ(state.applyResult, std::nullopt);
    EXPECT_TRUE(state.stale);  // the preview on screen no longer matches the store
    EXPECT_TRUE(room_.storedLogs().isEmpty());
}

TEST_F(AutoHoursAdjustWriteTest, AFailedBatchKeepsItsIdsForTheTakeBack) {
    struct Case {
        int failingCommit;
        QString error;
    };
    // A failing first commit stores nothing but still records the first 200 ids. A failing second
    // commit stores 200 cells and records every planned id, including those of the failed batch,
    // for the take-back.
    for (const Case& c :
         {Case{1, QStringLiteral("적용 실패: ")},
          Case{2, QStringLiteral("200건까지 저장한 뒤 중단됐어요. 나머지 칸은 저장되지 않았어요. "
                                 "[되돌리기]로 되돌리거나 미리보기를 다시 만들어 적용해 주세요.")}}) {
        SCOPED_TRACE(c.failingCommit);
        room_.preview();
        ASSERT_TRUE(room_.state().preview);
        ASSERT_GT(room_.state().preview->changes.size(), 200);
        // An upper bound of 400 changes means two commits cover the plan, so plannedIds(200 * 2)
        // is the whole plan.
        ASSERT_LE(room_.state().preview->changes.size(), 400);
        // The committed batches and the failed one.
        const QSet<QString> kept = plannedIds(200 * c.failingCommit);
        room_.cloud().faults().failCommit(c.failingCommit);
        room_.apply();
        AutoHoursAdjustState state = room_.state();
        ASSERT_TRUE(state.error);
        EXPECT_TRUE(state.error->startsWith(c.error)) << state.error->toStdString();
        EXPECT_TRUE(state.applyInterrupted);
        EXPECT_EQ(state.applyResult, std::nullopt);
        EXPECT_EQ(QSet<QString>(state.appliedIds.keyBegin(), state.appliedIds.keyEnd()), kept);
        EXPECT_EQ(room_.storedLogs().size(), c.failingCommit == 1 ? 0 : 200);

        // The fault is cleared before reverting, so the take-back's own writes succeed. The same
        // room is reused by the next case, and the empty store is checked here.
        room_.cloud().faults().clear();
        room_.revert();
        state = room_.state();
        EXPECT_EQ(state.error, std::nullopt);
        EXPECT_FALSE(state.applyInterrupted);
        EXPECT_TRUE(state.appliedIds.isEmpty());
        EXPECT_TRUE(room_.storedLogs().isEmpty());
    }
}

TEST_F(AutoHoursAdjustWriteTest, TwoAppliesAreTakenBackAtOnceAndACellChangedSinceStays) {
    // The last weeks first, then the rest of the semester.
    room_.notifier().setMode(AutoAdjustMode::endTerm);
    room_.notifier().setAdjustStart(QDate(2026, 7, 6));
    room_.preview();
    const QSet<QString> first = plannedIds();
    room_.apply();
    room_.notifier().setMode(AutoAdjustMode::spread);
    room_.preview();
    ASSERT_TRUE(room_.state().preview);
    // The first apply's result is cleared by the new preview, while its recorded ids remain for
    // the combined take-back.
    EXPECT_EQ(room_.state().applyResult, std::nullopt);  // a new preview clears the last result only
    const QSet<QString> second = plannedIds();
    ASSERT_FALSE(second.intersects(first));
    room_.apply();
    const AutoHoursAdjustState applied = room_.state();
    EXPECT_EQ(QSet<QString>(applied.appliedIds.keyBegin(), applied.appliedIds.keyEnd()), first + second);

    // The teacher writes over one of the cells meanwhile.
    const AutoAdjustCellChange touched = applied.preview->changes.front();
    test::await(room_.container()
                    .read(classLogRepositoryProvider)
                    ->saveRange(midnight(touched.date), touched.period, touched.period,
                                QStringLiteral("과학"), QString(), QString(), false));
    room_.revert();
    const AutoHoursAdjustState state = room_.state();
    EXPECT_EQ(state.revertedCount, int((first + second).size()) - 1);
    EXPECT_EQ(state.revertKept, 1);
    const QList<ClassLogEntry> left = room_.storedLogs();
    ASSERT_EQ(left.size(), 1);
    EXPECT_EQ(left.front().subject, QStringLiteral("과학"));
}

// Only the listed subjects may be offered. 과학 has a target of 0; 창체 and 봉사 are excluded by name,
// 봉사 even though it is in the timetable; 음악 sits in period 7. 체육 gets in through the timetable
// alone.
TEST(AutoHoursAdjustCandidatesTest, StandardSubjectsFirstWithoutExcludedNames) {
    Classroom room(QDate(2026, 5, 12));
    room.showWeek(kSpringMonday);
    SubjectHoursTarget targets;
    targets.semester1 = {{QStringLiteral("코딩"), 3}, {QStringLiteral("수학"), 10},
                         {QStringLiteral("창체"), 4}, {QStringLiteral("국어"), 5},
                         {QStringLiteral("과학"), 0}, {QStringLiteral("봉사"), 2}};
    // These targets replace the two that the room saved, while the room's 국어 timetable stays in
    // place.
    test::await(room.container().read(subjectHoursRepoProvider)->saveRemoving(targets, {}, 1));
    const auto timetable = room.container().read(timetableRepositoryProvider);
    test::await(timetable->upsertEntry(test::timetableCell(1, 1, QStringLiteral("체육")), 1));
    test::await(
        timetable->upsertEntry(test::timetableCell(2, 7, QStringLiteral("음악")), 1));  // beyond the day
    test::await(timetable->upsertEntry(test::timetableCell(3, 1, QStringLiteral("봉사")), 1));

    // The held listener keeps the candidate provider active while the poll rereads it.
    auto held =
        room.container().listen(autoHoursAdjustCandidateSubjectsProvider, [](const auto&, const auto&) {});
    const QStringList expected{QStringLiteral("국어"), QStringLiteral("수학"), QStringLiteral("체육"),
                               QStringLiteral("코딩")};
    EXPECT_TRUE(test::waitUntil([&] {
        return room.container().read(autoHoursAdjustCandidateSubjectsProvider) == expected;
    })) << room.container().read(autoHoursAdjustCandidateSubjectsProvider).join(',').toStdString();
}

}  // namespace
}  // namespace quillory
