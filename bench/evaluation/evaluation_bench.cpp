// Switching the shown area of a class of 30 (the old tiles saved and removed, the new ones built and
// painted), and the workbook of 10 subjects × 4 areas × 30 pupils with comments of 300 characters. The
// program's widgets run in this process on the offscreen platform unless another is set.
#include "app/features/evaluation/services/evaluation_xlsx_exporter.h"
#include "app/features/evaluation/widgets/comment_tile_list.h"
#include "platform/ui/text_area.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPixmap>
#include <QPlainTextEdit>

#include <benchmark/benchmark.h>

namespace quillory {
namespace {

// Class size shared by both benchmarks: rowsOf makes one row per pupil, buildWorkbook makes this
// many pupils, and the tile-count check in switchShownArea compares against it.
constexpr int kPupils = 30;

// Save callback that finishes at once with true, so tiles saving during a switch spend no time on
// storage.
QCoro::Task<bool> storeNothing(QWidget*, QString) {
    co_return true;
}

// Builds one row per pupil with keys that carry the area id, e.g. rowsOf("area_2") gives
// "국어_area_2_p1" to "국어_area_2_p30", so the two areas share no keys; both %1 in the label take the
// number, giving "7. 학생7".
QList<CommentTileList::Row> rowsOf(const QString& areaId) {
    QList<CommentTileList::Row> rows;
    for (int number = 1; number <= kPupils; ++number) {
        rows.append({.key = QStringLiteral("국어_%1_p%2").arg(areaId).arg(number),
                     .label = QStringLiteral("%1. 학생%1").arg(number),
                     .subLabel = number % 2 ? QStringLiteral("남") : QStringLiteral("여"),
                     .initialText = QString(120, u'가'),
                     .onSave = &storeNothing});
    }
    return rows;
}

void switchShownArea(benchmark::State& state) {
    CommentTileList list;
    list.resize(900, 700);
    list.show();
    const QList<CommentTileList::Row> first = rowsOf("area_1");
    const QList<CommentTileList::Row> second = rowsOf("area_2");
    // The first area is built and its events processed before timing, so every timed switch
    // replaces tiles that already exist.
    list.setRows(first);
    QCoreApplication::processEvents();
    // Flips each iteration so every switch goes to the other area's rows.
    bool toSecond = true;
    for (auto _ : state) {
        // Every old tile holds pending text, so each one saves as it goes.
        for (EvaluationCommentTile* tile : list.tiles())
            tile->field()->edit()->insertPlainText(QStringLiteral("추가"));
        // Started after the text is typed, so only saving the old tiles, building the new ones and
        // grabbing the frame are timed.
        QElapsedTimer timer;
        timer.start();
        list.setRows(toSecond ? second : first);
        // Grabbing paints the new tiles into a pixmap, making the painted frame part of the
        // measured work.
        const QPixmap frame = list.grab();
        state.SetIterationTime(static_cast<double>(timer.nsecsElapsed()) / 1e9);
        benchmark::DoNotOptimize(frame.width());
        if (list.tiles().size() != kPupils)
            state.SkipWithError("the list has the wrong number of tiles");
        toSecond = !toSecond;
        // Lets work queued by the switch run outside the timed span, before the next iteration.
        QCoreApplication::processEvents();
    }
}
BENCHMARK(switchShownArea)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(30);

void buildWorkbook(benchmark::State& state) {
    QList<Evaluation> plans;
    QMap<QString, QList<EvaluationResult>> results;
    QList<Student> pupils;
    for (int number = kPupils; number >= 1; --number) {
        Student pupil;
        pupil.id = QStringLiteral("p%1").arg(number);
        pupil.number = number;
        pupil.name = QStringLiteral("학생%1").arg(number);
        pupils.append(pupil);
    }
    for (int s = 0; s < 10; ++s) {
        Evaluation plan = Evaluation::empty(QStringLiteral("과목%1").arg(s));
        for (int a = 0; a < 4; ++a)
            plan.areas.append({QStringLiteral("area_%1").arg(a), QStringLiteral("영역%1").arg(a), a});
        plans.append(plan);
        for (const Student& pupil : pupils) {
            EvaluationResult result{pupil.id, {}};
            for (int a = 0; a < 4; ++a)
                result.comments.insert(QStringLiteral("area_%1").arg(a), QString(300, QChar(u'가' + a + s)));
            results[plan.subject].append(result);
        }
    }
    // A fixed time gives every build identical input.
    const QDateTime now(QDate(2026, 3, 15), QTime(9, 0));
    for (auto _ : state) {
        const EvaluationXlsxExporter::Built built =
            EvaluationXlsxExporter::build(std::nullopt, now, plans, results, pupils);
        benchmark::DoNotOptimize(built.bytes.size());
    }
}
BENCHMARK(buildWorkbook)->Unit(benchmark::kMillisecond)->Iterations(30);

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
