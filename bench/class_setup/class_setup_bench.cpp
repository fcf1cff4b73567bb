// Navigation to the set-up page: from go("/class-management") on the shown dashboard to the first painted
// frame of the page, for a homeroom and a specialist teacher with a school year of records in the store.
// The counter "loaded_ms" is the time to the first frame that shows the stored values (the class badge, the
// enabled periods selector, the semester dates ready to save, the events' count, and for the specialist the
// chosen subjects and the rows of the 12 classes). The whole program runs in
// this process on the offscreen platform unless another is set.
#include "app/data/providers/shared_data_providers.h"
#include "app/features/class_management/providers/school_event_providers.h"
#include "app/features/class_management/providers/specialist_providers.h"
#include "app/features/class_management/view/class_management_screen.h"
#include "app/features/class_management/view/specialist_max_periods_section.h"
#include "app/features/class_management/widgets/class_info_pieces.h"
#include "app/features/class_management/widgets/max_periods_selector.h"
#include "app/features/class_management/widgets/number_drop_down.h"
#include "app/features/class_management/widgets/school_event_section.h"
#include "app/features/class_management/widgets/semester_settings_section.h"
#include "app/features/class_management/widgets/specialist_class_section.h"
#include "app/features/class_management/widgets/specialist_student_section.h"
#include "app/features/class_management/widgets/specialist_subject_section.h"
#include "bench/startup/teacher_year.h"
#include "tests/app/app_test_fixture.h"
#include "tests/support/semester_dates.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QPushButton>

#include <benchmark/benchmark.h>

namespace quillory {
namespace {

constexpr int kYear = 2026;

// The program as the whole-program tests run it.
class Program : public test::AppTest {
public:
    void TestBody() override {}
    using test::AppTest::app;
    using test::AppTest::cloud;
    using test::AppTest::container;
    using test::AppTest::go;
    using test::AppTest::SetUp;
    using test::AppTest::startApp;
};

// Everything a set-up page reads, beside the class logs and attendance of seedTeacherYear.
void seedSetUp(Program& program, const QString& uid, TeacherMode mode) {
    const QString user = QStringLiteral("users/%1").arg(uid);
    const QString year = QStringLiteral("%1/years/%2").arg(user).arg(kYear);
    program.cloud.seed(user + "/settings/school", SchoolSettings{kYear, std::nullopt, mode}.toJson());
    program.cloud.seed(user + "/settings/customSubjects",
                       {{"subjects", QVariantList{"코딩", "미디어", "로봇"}}});
    program.cloud.seed(year + "/specialistSettings/current",
                       {{"specialistSubjects", QVariantList{"영어", "체육"}}, {"maxPeriods", 6}});
    program.cloud.seed(year + "/semesterSettings/current",
                       test::semesterDates(kYear, QDate(kYear, 7, 20)).toFirestore());
    auto& c = program.container;
    const QStringList subjects{"국어", "수학", "사회", "과학", "영어", "체육"};
    for (const int semester : {1, 2}) {
        for (int weekday = 1; weekday <= 5; ++weekday) {
            for (int period = 1; period <= 6; ++period) {
                const QString subject = subjects[(weekday + period) % subjects.size()];
                test::await(c.read(timetableRepositoryProvider)
                                ->upsertEntry(
                                    TimetableEntry{.weekday = weekday, .period = period, .subject = subject},
                                    semester));
                test::await(c.read(specialistTimetableRepositoryProvider)
                                ->upsert(SpecialistTimetableEntry{.weekday = weekday,
                                                                  .period = period,
                                                                  .subject = subject,
                                                                  .grade = 1 + (weekday + period) % 6,
                                                                  .classNumber = 1 + period % 4},
                                         semester));
            }
        }
    }
    // The specialist's 12 classes of 25 pupils.
    for (int index = 0; index < 12; ++index) {
        const int grade = 3 + index / 4;
        const int classNumber = 1 + index % 4;
        test::await(c.read(specialistClassRepositoryProvider)->addClass(grade, classNumber));
        QList<SpecialistStudent> roster;
        for (int number = 1; number <= 25; ++number) {
            roster.append({SpecialistStudent::makeId(grade, classNumber, number), grade, classNumber, number,
                           QStringLiteral("학생%1").arg(number), std::nullopt});
        }
        test::await(c.read(specialistStudentRepositoryProvider)->batchSet(roster));
    }
    for (int index = 0; index < 30; ++index) {
        SchoolEvent event;
        event.title = QStringLiteral("행사 %1").arg(index);
        event.date = QDate(kYear, 3, 2).addDays(index * 10);
        test::await(c.read(schoolEventRepoProvider)->save(event));
    }
}

// Runs the event loop for `ms` milliseconds.
void settle(int ms) {
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < ms)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
}

// Runs the event loop until `done` holds, checking after every event.
void runUntil(const std::function<bool()>& done) {
    while (!done())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents | QEventLoop::AllEvents, 50);
}

