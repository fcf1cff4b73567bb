// The roster of a full class: building its workbook (60 pupils, every field filled), and the bulk add's
// second step with 60 rows, from "다음" to the first painted frame of the table. The program runs in this
// process on the offscreen platform unless another is set.
#include "app/features/class_management/services/roster_xlsx_exporter.h"
#include "app/features/class_management/widgets/bulk_add_row.h"
#include "app/features/class_management/widgets/student_bulk_add_dialog.h"
#include "platform/ui/text_field.h"
#include "tests/app/app_test_fixture.h"

#include <QApplication>
#include <QElapsedTimer>

#include <optional>

#include <benchmark/benchmark.h>

namespace quillory {
namespace {

constexpr int kPupils = 60;

QList<Student> fullClass() {
    QList<Student> students;
    for (int number = kPupils; number >= 1; --number) {
        Student student;
        student.id = QStringLiteral("p%1").arg(number);
        student.number = number;
        student.name = QStringLiteral("학생%1").arg(number);
        student.gender = number % 2 ? QStringLiteral("M") : QStringLiteral("F");
        student.birthDate = QDateTime(QDate(2015, 1, 1).addDays(number * 5), QTime(0, 0));
        student.parentPhone = QStringLiteral("010-1234-%1").arg(number, 4, 10, QLatin1Char('0'));
        students.append(student);
    }
    return students;
}

void buildWorkbook(benchmark::State& state) {
    const QList<Student> students = fullClass();
    ClassInfo info;
    info.grade = 3;
    info.classNumber = 2;
    for (auto _ : state) {
        const RosterXlsxExporter::Built built = RosterXlsxExporter::build(info, students);
        benchmark::DoNotOptimize(built.bytes.size());
    }
}
BENCHMARK(buildWorkbook)->Unit(benchmark::kMillisecond)->Iterations(30);

// The program as the whole-program tests run it.
class Program : public test::AppTest {
public:
    void TestBody() override {}
    using test::AppTest::app;
    using test::AppTest::cloud;
    using test::AppTest::SetUp;
    using test::AppTest::startApp;
};

void runUntil(const std::function<bool()>& done) {
    while (!done())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents | QEventLoop::AllEvents, 50);
}

// Notes when the frame holding the table's first painted row is finished: a queued call posted from the row's
// paint runs once the frame is done, before the rows still to come are built.
class FirstRowFrame : public QObject {
public:
    explicit FirstRowFrame(const QElapsedTimer& timer) : timer_(timer) {}
    std::optional<qint64> finishedAt;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (!painted_ && event->type() == QEvent::Paint && qobject_cast<BulkAddRow*>(watched)) {
            painted_ = true;
            QMetaObject::invokeMethod(
                this, [this] { finishedAt = timer_.nsecsElapsed(); }, Qt::QueuedConnection);
        }
        return false;
    }

private:
    const QElapsedTimer& timer_;
    bool painted_ = false;
};

void bulkAddTableToFirstFrame(benchmark::State& state) {
    Program program;
    program.SetUp();
    const QString uid = program.cloud.signInNewUser().uid;
    program.cloud.seed("users/" + uid + "/settings/phase95_migration", {{"legacyMigrated", true}});
    program.startApp(QStringLiteral("/dashboard"));
    auto opened = showStudentBulkAddDialog(program.app.get(), 3, 2, 1);
    StudentBulkAddDialog* dialog = nullptr;
    runUntil([&] { return (dialog = program.app->findChild<StudentBulkAddDialog*>()) != nullptr; });
    dialog->headCountField()->setText(QString::number(kPupils));
    QAbstractButton* next = nullptr;
    QAbstractButton* back = nullptr;
    for (QAbstractButton* button : dialog->findChildren<QAbstractButton*>()) {
        if (button->text() == QStringLiteral("다음"))
            next = button;
        if (button->accessibleName() == QStringLiteral("이전"))
            back = button;
    }
    for (auto _ : state) {
        back->click();
        test::drainEvents();
        // The old rows go as the program's event loop deletes them; a loop driven by hand never does, and
        // hidden rows piling up in the table would be counted.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QElapsedTimer timer;
        FirstRowFrame frame(timer);
        qApp->installEventFilter(&frame);
        timer.start();
        next->click();
        runUntil([&] { return frame.finishedAt.has_value(); });
        // The time the frame was done, not when the loop came back: it goes on building the later rows.
        state.SetIterationTime(static_cast<double>(*frame.finishedAt) / 1e9);
        qApp->removeEventFilter(&frame);
        if (dialog->rows().size() != kPupils)
            state.SkipWithError("the table has the wrong number of rows");
    }
    dialog->dismiss();
    test::drainEvents();
}
BENCHMARK(bulkAddTableToFirstFrame)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(30);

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
