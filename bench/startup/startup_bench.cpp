// Process start to the first shown frame: the program `quillory` (running the real application library
// inside the probe, which reports the window's appearance and closes it) for a signed-in teacher with a
// school year of records, whose first frame is the shell, against a bare Qt Widgets window.
// Both start the same way, on the Qt platform of the environment (offscreen when none is set); the program
// runs from a temporary copy with folders of its own.
#include "bench/startup/teacher_year.h"
#include "tests/support/program_bundle.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>

#include <benchmark/benchmark.h>

namespace {

QProcessEnvironment platformEnvironment() {
    auto environment = QProcessEnvironment::systemEnvironment();
    if (!environment.contains("QT_QPA_PLATFORM"))
        environment.insert("QT_QPA_PLATFORM", "offscreen");
    return environment;
}

// Seconds from starting `program` to the marker on its standard output; waits for the process to end.
void measureToMarker(benchmark::State& state, const QString& program, const QProcessEnvironment& environment,
                     const QByteArray& marker) {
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
        state.SetIterationTime(static_cast<double>(timer.nsecsElapsed()) / 1e9);
        if (!process.waitForFinished(30000)) {
            state.SkipWithError("did not end");
            return;
        }
    }
}

void signedInTeacherToFirstFrame(benchmark::State& state) {
    quillory::test::ProgramBundle bundle(QStringLiteral(QUILLORY_BUNDLE_DIR),
                                         QStringLiteral(QUILLORY_PROBE_APP));
    bundle.environment().insert("QUILLORY_PROBE_DELEGATE",
                                QStringLiteral(QUILLORY_BUNDLE_DIR "/data/app.so"));
    bundle.environment().insert("QUILLORY_PROBE_CLOSE_WHEN_SHOWN", "1");
    // The services the shell reaches by itself at start (update check, web fonts) point at a closed local
    // port.
    bundle.environment().insert("QUILLORY_UPDATE_MANIFEST_URL", "http://127.0.0.1:9/latest.json");
    bundle.environment().insert("QUILLORY_FONTS_SERVICE_URL", "http://127.0.0.1:9/css2");
    quillory::bench::prepareSignedInTeacherWithAYear(
        bundle.path("home/XDG_DATA_HOME/quillory"),
        bundle.path("home/XDG_CONFIG_HOME/quillory/settings.ini"));
    // The first start of a user creates the data store and the demo account; the benchmark times the others.
    QProcess firstStart;
    firstStart.setProcessEnvironment(bundle.environment());
    firstStart.start(bundle.program(), {});
    firstStart.waitForFinished(60000);
    measureToMarker(state, bundle.program(), bundle.environment(), "quillory-probe: shown");
}
BENCHMARK(signedInTeacherToFirstFrame)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(30);

void bareWindowToFirstShow(benchmark::State& state) {
    measureToMarker(state, QStringLiteral(QUILLORY_BARE_WINDOW), platformEnvironment(), "bare-window: shown");
}
BENCHMARK(bareWindowToFirstShow)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(30);

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
