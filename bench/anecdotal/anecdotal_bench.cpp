// The record page with a school year of records: 30 pupils with 25 records each, about 200 characters of
// content per record, in the store.
// - pageToFirstFrame: from go("/anecdotal-record") on the shown dashboard to the first painted frame of the
//   page that shows the record tiles (the records are already in the store's cache from an earlier visit,
//   as they are once a teacher has opened the page).
// - kindChipToRepaint: a tap on a kind chip to the repainted list of that kind (the tap and the refilter
//   run on the next turns of the event loop, as the consumer refreshes).
// The whole program runs in this process on the offscreen platform unless another is set.
#include "app/data/models/anecdotal_record.h"
#include "app/features/anecdotal_record/view/anecdotal_record_desktop.h"
#include "app/features/anecdotal_record/view/anecdotal_record_screen.h"
#include "app/features/anecdotal_record/widgets/anecdotal_record_list.h"
#include "app/features/anecdotal_record/widgets/anecdotal_records_body.h"
#include "platform/ui/chip.h"
#include "tests/app/app_test_fixture.h"

#include <QApplication>
#include <QElapsedTimer>

#include <benchmark/benchmark.h>

namespace quillory {
namespace {

constexpr int kYear = 2026;
constexpr int kPupils = 30;
constexpr int kRecordsPerPupil = 25;

const QString kSentence = QStringLiteral(
    "수학 시간에 분수의 덧셈 문제를 끝까지 풀어 보려고 여러 번 다시 시도하였고, 모둠 친구에게 자신이 찾은 "
    "방법을 차근차근 설명해 주었음. 발표할 때 목소리가 또렷해졌고 질문에도 자신 있게 답하였음. 다음 "
    "시간에도 꾸준히 칭찬하며 지켜볼 예정임.");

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

void seedYear(Program& program, const QString& uid) {
    const QString year = QStringLiteral("users/%1/years/%2").arg(uid).arg(kYear);
    const auto kinds = AnecdotalRecordKind::values();
    for (int number = 1; number <= kPupils; ++number) {
        program.cloud.seed(QStringLiteral("%1/students/s%2").arg(year).arg(number),
                           {{"name", QStringLiteral("학생%1").arg(number)}, {"number", number}});
        for (int index = 0; index < kRecordsPerPupil; ++index) {
            AnecdotalRecord record;
            record.studentId = QStringLiteral("s%1").arg(number);
            record.date = QDate(kYear, 3, 2).addDays((index * 11 + number) % 300);
            record.kind = kinds[static_cast<std::size_t>((index + number) % kinds.size())];
            record.content = kSentence.left(190 + (index % 20));
            program.cloud.seed(QStringLiteral("%1/anecdotalRecords/r%2_%3").arg(year).arg(number).arg(index),
                               record.toFirestore());
        }
    }
}

void runUntil(const std::function<bool()>& done) {
    while (!done())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents | QEventLoop::AllEvents, 50);
}

void settle(int ms) {
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < ms)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
}

// Notes the first paint of the record list's viewport after it was armed.
class ListPaint : public QObject {
public:
    bool armed = true;
    bool painted = false;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (armed && !painted && event->type() == QEvent::Paint) {
            auto* list = qobject_cast<AnecdotalRecordList*>(watched->parent());
            painted = list && list->records()->rowCount() > 0;
        }
        return false;
    }
};

AnecdotalRecordList* shownList(Program& program) {
    auto* page = program.app->findChild<DesktopAnecdotalRecord*>();
    return page && page->records()->showsContent() ? page->records()->list() : nullptr;
}

struct Fixture {
    Program program;
    Fixture() {
        program.SetUp();
        const QString uid = program.cloud.signInNewUser().uid;
        program.cloud.seed("users/" + uid + "/settings/phase95_migration", {{"legacyMigrated", true}});
        seedYear(program, uid);
        program.startApp(QStringLiteral("/anecdotal-record"));
        runUntil([&] {
            AnecdotalRecordList* list = shownList(program);
            return list && list->records()->rowCount() == kPupils * kRecordsPerPupil;
        });
        settle(500);
    }
};

void pageToFirstFrame(benchmark::State& state) {
    Fixture fixture;
    Program& program = fixture.program;
    for (auto _ : state) {
        program.go(QStringLiteral("/dashboard"));
        runUntil([&] { return program.app->findChild<AnecdotalRecordScreen*>() == nullptr; });
        test::drainEvents();
        ListPaint paint;
        qApp->installEventFilter(&paint);
        QElapsedTimer timer;
        timer.start();
        program.go(QStringLiteral("/anecdotal-record"));
        runUntil([&] { return paint.painted; });
        state.SetIterationTime(static_cast<double>(timer.nsecsElapsed()) / 1e9);
        qApp->removeEventFilter(&paint);
    }
}
BENCHMARK(pageToFirstFrame)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);

void kindChipToRepaint(benchmark::State& state) {
    Fixture fixture;
    Program& program = fixture.program;
    QList<ui::Chip*> chips = program.app->findChild<DesktopAnecdotalRecord*>()->findChildren<ui::Chip*>();
    int next = 0;
    for (auto _ : state) {
        ui::Chip* chip = chips[1 + next++ % 4];  // one kind after another, never "전체"
        AnecdotalRecordList* list = shownList(program);
        ListPaint paint;
        paint.armed = false;  // a paint counts once the list holds the chip's records
        const auto connection =
            QObject::connect(list->records(), &QAbstractItemModel::modelReset, [&] { paint.armed = true; });
        qApp->installEventFilter(&paint);
        QElapsedTimer timer;
        timer.start();
        chip->click();
        runUntil([&] { return paint.painted; });
        QObject::disconnect(connection);
        state.SetIterationTime(static_cast<double>(timer.nsecsElapsed()) / 1e9);
        qApp->removeEventFilter(&paint);
        test::drainEvents();
    }
}
BENCHMARK(kindChipToRepaint)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(40);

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
