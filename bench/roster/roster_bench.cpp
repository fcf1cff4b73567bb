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

// Notes the moment a row of the table is first painted.
class FirstRowPaint : public QObject {
public:
    bool painted = false;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (!painted && event->type() == QEvent::Paint && qobject_cast<BulkAddRow*>(watched))
            painted = true;
        return false;
    }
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
        FirstRowPaint firstPaint;
        qApp->installEventFilter(&firstPaint);
        QElapsedTimer timer;
        timer.start();
        next->click();
        runUntil([&] { return firstPaint.painted; });
        state.SetIterationTime(static_cast<double>(timer.nsecsElapsed()) / 1e9);
        qApp->removeEventFilter(&firstPaint);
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
