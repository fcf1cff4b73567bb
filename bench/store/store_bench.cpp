// The embedded store with 50,000 documents: a week query on a class log, commit-to-listener latency with
// 200 live listeners, a 1,000-document batch against raw SQLite, and opening the store.

#include "platform/cloud/cloud_app.h"
#include "platform/cloud/wire_codec.h"
#include "platform/cloud_native/cloud_channels.h"
#include "platform/cloud_native/cloud_services.h"
#include "platform/cloud_native/document_codec.h"
#include "platform/engine/messenger.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <algorithm>
#include <chrono>
#include <memory>

namespace {

using namespace quillory;
using cloud_native::WriteOperation;

// fill stops at the first multiple of 1,200 (200 school days × 6 periods) that reaches this
// target: 42 owners, 50,400 documents.
constexpr int kDocuments = 50'000;
constexpr int kSchoolDays = 200;
constexpr int kPeriods = 6;
// 2026-03-02 is a Monday, so schoolDay's arithmetic puts every date on a weekday.
const QDate kFirstMonday(2026, 3, 2);

// Uses the same fixed demo account and minimal hashing cost each time, so reopening a folder with
// fresh CloudServices finds the same store.
cloud_native::CloudServicesOptions options(const QString& folder) {
    return {folder,
            {"demo@quillory.test", "demo-password", "QuilloryDemoAccountUid000001"},
            "client",
            cloud_native::PasswordHasher::Cost::Minimal};
}

// Stored dates and query bounds both come from here, so the range filters compare timestamps of
// the same form.
QVariant midnight(const QDate& day) {
    return QVariant::fromValue(cloud::Timestamp::fromDateTime(QDateTime(day, QTime(0, 0))));
}

QDate schoolDay(int index) {
    // Five school days per seven-day week. For example, index 7 gives 1 × 7 + 2 = 9 days after the
    // first Monday, which is Wednesday, March 11.
    return kFirstMonday.addDays(index / 5 * 7 + index % 5);
}

QVariantMap classLog(const QDate& day, int period) {
    return {{"date", midnight(day)},
            {"period", qint64(period)},
            {"subject", QString::fromUtf8("국어")},
            {"unit", QString::fromUtf8("3. 문장의 짜임")},
            {"activity", QString::fromUtf8("문장 성분을 찾아 표시하기")},
            {"cleared", false},
            {"updatedAt", midnight(day)}};
}

QString classLogs(const QString& uid) {
    return "users/" + uid + "/years/2026/classLogs";
}

// One user's year of class logs (1,200) and as many other users' as it takes to reach 50,000.
void fill(cloud_native::DocumentStore& store, const QString& uid) {
    QList<WriteOperation> writes;
    // Commits the queued writes and empties the list for the next batch.
    const auto flush = [&] {
        store.commit(writes);
        writes.clear();
    };
    for (int n = 0; n * kSchoolDays * kPeriods < kDocuments; ++n) {
        // Owner 0 is the benchmarked user. The others only add bulk to the same store under other
        // uid segments.
        const QString owner = n == 0 ? uid : QStringLiteral("other%1").arg(n);
        for (int day = 0; day < kSchoolDays; ++day) {
            for (int period = 1; period <= kPeriods; ++period) {
                const QDate date = schoolDay(day);
                writes.append(WriteOperation{
                    WriteOperation::Kind::Set,
                    {classLogs(owner), date.toString("yyyy-MM-dd") + "_" + QString::number(period)},
                    classLog(date, period)});
                // Commits every 1,000 writes. The last 400 of 50,400 are committed after the loop.
                if (writes.size() == 1000)
                    flush();
            }
        }
    }
    if (!writes.isEmpty())
        flush();
}

// Pumps the event loop until the flag is set, because the coroutines finish only while events are
// processed. If the flag is never set, this never returns.
void spinUntil(const bool& done) {
    while (!done)
        QCoreApplication::processEvents();
}

// Sets the flag once the wrapped task has finished. The caller keeps the returned task in a local
// while spinning on the flag.
QCoro::Task<> runAndMark(QCoro::Task<> task, bool* done) {
    co_await task;
    *done = true;
}

template <typename T>
QCoro::Task<> keepResult(QCoro::Task<T> task, T* result, bool* done) {
    *result = co_await task;
    *done = true;
}

// The program's whole path: application clients, channels, native store.
struct Cloud {
    // Declared first, so the folder outlives the services and the application that use it.
    QTemporaryDir folder;
    std::unique_ptr<cloud_native::CloudServices> services;
    engine::Messenger messenger;
    std::unique_ptr<cloud::CloudApp> app;
    QString uid;

    // Builds the whole path in order: the store, one user, 50,400 documents, the channels on the
    // messenger, then the application client, whose initialize is waited out.
    Cloud() {
        services = std::make_unique<cloud_native::CloudServices>(options(folder.path()));
        uid = services->accounts().createUser("teacher@school.kr", "password123").account.uid;
        fill(services->store(), uid);
        cloud_native::registerCloudChannels(messenger, *services);
        app = std::make_unique<cloud::CloudApp>(messenger);
        bool done = false;
        auto start = runAndMark(app->initialize({}), &done);
        spinUntil(done);
    }

