// First paint of the work-log page at 1280 x 800 with 500 entries already delivered: from making the page
// to its first painted frame (list, chips, header count and the selected entry's detail).
#include "app/features/class_management/providers/signed_in_user.h"
#include "app/features/work_log/providers/work_log_providers.h"
#include "app/features/work_log/view/work_log_screen.h"
#include "platform/state/provider_container.h"
#include "platform/state/provider_scope.h"

#include <QApplication>
#include <QPixmap>

#include <benchmark/benchmark.h>

namespace quillory {
namespace {

// Entries delivered before the first paint; their ids run from w0 to w499.
constexpr int kEntries = 500;

// Builds the entries newest first: i runs from 499 down to 0 and entry i is created i hours after
// the start, so w499 heads the list and w0 ends it.
QList<WorkLogEntry> entries() {
    const QDateTime start(QDate(2026, 3, 2), QTime(9, 0));
    const QStringList categories{"", "행정", "수업 준비", "학부모 상담"};
    QList<WorkLogEntry> list;
    for (int i = kEntries - 1; i >= 0; --i) {
        // Each third entry (167 of them) has a deadline i/10 days after the start, so w30 gets
        // three days; each fourth entry is completed (125 of them); the category cycles by i % 4.
        list.append(WorkLogEntry{
            .id = QStringLiteral("w%1").arg(i),
            .title = QStringLiteral("업무 %1: 현장체험학습 준비").arg(i),
            .content = QStringLiteral("# 메모\n- **안건** %1\n- 예산 확인\n> 다음 주까지 회신").arg(i),
            .createdAt = start.addSecs(i * 3600),
            .deadline = i % 3 == 0 ? std::optional<QDateTime>(start.addDays(i / 10)) : std::nullopt,
            .isCompleted = i % 4 == 0,
            .category = categories[i % categories.size()],
        });
    }
    return list;
}

void BM_FirstPaint(benchmark::State& state) {
    state::ProviderContainer container({
        signedInUserIdProvider.overrideWithValue(std::optional<QString>(QStringLiteral("u1"))),
        allWorkLogsProvider.overrideWithValue(state::AsyncValue<QList<WorkLogEntry>>::data(entries())),
        workLogCategoriesProvider.overrideWithValue(
            state::AsyncValue<QStringList>::data({"행정", "수업 준비", "학부모 상담"})),
    });
    state::ProviderScope scope(container);
    // w250 sits at index 249, in the middle of the list, so its detail pane is painted as well.
    container.read(selectedWorkLogIdProvider.notifier).setState(QStringLiteral("w250"));
    // Each iteration builds, sizes and grabs a new screen, so the time covers construction, layout
    // and painting; the container is built once, outside the timed loop.
    for (auto _ : state) {
        WorkLogScreen screen;
        screen.resize(1280, 800);
        benchmark::DoNotOptimize(screen.grab());
    }
}
BENCHMARK(BM_FirstPaint)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace quillory

int main(int argc, char** argv) {
    // Qt widgets need an application object to exist before any benchmark builds one.
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
