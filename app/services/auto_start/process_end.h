#pragma once

#include <QObject>
#include <QProcess>

#include <coroutine>
#include <memory>
#include <utility>

namespace quillory {

// Awaits the end of a started process: it finished, or it could not be started. A start that failed at
// once (Windows reports that inside start()) is already over, so nothing is waited for.
struct ProcessEnd {
    QProcess& process;

    bool await_ready() const noexcept { return process.state() == QProcess::NotRunning; }
    void await_suspend(std::coroutine_handle<> waiter) {
        auto resumeOnce = [this, waiter, resumed = std::make_shared<bool>(false)] {
            if (process.state() == QProcess::NotRunning && !std::exchange(*resumed, true))
                waiter.resume();
        };
        // Queued, so the coroutine (which owns the process) never resumes inside the process's signal.
        QObject::connect(&process, &QProcess::finished, &process, resumeOnce, Qt::QueuedConnection);
        QObject::connect(&process, &QProcess::errorOccurred, &process, resumeOnce, Qt::QueuedConnection);
    }
    void await_resume() const noexcept {}
};

}  // namespace quillory