// Notes the moment the set-up page is first painted.
class FirstPaint : public QObject {
public:
    bool painted = false;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (!painted && event->type() == QEvent::Paint && qobject_cast<ClassManagementScreen*>(watched))
            painted = true;
        return false;
    }
};

void navigateToSetUp(benchmark::State& state, TeacherMode mode) {
    Program program;
    program.SetUp();
    const QString uid = program.cloud.signInNewUser().uid;
    program.cloud.seed("users/" + uid + "/settings/phase95_migration", {{"legacyMigrated", true}});
    bench::seedTeacherYear(program.cloud.services().store(), uid);
    seedSetUp(program, uid, mode);
    program.startApp(QStringLiteral("/dashboard"));
    settle(1000);  // the dashboard's lists arrive

    const auto loaded = [&] {
        auto* screen = program.app->findChild<ClassManagementScreen*>();
        if (!screen || !screen->isVisible())
            return false;
        // The collapsed sections' summaries: the stored dates and the events' count.
        auto* semesters = screen->findChild<SemesterSettingsSection*>();
        auto* events = screen->findChild<SchoolEventSection*>();
        if (!semesters || !semesters->saveButton()->isEnabled() || !events ||
            events->header()->summaryLabel()->text() != QStringLiteral("행사 69 · 공휴일 0"))
            return false;
        if (mode == TeacherMode::specialist) {
            auto* section = screen->findChild<SpecialistMaxPeriodsSection*>();
            auto* subjects = screen->findChild<SpecialistSubjectSection*>();
            auto* classes = screen->findChild<SpecialistClassSection*>();
            auto* pupils = screen->findChild<SpecialistStudentSection*>();
            return section && section->selector()->selector()->dropDown()->isEnabled() && subjects &&
                   subjects->saveButton()->isEnabled() && classes && classes->tiles().size() == 12 &&
                   pupils && pupils->classRows().size() == 12;
        }
        auto* badge = screen->findChild<SavedBadge*>();
        return badge && badge->isVisible() && badge->text() == QStringLiteral("5학년 2반");
    };
    double loadedMs = 0;
    for (auto _ : state) {
        program.go(QStringLiteral("/dashboard"));
        runUntil([&] { return program.app->findChild<ClassManagementScreen*>() == nullptr; });
        test::drainEvents();
        FirstPaint firstPaint;
        qApp->installEventFilter(&firstPaint);
        QElapsedTimer timer;
        timer.start();
        program.go(QStringLiteral("/class-management"));
        runUntil([&] { return firstPaint.painted; });
        state.SetIterationTime(static_cast<double>(timer.nsecsElapsed()) / 1e9);
        runUntil(loaded);
        QCoreApplication::processEvents();  // the frame showing them
        loadedMs += static_cast<double>(timer.nsecsElapsed()) / 1e6;
        qApp->removeEventFilter(&firstPaint);
    }
    state.counters["loaded_ms"] = benchmark::Counter(loadedMs / static_cast<double>(state.iterations()));
}

void homeroomToFirstFrame(benchmark::State& state) {
    navigateToSetUp(state, TeacherMode::homeroom);
}
BENCHMARK(homeroomToFirstFrame)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(30);

void specialistToFirstFrame(benchmark::State& state) {
    navigateToSetUp(state, TeacherMode::specialist);
}
BENCHMARK(specialistToFirstFrame)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(30);

}  // namespace
}  // namespace quillory

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
