// Process start to the first frame a teacher sees, on the program `quillory` (running the real application
// library inside the probe, which reports the frames and closes the window), against a bare Qt Widgets
// window started the same way:
//   - the program's first frame: the window's first paint (the engine draws once the application has its
//     first page, so it shows that page, with the data still loading);
//   - the sign-in page: signed out, the e-mail and password fields painted;
//   - the signed-in shell: a homeroom teacher with a school year of records (teacher_year.h) on the
//     dashboard, the left sidebar and the right sidebar's class summary painted with the roster.
// All run on the Qt platform of the environment (offscreen when none is set); the program runs from a
// temporary copy with folders of its own. At the end a table gives each line's median, its ratio to the
// bare window's median and the peak memory of the process at that frame.
#include "bench/startup/teacher_year.h"
#include "tests/support/program_bundle.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QRegularExpression>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <vector>

namespace {

struct Line {
    std::vector<double> milliseconds;
    std::vector<double> peakMiB;
};

// Each line's starts, by benchmark; the bare window's is the yardstick.
std::map<std::string, Line>& lines() {
    static std::map<std::string, Line> all;
    return all;
}

double median(std::vector<double> values) {
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

QProcessEnvironment platformEnvironment() {
    auto environment = QProcessEnvironment::systemEnvironment();
    if (!environment.contains("QT_QPA_PLATFORM"))
        environment.insert("QT_QPA_PLATFORM", "offscreen");
    return environment;
}

// Times starting `program` to `marker` on its standard output, waits for the process to end and notes the
// peak memory it printed after the marker.
void measureToMarker(benchmark::State& state, const std::string& name, const QString& program,
                     const QProcessEnvironment& environment, const QByteArray& marker) {
    static const QRegularExpression peak(QStringLiteral("peak memory (\\d+)"));
    Line& line = lines()[name];
    for (auto _ : state) {
        QProcess process;
        process.setProcessEnvironment(environment);
        QElapsedTimer timer;
        timer.start();
        process.start(program, {});
        QByteArray output;
        while (!output.contains(marker)) {
            if (!process.waitForReadyRead(30000)) {
                state.SkipWithError("no marker");
                return;
            }
            output += process.readAllStandardOutput();
        }
        const qint64 elapsed = timer.nsecsElapsed();
        state.SetIterationTime(static_cast<double>(elapsed) / 1e9);
        line.milliseconds.push_back(static_cast<double>(elapsed) / 1e6);
        if (!process.waitForFinished(30000)) {
            state.SkipWithError("did not end");
            return;
        }
        output += process.readAllStandardOutput();
        const auto found = peak.match(QString::fromUtf8(output.mid(output.indexOf(marker))));
        if (found.hasMatch())
            line.peakMiB.push_back(found.captured(1).toDouble() / 1024);
    }
    state.counters["peak_MiB"] = median(line.peakMiB);
}

// A bundle of the program around the real application library, with the services the program reaches by
// itself at start (update check, web fonts) pointed at a closed local port.
std::unique_ptr<quillory::test::ProgramBundle> programBundle() {
    auto bundle = std::make_unique<quillory::test::ProgramBundle>(QStringLiteral(QUILLORY_BUNDLE_DIR),
                                                                  QStringLiteral(QUILLORY_PROBE_APP));
    bundle->environment().insert("QUILLORY_PROBE_DELEGATE",
                                 QStringLiteral(QUILLORY_BUNDLE_DIR "/data/app.so"));
    bundle->environment().insert("QUILLORY_UPDATE_MANIFEST_URL", "http://127.0.0.1:9/latest.json");
    bundle->environment().insert("QUILLORY_FONTS_SERVICE_URL", "http://127.0.0.1:9/css2");
    return bundle;
}

// The first start of a user creates the data store and the demo account; the benchmarks time the others.
void startOnce(quillory::test::ProgramBundle& bundle) {
    QProcess firstStart;
    auto environment = bundle.environment();
    environment.insert("QUILLORY_PROBE_CLOSE_WHEN_SHOWN", "1");
    firstStart.setProcessEnvironment(environment);
    firstStart.start(bundle.program(), {});
    firstStart.waitForFinished(60000);
}

std::unique_ptr<quillory::test::ProgramBundle> signedInTeacherWithAYear() {
    auto bundle = programBundle();
    quillory::bench::prepareSignedInTeacherWithAYear(
        bundle->path("home/XDG_DATA_HOME/quillory"),
        bundle->path("home/XDG_CONFIG_HOME/quillory/settings.ini"));
    startOnce(*bundle);
    return bundle;
}

void bareWindow(benchmark::State& state) {
    measureToMarker(state, "bareWindow", QStringLiteral(QUILLORY_BARE_WINDOW), platformEnvironment(),
                    "bare-window: shown");
}
BENCHMARK(bareWindow)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(30);

void programFirstFrame(benchmark::State& state) {
    const auto bundle = signedInTeacherWithAYear();
    bundle->environment().insert("QUILLORY_PROBE_CLOSE_WHEN_SHOWN", "1");
    measureToMarker(state, "programFirstFrame", bundle->program(), bundle->environment(),
                    "quillory-probe: shown");
}
BENCHMARK(programFirstFrame)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(30);

void signInPage(benchmark::State& state) {
    const auto bundle = programBundle();
    startOnce(*bundle);
    bundle->environment().insert("QUILLORY_PROBE_CLOSE_AFTER", "sign-in");
    measureToMarker(state, "signInPage", bundle->program(), bundle->environment(),
                    "quillory-probe: sign-in shown");
}
BENCHMARK(signInPage)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(30);

void signedInShellWithClassSummary(benchmark::State& state) {
    const auto bundle = signedInTeacherWithAYear();
    bundle->environment().insert("QUILLORY_PROBE_CLOSE_AFTER", "class summary");
    measureToMarker(state, "signedInShellWithClassSummary", bundle->program(), bundle->environment(),
                    "quillory-probe: class summary shown");
}
BENCHMARK(signedInShellWithClassSummary)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(30);

void printRatios() {
    const double bare = median(lines()["bareWindow"].milliseconds);
    std::printf("\n%-32s %10s %10s %10s\n", "first frame (median of starts)", "ms", "ratio", "peak MiB");
    for (const char* name :
         {"bareWindow", "programFirstFrame", "signInPage", "signedInShellWithClassSummary"}) {
        const Line& line = lines()[name];
        if (line.milliseconds.empty())
            continue;
        const double ms = median(line.milliseconds);
        // The probe reports the peak with the content frames only.
        const QByteArray peak =
            line.peakMiB.empty() ? QByteArray("-") : QByteArray::number(median(line.peakMiB), 'f', 1);
        std::printf("%-32s %10.1f %9.2fx %10s\n", name, ms, bare > 0 ? ms / bare : 0.0, peak.constData());
    }
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    printRatios();
    return 0;
}
