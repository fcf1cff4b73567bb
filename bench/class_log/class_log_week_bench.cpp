// The homeroom class log's week: its PDF with eight rows of full cells (subject, unit, a four-line
// activity), the first export (caches cold) recorded apart, and the first painted frame of the week grid
// from a week of records, as a change of the week's records makes the page do. Offscreen unless another
// platform is set.
#include "app/features/class_log/services/class_log_pdf_exporter.h"
#include "app/features/class_log/utils/grid_rows.h"
#include "app/features/class_log/utils/week_grid_cells.h"
#include "app/features/class_log/widgets/week_grid_view.h"
#include "platform/ui/fonts.h"

#include <QApplication>
#include <QImage>

#include <benchmark/benchmark.h>

namespace quillory {
namespace {

const QDate kMonday(2026, 4, 13);
const QStringList kSubjects = {"국어", "수학", "사회", "과학", "영어", "음악", "미술", "체육"};

// Every period 1 to 8 of the week saved with all its texts; no two neighbours alike.
QList<ClassLogEntry> fullWeek() {
    QList<ClassLogEntry> entries;
    for (int day = 0; day < 5; ++day) {
        for (int period = 1; period <= 8; ++period) {
            ClassLogEntry entry;
            entry.date = QDateTime(kMonday.addDays(day), QTime(0, 0));
            entry.period = period;
            entry.subject = kSubjects.at((day + period) % kSubjects.size());
            entry.unit = QStringLiteral("%1단원 여러 가지 방법으로 생각하며 읽기").arg(period);
            entry.activity = QStringLiteral(
                                 "교과서 %1쪽 함께 읽기\n모둠별로 중심 생각 찾기\n찾은 내용 발표하고 "
                                 "서로 평가하기\n배운 내용 공책에 정리하기")
                                 .arg(40 + period);
            entries.append(entry);
        }
    }
    return entries;
}

ClassInfo eightPeriodClass() {
    ClassInfo info;
    info.grade = 5;
    info.classNumber = 3;
    info.maxPeriods = 8;
    return info;
}

void exportWeek(benchmark::State& state) {
    const QList<ClassLogEntry> entries = fullWeek();
    for (auto _ : state) {
        const ClassLogPdf pdf =
            ClassLogPdfExporter::build(eightPeriodClass(), kMonday, kMonday.addDays(4), entries);
        benchmark::DoNotOptimize(pdf.bytes.constData());
    }
}
// The first export of a run pays for the font's first use.
BENCHMARK(exportWeek)->Name("firstWeekPdf")->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(exportWeek)->Name("weekPdf")->Unit(benchmark::kMillisecond);

void firstPaintOfAFullWeek(benchmark::State& state) {
    const QList<ClassLogEntry> records = fullWeek();
    WeekGridView view;
    view.resize(1000, 700);
    QImage image(view.viewport()->size(), QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        WeekGridInput input;
        input.monday = kMonday;
        input.records = homeroomLogsInWeek(records, QDateTime(kMonday, QTime(0, 0)));
        input.maxPeriods = 8;
        input.rowCount = gridRowCount(homeroomGridRowCount(input.records, 8), 0);
        input.dayStatus = buildDayStatusResolver({}, {}, std::nullopt);
        view.setWeek(buildWeekGridCells(input), input.rowCount, kMonday);
        image.fill(Qt::transparent);
        view.viewport()->render(&image);
        benchmark::DoNotOptimize(image.constBits());
    }
    if (view.shownRowCount() != 8)
        state.SkipWithError("the week does not show eight rows");
}
BENCHMARK(firstPaintOfAFullWeek)->Unit(benchmark::kMillisecond);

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
