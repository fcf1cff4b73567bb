#pragma once

#include <QByteArray>
#include <QString>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <thread>

#include <unistd.h>

namespace quillory::test {

// The resident memory of this process, in bytes (Linux).
inline qint64 residentBytes() {
    std::FILE* statm = std::fopen("/proc/self/statm", "r");
    if (!statm)
        return 0;
    long long pages = 0;
    long long resident = 0;
    const int read = std::fscanf(statm, "%lld %lld", &pages, &resident);
    std::fclose(statm);
    return read == 2 ? resident * sysconf(_SC_PAGESIZE) : 0;
}

// Watches the program's memory, step by step, while it lives. A thread looks at the resident memory every
// few milliseconds; past `ceilingMiB` above where the current step started it ends the program, naming the
// step: a step that reads an endless file would otherwise take the machine's memory before any check could
// fail. growth() tells how far the current step has grown it so far.
class MemoryCeiling {
public:
    explicit MemoryCeiling(qint64 ceilingMiB) : ceiling_(ceilingMiB << 20) {
        step(QStringLiteral("the start"));
        watcher_ = std::thread([this] { watch(); });
    }
    ~MemoryCeiling() {
        {
            const std::lock_guard lock(mutex_);
            ending_ = true;
        }
        wake_.notify_one();
        watcher_.join();
    }
    MemoryCeiling(const MemoryCeiling&) = delete;
    MemoryCeiling& operator=(const MemoryCeiling&) = delete;

    // A new step starts here, from the memory the program has now.
    void step(const QString& name) {
        const std::lock_guard lock(mutex_);
        step_ = name.toUtf8();
        base_ = residentBytes();
        peak_ = base_;
    }
    // The most the resident memory grew above the current step's start, in MiB.
    qint64 growth() {
        const std::lock_guard lock(mutex_);
        peak_ = std::max(peak_, residentBytes());
        return (peak_ - base_) >> 20;
    }

private:
    void watch() {
        std::unique_lock lock(mutex_);
        while (!wake_.wait_for(lock, std::chrono::milliseconds(2), [this] { return ending_; })) {
            peak_ = std::max(peak_, residentBytes());
            if (peak_ - base_ > ceiling_) {
                std::fprintf(stderr, "%s grew the program by more than %lld MiB\n", step_.constData(),
                             static_cast<long long>(ceiling_ >> 20));
                std::fflush(stderr);
                std::abort();
            }
        }
    }

    const qint64 ceiling_;
    std::mutex mutex_;
    std::condition_variable wake_;
    bool ending_ = false;
    QByteArray step_;
    qint64 base_ = 0;
    qint64 peak_ = 0;
    std::thread watcher_;
};

}  // namespace quillory::test
