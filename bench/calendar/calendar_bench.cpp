// First paint of the calendar page's month grid: from the month's lists (200 own schedules, 30 school
// events, a label on every day) to a painted 1000 x 700 grid, as a provider change does it: the day maps
// rebuilt, the cells painted. Offscreen unless another platform is set.
#include "app/features/calendar/utils/day_labels.h"
#include "app/features/calendar/widgets/calendar_cell_painter.h"
#include "app/features/calendar/widgets/month_grid_view.h"
#include "platform/ui/fonts.h"

#include <QApplication>
#include <QImage>
#include <QPainter>

#include <benchmark/benchmark.h>

namespace quillory {
namespace {

// April 2026 has 30 days, which sets how the lists below spread over the grid.
const QDate kMonth(2026, 4, 1);

// Schedules go to day index % daysInMonth. 200 schedules over 30 days give the first 20 days 7
// each and the other 10 days 6 each. Start hours run 8 to 16 and each schedule lasts one hour.
// Every fourth schedule gets a colour string that does not parse.
QList<LocalSchedule> schedules(int count) {
    const QStringList colours{"#FFB5C5", "#B5EBCD", "#A4C9F5", "not a colour"};
    QList<LocalSchedule> made;
    for (int index = 0; index < count; ++index) {
        const QDate day = kMonth.addDays(index % kMonth.daysInMonth());
        LocalSchedule schedule;
        schedule.id = QString::number(index);
        schedule.title = QStringLiteral("학부모 상담 %1 — 긴 제목이 셀을 넘는 경우").arg(index);
        schedule.date = QDateTime(day, QTime(0, 0));
        schedule.isAllDay = false;
        schedule.startTime = QDateTime(day, QTime(8 + index % 9, 0));
        schedule.endTime = schedule.startTime->addSecs(3600);
        schedule.location = QStringLiteral("교무실");
        schedule.memo = QStringLiteral("준비물: 상담 기록지, 학생 생활 기록, 지난 학기 성적표");
        schedule.colorHex = colours[index % colours.size()];
        made.append(schedule);
    }
    return made;
}

// With 30 events in a 30-day month, each day gets exactly one school event.
QList<SchoolEvent> events(int count) {
    QList<SchoolEvent> made;
    for (int index = 0; index < count; ++index) {
        SchoolEvent event;
        event.id = QString::number(index);
        event.title = QStringLiteral("학교 행사 %1").arg(index);
        event.date = kMonth.addDays(index % kMonth.daysInMonth());
        made.append(event);
    }
    return made;
}

// The view and the painter are set up once. Each iteration rebuilds the day labels and the
// schedule day map, hands them to the painter and renders, which is the work a provider change
// repeats.
void firstPaintOfAFullMonth(benchmark::State& state) {
    const QList<LocalSchedule> ownSchedules = schedules(200);
    const QList<SchoolEvent> schoolEvents = events(30);
    SemesterSettings semester;
    semester.semester1Start = QDateTime(QDate(2026, 3, 2), QTime(0, 0));
    semester.semester1End = QDateTime(QDate(2026, 7, 17), QTime(0, 0));
    semester.semester2Start = QDateTime(QDate(2026, 8, 17), QTime(0, 0));
    semester.semester2End = QDateTime(QDate(2027, 1, 8), QTime(0, 0));

    MonthGridView view;
    CalendarCellPainter painter;
    view.setCellPainter(&painter);
    view.resize(1000, 700 + 76);
    // The grid shows April with April 15 as one date and April 16 selected, so those cells'
    // special painting is part of the cost.
    view.setModel(MonthGridModel(kMonth, QDate(2026, 4, 15)));
    view.setSelectedDate(QDate(2026, 4, 16));
    QImage image(view.viewport()->size(), QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        CalendarCellContent content;
        content.labels = buildDayStatusLabels(kMonth, {}, schoolEvents, semester);
        content.schedules = richEventsByDay(ownSchedules);
        painter.setContent(std::move(content));
        image.fill(Qt::transparent);
        view.viewport()->render(&image);
        benchmark::DoNotOptimize(image.constBits());
    }
    // After the runs, the painter's content should hold one label per day of April (30). A
    // different count marks the result as an error.
    if (painter.content().labels.size() != kMonth.daysInMonth())
        state.SkipWithError("not every day has a label");
}
BENCHMARK(firstPaintOfAFullMonth)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace quillory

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
