// The attendance page's month grid and workbook for a full class: 30 pupils, every teaching day of March
// 2026 marked, each with a note and papers. First paint of the grid at 1280 × 800 (from the month's data
// to painted pixels, as a live update does it), one scroll step sideways and down repainted, and the
// workbook built. Offscreen unless another platform is set.
#include "app/data/providers/shared_data_providers.h"
#include "app/features/attendance/providers/attendance_month_providers.h"
#include "app/features/attendance/services/attendance_xlsx_exporter.h"
#include "app/features/attendance/utils/attendance_month_helper.h"
#include "app/features/attendance/widgets/attendance_grid.h"
#include "app/features/class_management/providers/school_event_providers.h"
#include "platform/core/stream.h"
#include "platform/state/state.h"
#include "platform/ui/fonts.h"

#include <QApplication>
#include <QImage>
#include <QScrollBar>

#include <benchmark/benchmark.h>

namespace quillory {
namespace {

constexpr int kYear = 2026;
constexpr int kMonth = 3;
constexpr int kPupils = 30;

// Builds pupils s1 to s30, numbered 1 to 30, with matching names.
QList<Student> pupils() {
    QList<Student> made;
    for (int number = 1; number <= kPupils; ++number) {
        Student student;
        student.id = QStringLiteral("s%1").arg(number);
        student.number = number;
        student.name = QStringLiteral("학생%1").arg(number);
        made << student;
    }
    return made;
}

// Fills every teaching day of the month for every pupil. The helper is given no custom holidays.
// The mark index (number + day) % count shifts per pupil and per day; pupil 3 on the 5th gets mark
// 8 % count. Every cell also gets the same note and a sick paper, and even-numbered days also get
// an apply paper.
AttendanceMonth fullMonth() {
    AttendanceMonth month = AttendanceMonth::empty(AttendanceMonthHelper::formatYearMonth(kYear, kMonth));
    const auto& marks = AttendanceMark::values();
    const QList<QDate> days = AttendanceMonthHelper::teachingDaysIn(kYear, kMonth, {});
    for (int number = 1; number <= kPupils; ++number) {
        const QString id = QStringLiteral("s%1").arg(number);
        for (const QDate& day : days) {
            month.marks[id].insert(day.day(), marks[(number + day.day()) % AttendanceMark::count]);
            month.notes[id].insert(day.day(), QStringLiteral("병원 진료 후 등교, 보호자 연락함"));
            month.docs[id].insert(day.day(), AttendanceDocs{.sickDoc = true, .applyDoc = day.day() % 2 == 0});
        }
    }
    return month;
}

struct Page {
    // The overrides give the grid fixed students, month and holidays. The scope is built from the
    // container, which works because members are constructed in declaration order and the
    // container is declared first.
    Page()
        : container({selectedAttendanceMonthProvider.overrideWithValue({kYear, kMonth}),
                     studentsProvider.overrideWithValue(state::AsyncValue<QList<Student>>::data(pupils())),
                     attendanceMonthProvider.overrideWithValue(
                         state::AsyncValue<AttendanceMonth>::data(fullMonth())),
                     customHolidaysForMonthProvider.overrideWith(
                         [](state::Ref&, const QDate&) { return state::streamOf(QList<CustomHoliday>{}); })}),
          scope(container) {}

    state::ProviderContainer container;
    state::ProviderScope scope;
};

// The image is cleared before each render so every pass paints onto the same blank start.
// DoNotOptimize keeps the render's result observed.
void paint(AttendanceGrid& grid, QImage& image) {
    image.fill(Qt::transparent);
    grid.viewport()->render(&image);
    benchmark::DoNotOptimize(image.constBits());
}

void firstPaintOfAFullMonth(benchmark::State& state) {
    Page page;
    for (auto _ : state) {
        // The grid is built inside the loop, so each iteration times construction plus the first
        // paint of a 1256 × 680 viewport.
        AttendanceGrid grid([](const Student&, int) {}, [](const Student&) {});
        grid.resize(1280 - 24, 800 - 120);
        QImage image(grid.viewport()->size(), QImage::Format_ARGB32_Premultiplied);
        paint(grid, image);
    }
}
BENCHMARK(firstPaintOfAFullMonth)->Unit(benchmark::kMillisecond);

void scrollStep(benchmark::State& state, bool sideways) {
    // One grid, painted once, is reused for every step, so each iteration times only the repaint
    // after a scroll.
    Page page;
    // Narrow enough that the days scroll sideways.
    AttendanceGrid grid([](const Student&, int) {}, [](const Student&) {});
    grid.resize(900, 600);
    QImage image(grid.viewport()->size(), QImage::Format_ARGB32_Premultiplied);
    paint(grid, image);
    QScrollBar* bar = sideways ? grid.horizontalScrollBar() : grid.verticalScrollBar();
    if (bar->maximum() <= 0)
        state.SkipWithError("nothing to scroll");
    int step = bar->singleStep();
    for (auto _ : state) {
        // The step reverses at either end. For example, with a value of 10, a step of 20 and a
        // maximum of 25, it turns to -20, so the bar moves back and forth instead of sticking at
        // its limit.
        if (bar->value() + step > bar->maximum() || bar->value() + step < 0)
            step = -step;
        bar->setValue(bar->value() + step);
        paint(grid, image);
    }
}
BENCHMARK_CAPTURE(scrollStep, sideways, true)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(scrollStep, down, false)->Unit(benchmark::kMillisecond);

void buildWorkbook(benchmark::State& state) {
    const QList<Student> students = pupils();
    const AttendanceMonth month = fullMonth();
    for (auto _ : state) {
        // Times building the workbook bytes only, with no widget involved.
        const auto built = AttendanceXlsxExporter::build(std::nullopt, {}, month, kYear, kMonth, students);
        benchmark::DoNotOptimize(built.bytes.constData());
    }
}
BENCHMARK(buildWorkbook)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace quillory

// Falls back to the offscreen platform when none is set. The bundled fonts are loaded before any
// benchmark runs, so text layout uses them.
int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    quillory::ui::loadFontFolder(QStringLiteral(QUILLORY_SOURCE_DIR "/assets/fonts"));
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
