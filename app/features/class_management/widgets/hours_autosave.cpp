/*
 * Each edit goes into pending_ with a fresh version, and a single-shot timer (one per key, or one
 * shared under the empty key) restarts on every edit. A timer firing or a flush sets wanted_, and
 * one drain at a time runs batches until no request came during the last. A batch skips keys whose
 * timer still runs; only entries whose version is unchanged after the write leave pending_.
 * reflect waits for the drain, then holds running_ itself for the other edits and its own write.
 */
#include "app/features/class_management/widgets/hours_autosave.h"

#include "app/core/utils/error_text.h"
#include "app/shared/widgets/failure_message.h"
#include "app/shared/widgets/message_durations.h"
#include "platform/ui/message_bar.h"

#include <QCoroSignal>
#include <QTimer>

namespace quillory {

HoursAutosave::HoursAutosave(Writer writer, Pause pause, std::chrono::milliseconds delay, QWidget* messages)
    : writer_(std::move(writer)), pause_(pause), delay_(delay), messages_(messages) {}

HoursAutosave::~HoursAutosave() = default;

void HoursAutosave::edited(const QString& key, const QString& text) {
    if (closed_)
        return;
    // Versions only grow: if "1" is written as version 3 while "12" becomes version 4, markSaved
    // finds 4 and keeps the key pending.
    pending_.insert(key, {text, ++lastVersion_});
    // Under the shared pause every key maps to the empty key's timer, so any typing delays every
    // waiting edit.
    auto& timer = timers_[timerKey(key)];
    if (!timer) {
        timer = std::make_unique<QTimer>();
        timer->setSingleShot(true);
        timer->setInterval(delay_);
        connect(timer.get(), &QTimer::timeout, this, [this] {
            wanted_ = true;
            startDrain();
        });
    }
    // Starting an active timer restarts it, so the delay counts from the last edit.
    timer->start();
}

void HoursAutosave::drop(const QString& key) {
    pending_.remove(key);
    if (pause_ == Pause::perField)
        timers_.erase(key);  // never its own timer's signal: drops come from the section
}

void HoursAutosave::flush() {
    // With every timer stopped, waitsForPause is false for all keys and the batch takes every
    // pending edit.
    stopTimers();
    wanted_ = true;
    startDrain();
}

void HoursAutosave::close(QWidget* window) {
    closed_ = true;
    onSaved_ = nullptr;
    messages_ = window;
    flush();
}

void HoursAutosave::stopTimers() {
    for (auto& [key, timer] : timers_)
        timer->stop();
}

bool HoursAutosave::waitsForPause(const QString& key) const {
    const auto timer = timers_.find(timerKey(key));
    return timer != timers_.end() && timer->second->isActive();
}

// A drain already running sees wanted_ after its current batch and loops again, so a request made
// during a write is not lost.
void HoursAutosave::startDrain() {
    if (!running_)
        drain(shared_from_this());
}

// The shared_ptr keeps the object alive across the awaits after its section has let it go.
QCoro::Task<> HoursAutosave::drain(std::shared_ptr<HoursAutosave> self) {
    self->running_ = true;
    while (self->wanted_) {
        self->wanted_ = false;
        auto batch = saveBatch(self, {});
        co_await batch;
    }
    self->running_ = false;
    emit self->idle();
}

QCoro::Task<> HoursAutosave::saveBatch(std::shared_ptr<HoursAutosave> self, QStringList excluded) {
    Edits edits;
    QMap<QString, quint64> versions;
    for (auto each = self->pending_.cbegin(); each != self->pending_.cend(); ++each) {
        // Excluded keys are those a reflect write stores itself.
        if (excluded.contains(each.key()) || self->waitsForPause(each.key()))
            continue;
        edits.insert(each.key(), each->text);
        versions.insert(each.key(), each->version);
    }
    if (edits.isEmpty())
        co_return;
    try {
        auto write = self->writer_(edits);
        co_await write;
        // A success ends a run of failures, so the next failure is reported again.
        self->failureReported_ = false;
        self->markSaved(versions);
    } catch (...) {
        // A failed batch leaves its edits pending for the next batch to retry; the failure does
        // not end the drain.
        self->reportFailure(std::current_exception());
    }
}

QCoro::Task<> HoursAutosave::waitIdle() {
    // Checked again after each idle, as a drain may be running again by the time this resumes.
    while (running_) {
        auto ended = qCoro(this, &HoursAutosave::idle);
        co_await ended;
    }
}

QCoro::Task<> HoursAutosave::reflect(std::function<QCoro::Task<>()> write, QStringList covered) {
    const std::shared_ptr<HoursAutosave> self = shared_from_this();
    self->stopTimers();
    QMap<QString, quint64> versions;
    // Versions are taken before the wait, so a covered key edited meanwhile stays pending after
    // the write.
    for (const QString& key : covered) {
        if (self->pending_.contains(key))
            versions.insert(key, self->pending_.value(key).version);
    }
    auto before = self->waitIdle();
    co_await before;
    // Holding running_ keeps startDrain from starting a drain between the other batch and the
    // write; timers firing meanwhile only set wanted_, handled once the write ends.
    self->running_ = true;
    std::exception_ptr failure;
    try {
        auto others = saveBatch(self, covered);
        co_await others;
        auto written = write();
        co_await written;
        self->markSaved(versions);
    } catch (...) {
        failure = std::current_exception();
    }
    self->running_ = false;
    emit self->idle();
    if (self->wanted_)
        self->startDrain();
    if (failure)
        std::rethrow_exception(failure);
}

QCoro::Task<> HoursAutosave::reflectAndReport(std::function<QCoro::Task<>()> write, QStringList covered,
                                              std::function<void()> afterwards, QString reflectedText) {
    const std::shared_ptr<HoursAutosave> self = shared_from_this();
    try {
        auto reflecting = self->reflect(std::move(write), std::move(covered));
        co_await reflecting;
        afterwards();
        if (self->messages_)
            ui::MessageBar::show(
                self->messages_,
                {.text = reflectedText, .kind = ui::MessageKind::Success, .durationMs = kLongMessageMs});
    } catch (...) {
        if (self->messages_)
            showCurrentFailure(self->messages_, QStringLiteral("반영 실패: "));
    }
}

void HoursAutosave::markSaved(const QMap<QString, quint64>& versions) {
    QStringList saved;
    for (auto each = versions.cbegin(); each != versions.cend(); ++each) {
        const auto found = pending_.constFind(each.key());
        if (found != pending_.cend() && found->version == each.value()) {
            pending_.remove(each.key());
            saved.append(each.key());
        }
    }
    if (onSaved_ && !saved.isEmpty())
        onSaved_(saved);
}

void HoursAutosave::reportFailure(std::exception_ptr error) {
    // Only the first failure of a run shows a message, and none once there is no widget to show it
    // over.
    if (failureReported_ || !messages_)
        return;
    failureReported_ = true;
    ui::MessageBar::show(messages_, {.text = QStringLiteral("저장 실패: ") + errorText(error),
                                     .kind = ui::MessageKind::Failure});
}

}  // namespace quillory