    // Built on the first call, before any timed loop, so the costly setup is not measured. The
    // first three benchmarks share it.
    static Cloud& instance() {
        static Cloud cloud;
        return cloud;
    }

    // The range runs from Monday midnight up to, but not including, Saturday midnight, so it holds
    // the five school days: 30 logs.
    cloud::Query week(int index) const {
        const QDate monday = kFirstMonday.addDays(7 * index);
        return app->database()
            .collection(classLogs(uid))
            .where("date", cloud::WhereOp::GreaterThanOrEqualTo, midnight(monday))
            .where("date", cloud::WhereOp::LessThan, midnight(monday.addDays(5)));
    }
};

// Takes the nearest rank. With 100 samples, p50 is index 50 and p99 is index 99. min keeps the
// index inside the vector.
void reportPercentiles(benchmark::State& state, std::vector<double> micros) {
    std::sort(micros.begin(), micros.end());
    const auto at = [&](double q) {
        return micros[std::min(micros.size() - 1, size_t(q * double(micros.size())))];
    };
    state.counters["p50_us"] = at(0.50);
    state.counters["p99_us"] = at(0.99);
}

void weekQueryThroughTheClient(benchmark::State& state) {
    Cloud& cloud = Cloud::instance();
    std::vector<double> micros;
    int index = 0;
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        cloud::QuerySnapshot result;
        bool done = false;
        // Cycles through the 40 weeks that the 200 school days fill.
        auto query = keepResult(cloud.week(index++ % 40).get(), &result, &done);
        spinUntil(done);
        micros.push_back(double(timer.nsecsElapsed()) / 1000);
        if (result.size() != 5 * kPeriods)
            state.SkipWithError("wrong week");
    }
    reportPercentiles(state, std::move(micros));
}
BENCHMARK(weekQueryThroughTheClient)->Unit(benchmark::kMicrosecond);

// 200 live queries on the class log (40 weeks, each whole and for four single periods); one write in a
// watched week, timed from the write to the snapshot reaching the application.
void commitToListener(benchmark::State& state) {
    Cloud& cloud = Cloud::instance();
    bool delivered = false;
    std::vector<StreamSubscription> subscriptions;
    int pending = 0;
    for (int week = 0; week < 40; ++week) {
        // Period 0 stands for the whole week; 1 to 4 add a period filter. Over 40 weeks that makes
        // 200 live queries.
        for (int period = 0; period <= 4; ++period) {
            const cloud::Query query =
                period == 0 ? cloud.week(week)
                            : cloud.week(week).where("period", cloud::WhereOp::EqualTo, period);
            ++pending;
            subscriptions.push_back(query.snapshots().listen(
                {.onData = [&, first = std::make_shared<bool>(true)](const cloud::QuerySnapshot&) {
                    if (std::exchange(*first, false)) {
                        --pending;
                    } else {
                        delivered = true;
                    }
                }}));
        }
    }
    // Waits until all 200 initial snapshots have arrived, so none of them is mistaken for the
    // timed delivery.
    while (pending > 0)
        QCoreApplication::processEvents();

    std::vector<double> micros;
    static qint64 round = 0;  // every write must change its document, also across runs of this benchmark
    for (auto _ : state) {
        // Rewrites period 6, so only that week's whole-week query matches; the period 1–4 queries
        // do not.
        const QDate day = schoolDay(int(round % kSchoolDays));
        QVariantMap data = classLog(day, 6);
        // A new round number makes each write change the document, so a snapshot is always due.
        data.insert("activity", QStringLiteral("round %1").arg(++round));
        delivered = false;
        QElapsedTimer timer;
        timer.start();
        bool written = false;
        auto write = runAndMark(cloud.app->database()
                                    .doc(classLogs(cloud.uid) + "/" + day.toString("yyyy-MM-dd") + "_6")
                                    .set(data),
                                &written);
        // The time stops when the listener sees the write. Waiting for the write itself afterwards
        // keeps rounds from overlapping.
        spinUntil(delivered);
        micros.push_back(double(timer.nsecsElapsed()) / 1000);
        spinUntil(written);
    }
    reportPercentiles(state, std::move(micros));
}
BENCHMARK(commitToListener)->Unit(benchmark::kMicrosecond);

// Ids are built from the round and the index, under a collection of their own, so every batch
// inserts 1,000 new documents.
QList<WriteOperation> thousandNewDocuments(qint64 round) {
    QList<WriteOperation> writes;
    for (int i = 0; i < 1000; ++i) {
        writes.append(
            WriteOperation{WriteOperation::Kind::Set,
                           {"users/bench/years/2026/classLogs", QStringLiteral("%1_%2").arg(round).arg(i)},
                           classLog(schoolDay(i % kSchoolDays), i % kPeriods + 1)});
    }
    return writes;
}

