#include "app/core/utils/stored_fields.h"
#include "app/data/repositories/attendance_repository.h"
#include "tests/support/cloud_fixture.h"

#include <QCoreApplication>
#include <QEventLoop>

#include <benchmark/benchmark.h>

#include <exception>

namespace quillory {
namespace {

constexpr int kYear = 2026;
constexpr int kPupils = 30;

QCoro::Task<> finish(QCoro::Task<> task, QEventLoop* loop, std::exception_ptr* error) {
    try {
        co_await task;
    } catch (...) {
        *error = std::current_exception();
    }
    loop->quit();
}

// Runs the task on the event loop until it completes; rethrows its failure.
void run(QCoro::Task<> task) {
    QEventLoop loop;
    std::exception_ptr error;
    auto runner = finish(std::move(task), &loop, &error);
    if (!runner.isReady())
        loop.exec();
    if (error)
        std::rethrow_exception(error);
}

// Runs the event loop until the stream's first value (or error).
template <typename T>
T firstValue(const Stream<T>& stream) {
    QEventLoop loop;
    std::optional<T> value;
    std::exception_ptr error;
    StreamSubscription subscription = stream.listen({
        .onData =
            [&](const T& next) {
                value = next;
                loop.quit();
            },
        .onError =
            [&](std::exception_ptr failure) {
                error = failure;
                loop.quit();
            },
    });
    loop.exec();
    if (error)
        std::rethrow_exception(error);
    return std::move(*value);
}

QString pupilId(int index) {
    return QStringLiteral("pupil%1").arg(index, 2, 10, QLatin1Char('0'));
}

// A month document in which every pupil has a mark, a note and papers on the first `markedDays` weekdays.
QVariantMap markedMonth(const QDate& first, int markedDays) {
    QVariantMap marks;
    QVariantMap notes;
    QVariantMap docs;
    const QVariantMap papers{{"sickDoc", true}, {"applyDoc", false}, {"reportDoc", true}};
    for (int pupil = 0; pupil < kPupils; ++pupil) {
        QVariantMap pupilMarks;
        QVariantMap pupilNotes;
        QVariantMap pupilDocs;
        int marked = 0;
        for (QDate day = first; day.month() == first.month() && marked < markedDays; day = day.addDays(1)) {
            if (day.dayOfWeek() > 5)
                continue;
            ++marked;
            const QString key = QString::number(day.day());
            pupilMarks.insert(
                key, AttendanceMark(AttendanceMark::Value(day.day() % AttendanceMark::count)).name());
            pupilNotes.insert(key, QStringLiteral("병원 진료 후 등교"));
            pupilDocs.insert(key, papers);
        }
        marks.insert(pupilId(pupil), pupilMarks);
        notes.insert(pupilId(pupil), pupilNotes);
        docs.insert(pupilId(pupil), pupilDocs);
    }
    return {{"marks", marks},
            {"notes", notes},
            {"docs", docs},
            {"updatedAt", stored::timestamp(first.startOfDay())}};
}

// One pupil's first semester (2 March to 24 July: five month documents), set and then cleared in turns.
void setRangeForStudentOverASemester(benchmark::State& state) {
    test::CloudFixture cloud;
    cloud.signInNewUser();
    const AttendanceRepository repository(&cloud.auth(), &cloud.db(), kYear);
    bool mark = true;
    for (auto _ : state) {
        auto write = mark ? repository.setRangeForStudent(pupilId(0), QDate(2026, 3, 2), QDate(2026, 7, 24),
                                                          AttendanceMark::sickAbsent, QStringLiteral("독감"),
                                                          AttendanceDocs{.sickDoc = true})
                          : repository.setRangeForStudent(pupilId(0), QDate(2026, 3, 2), QDate(2026, 7, 24),
                                                          std::nullopt, QString(), std::nullopt);
        run(std::move(write));
        mark = !mark;
    }
}
BENCHMARK(setRangeForStudentOverASemester)->Unit(benchmark::kMillisecond);

// Every month of a school year (March to February) with 30 pupils, each marked (with a note and papers) on
// the given number of days a month: from listening to the first list of months. Four days a month is far
// above a real class; 23 marks every school day.
void watchAllMonthsOfAFullYear(benchmark::State& state) {
    test::CloudFixture cloud;
    const QString uid = cloud.signInNewUser().uid;
    for (int month = 0; month < 12; ++month) {
        const QDate first = QDate(kYear, 3, 1).addMonths(month);
        cloud.seed(QStringLiteral("users/%1/years/%2/attendance/%3")
                       .arg(uid)
                       .arg(kYear)
                       .arg(AttendanceMonth::formatYearMonth(first)),
                   markedMonth(first, static_cast<int>(state.range(0))));
    }
    const AttendanceRepository repository(&cloud.auth(), &cloud.db(), kYear);
    for (auto _ : state) {
        const QList<AttendanceMonth> months = firstValue(repository.watchAllMonths());
        if (months.size() != 12)
            state.SkipWithError("the year was not read whole");
        benchmark::DoNotOptimize(months);
    }
}
BENCHMARK(watchAllMonthsOfAFullYear)->Arg(4)->Arg(23)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace quillory

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
