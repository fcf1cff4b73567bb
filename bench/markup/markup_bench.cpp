// The work-log mark-up: parse (blocks and every line's runs), the one-line preview, and parse plus layout
// of the formatted view at 480 pixels, for a normal note, for hostile marks and for a list item of tabs, at
// 20 KB, 100 KB and 1 MB.
// Time per byte staying flat from 20 KB to 1 MB shows linear growth. Runs on the offscreen platform unless
// another is set.
#include "app/features/work_log/widgets/simple_markdown.h"
#include "platform/ui/fonts.h"

#include <QApplication>

#include <benchmark/benchmark.h>

namespace quillory {
namespace {

QString repeated(const QString& piece, qsizetype length) {
    QString text;
    text.reserve(length + piece.size());
    while (text.size() < length)
        text.append(piece);
    return text.left(length);
}

// A teacher's note: headings, lists, quotes and marks in Korean prose.
const QString kNotePiece = QStringLiteral(
    "# 학년 협의회\n\n회의 안건은 **현장체험학습** 일정과 _평가 계획_ 정리입니다.\n"
    "- 참석: 1반, 2반, 3반 담임\n- 장소: `3층 회의실`\n1. 일정 확정\n2. 예산 확인\n"
    "> 다음 주 금요일까지 가정통신문 발송\n---\n## 메모\n학부모 상담 기록은 따로 정리한다.\n\n");

enum Kind { note, adversarial, tabbedItem };

QString textOf(int kind, qsizetype length) {
    switch (kind) {
        case note:
            return repeated(kNotePiece, length);
        case adversarial:
            return repeated(QStringLiteral("**_`*"), length);
        default:
            // One list item of words between tabs: its line is laid out as any other.
            return QStringLiteral("1. ") + repeated(QStringLiteral("가\t"), length - 3);
    }
}

const char* kindName(int kind) {
    static const char* const names[] = {"note", "adversarial", "tabbed item"};
    return names[kind];
}

void BM_Parse(benchmark::State& state) {
    const QString text = textOf(static_cast<int>(state.range(1)), state.range(0));
    for (auto _ : state) {
        const auto blocks = SimpleMarkdown::parseBlocks(text);
        qsizetype runs = 0;
        for (const SimpleMarkdown::Block& block : blocks) {
            for (const QString& line : block.lines)
                runs += SimpleMarkdown::parseInline(line).size();
        }
        benchmark::DoNotOptimize(runs);
    }
    state.SetLabel(kindName(static_cast<int>(state.range(1))));
    state.SetBytesProcessed(state.iterations() * state.range(0));
}

void BM_Preview(benchmark::State& state) {
    const QString text = textOf(static_cast<int>(state.range(1)), state.range(0));
    for (auto _ : state)
        benchmark::DoNotOptimize(SimpleMarkdown::plainPreview(text));
    state.SetLabel(kindName(static_cast<int>(state.range(1))));
    state.SetBytesProcessed(state.iterations() * state.range(0));
}

void BM_ParseAndLayout(benchmark::State& state) {
    const QString text = textOf(static_cast<int>(state.range(1)), state.range(0));
    for (auto _ : state) {
        SimpleMarkdown view(text);
        benchmark::DoNotOptimize(view.heightForWidth(480));
    }
    state.SetLabel(kindName(static_cast<int>(state.range(1))));
    state.SetBytesProcessed(state.iterations() * state.range(0));
}

void sizes(benchmark::internal::Benchmark* benchmark) {
    for (const int kind : {note, adversarial, tabbedItem}) {
        for (const int64_t length : {20'000, 100'000, 1'000'000})
            benchmark->Args({length, kind});
    }
    benchmark->Unit(benchmark::kMillisecond);
}

BENCHMARK(BM_Parse)->Apply(sizes);
BENCHMARK(BM_Preview)->Apply(sizes);
BENCHMARK(BM_ParseAndLayout)->Apply(sizes);

}  // namespace
}  // namespace quillory

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    // The shipped families, as the program loads them at start: text is shaped with them.
    quillory::ui::loadFontFolder(QStringLiteral(QUILLORY_SOURCE_DIR "/assets/fonts"));
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
