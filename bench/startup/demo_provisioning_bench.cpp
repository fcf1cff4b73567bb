// The start-up step that keeps the demo account's data set current, in process on a store in a temporary
// folder, over the real channels:
//   - provisionsTheSet: every start falls in a new week, so the set is built and replaces the old one;
//   - findsNothingToDo: every start falls in the week of the set in place, so only the marker is read.
#include "app/features/demo/services/demo_year_provisioning.h"
#include "platform/cloud/cloud_settings.h"
#include "platform/cloud_native/cloud_channels.h"
#include "platform/cloud_native/cloud_services.h"
#include "platform/engine/messenger.h"

#include <QCoreApplication>
#include <QCoroTask>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

using quillory::DemoProvisioning;

const QString kDataFile = QStringLiteral(QUILLORY_SOURCE_DIR "/assets/demo/demo_school_year.json");
const QDate kFirstDay(2026, 5, 13);

// A store with the demo account and the channels the application calls.
class DemoStore {
public:
    DemoStore() {
        qputenv("QUILLORY_DEMO_PASSWORD", "demo-password-for-the-bench");
        services_ = std::make_unique<quillory::cloud_native::CloudServices>(
            quillory::cloud_native::CloudServicesOptions{
                folder_.path(),
                quillory::cloud::demoAccount(),
                {},
                quillory::cloud_native::PasswordHasher::Cost::Interactive,
                folder_.filePath("preferences.ini")});
        quillory::cloud_native::registerCloudChannels(messenger_, *services_);
    }

    DemoProvisioning start(const QDate& today) {
        return QCoro::waitFor(quillory::provisionDemoYear(messenger_, kDataFile, today));
    }

private:
    QTemporaryDir folder_;
    std::unique_ptr<quillory::cloud_native::CloudServices> services_;
    quillory::engine::Messenger messenger_;
};

void provisionsTheSet(benchmark::State& state) {
    DemoStore store;
    int week = 0;
    for (auto _ : state) {
        if (store.start(kFirstDay.addDays(7 * week++)) != DemoProvisioning::provisioned)
            state.SkipWithError("the set was not provisioned");
    }
}
BENCHMARK(provisionsTheSet)->Unit(benchmark::kMillisecond)->Iterations(20);

void findsNothingToDo(benchmark::State& state) {
    DemoStore store;
    store.start(kFirstDay);
    for (auto _ : state) {
        if (store.start(kFirstDay) != DemoProvisioning::upToDate)
            state.SkipWithError("the set was provisioned again");
    }
}
BENCHMARK(findsNothingToDo)->Unit(benchmark::kMillisecond)->Iterations(50);

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