void batchOfThousandThroughTheStore(benchmark::State& state) {
    Cloud& cloud = Cloud::instance();
    static qint64 round = 0;  // new documents in every run of this benchmark
    for (auto _ : state) {
        // Building the batch is left out of the time; only the commit is timed.
        state.PauseTiming();
        const QList<WriteOperation> writes = thousandNewDocuments(round++);
        state.ResumeTiming();
        // Commits straight on the store, bypassing the channels and the client.
        cloud.services->store().commit(writes);
    }
}
BENCHMARK(batchOfThousandThroughTheStore)->Unit(benchmark::kMillisecond);

// The same documents, already encoded, inserted by hand in one transaction on a like-configured file.
void batchOfThousandRawSqlite(benchmark::State& state) {
    QTemporaryDir folder;
    sqlite3* db = nullptr;
    // A fresh file for each run. It uses exclusive locking, WAL and synchronous NORMAL, and keys
    // the table on collection and id.
    sqlite3_open(QDir(folder.path()).filePath("raw.sqlite3").toUtf8().constData(), &db);
    sqlite3_exec(db,
                 "PRAGMA locking_mode = EXCLUSIVE; PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL;"
                 "CREATE TABLE documents (collection TEXT NOT NULL, id TEXT NOT NULL, data BLOB NOT NULL,"
                 " PRIMARY KEY (collection, id)) WITHOUT ROWID",
                 nullptr, nullptr, nullptr);
    sqlite3_stmt* insert = nullptr;
    sqlite3_prepare_v2(db, "INSERT INTO documents (collection, id, data) VALUES (?, ?, ?)", -1, &insert,
                       nullptr);
    // A local counter is enough, because the database is new on each run.
    qint64 round = 0;
    for (auto _ : state) {
        state.PauseTiming();
        const QList<WriteOperation> writes = thousandNewDocuments(round++);
        // Encoding happens while timing is paused, so only the transaction is measured.
        std::vector<std::pair<QByteArray, QByteArray>> rows;  // id, encoded document
        for (const WriteOperation& write : writes) {
            rows.emplace_back(write.path.id.toUtf8(), cloud_native::encodeDocument(write.data));
        }
        // All thousand writes share one collection, so it is read once from the first.
        const QByteArray collection = writes.first().path.collection.toUtf8();
        state.ResumeTiming();
        sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
        for (const auto& [id, data] : rows) {
            // SQLITE_STATIC does not copy, so collection and rows must stay alive until the step.
            // Both outlive the loop.
            sqlite3_bind_text(insert, 1, collection.constData(), int(collection.size()), SQLITE_STATIC);
            sqlite3_bind_text(insert, 2, id.constData(), int(id.size()), SQLITE_STATIC);
            sqlite3_bind_blob(insert, 3, data.constData(), int(data.size()), SQLITE_STATIC);
            sqlite3_step(insert);
            // Reset lets the same prepared statement run again with the next row's bindings.
            sqlite3_reset(insert);
        }
        sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
    }
    sqlite3_finalize(insert);
    sqlite3_close(db);
}
BENCHMARK(batchOfThousandRawSqlite)->Unit(benchmark::kMillisecond);

// Opening the program's store with 50,000 documents (accounts, session and demo account included).
void openStore(benchmark::State& state) {
    // The inner scope closes the filled store before timing, so each iteration opens it from disk.
    QTemporaryDir folder;
    {
        cloud_native::CloudServices services(options(folder.path()));
        fill(services.store(),
             services.accounts().createUser("teacher@school.kr", "password123").account.uid);
    }
    for (auto _ : state) {
        // Only construction is timed. Destroying the services is paused out of the time.
        auto services = std::make_unique<cloud_native::CloudServices>(options(folder.path()));
        benchmark::DoNotOptimize(services.get());
        state.PauseTiming();
        services.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(openStore)->Unit(benchmark::kMillisecond);

// Collections load on first use: the first week query after opening reads the class log from disk.
void firstWeekQueryAfterOpening(benchmark::State& state) {
    QTemporaryDir folder;
    QString uid;
    {
        cloud_native::CloudServices services(options(folder.path()));
        uid = services.accounts().createUser("teacher@school.kr", "password123").account.uid;
        fill(services.store(), uid);
    }
    // Ten weeks after the first Monday: May 11, 2026.
    const QDate monday = kFirstMonday.addDays(70);
    // The same half-open week range as Cloud::week, built as a wire spec and run straight on the
    // store.
    const auto week = cloud_native::QuerySpec::fromWire(
        {{"collection", classLogs(uid)},
         {"filters",
          QVariantList{
              QVariantMap{
                  {"field", "date"}, {"op", ">="}, {"value", cloud::wire::encodeValue(midnight(monday))}},
              QVariantMap{{"field", "date"},
                          {"op", "<"},
                          {"value", cloud::wire::encodeValue(midnight(monday.addDays(5)))}}}}});
    for (auto _ : state) {
        state.PauseTiming();
        auto services = std::make_unique<cloud_native::CloudServices>(options(folder.path()));
        state.ResumeTiming();
        // Only this first query after a fresh open is timed; both opening and closing are paused
        // out.
        benchmark::DoNotOptimize(services->store().query(week));
        state.PauseTiming();
        services.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(firstWeekQueryAfterOpening)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
