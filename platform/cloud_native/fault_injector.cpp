/*
 * Keeps the faults a test has planned for the store and hands them out as the store asks for them.
 * Each commit plan is keyed by an absolute commit number, which is commitsSeen_ plus nth at the
 * time of planning. nextCommit advances the counter and takes the plan stored under the new
 * number, so each plan is used once. Read failures are keyed by source, and listener failures and
 * snapshot delays by path.
 */
#include "platform/cloud_native/fault_injector.h"

namespace quillory::cloud_native {

void FaultInjector::failCommit(int nth, const QString& code) {
    // With commitsSeen_ = 4, failCommit(1) plans commit 5, which is the next one nextCommit
    // returns; failing and delaying the same nth fill two fields of one entry.
    plannedCommits_[commitsSeen_ + nth].failureCode = code;
}

void FaultInjector::delayCommit(int nth, std::chrono::milliseconds delay) {
    plannedCommits_[commitsSeen_ + nth].replyDelay = delay;
}

void FaultInjector::failReads(cloud::Source source, const QString& code) {
    failingSources_.insert(int(source), code);
}

void FaultInjector::delaySnapshots(const QString& path, std::chrono::milliseconds delay) {
    snapshotDelays_.insert(path, delay);
}

void FaultInjector::failListeners(const QString& code, const QString& path) {
    failingListeners_.insert(path, code);
}

void FaultInjector::clear() {
    failingListeners_.clear();
    plannedCommits_.clear();
    failingSources_.clear();
    snapshotDelays_.clear();
}

FaultInjector::CommitFault FaultInjector::nextCommit() {
    // take removes the entry, and a commit without a plan gets a default CommitFault: no failure
    // and no delay.
    return plannedCommits_.take(++commitsSeen_);
}

std::optional<QString> FaultInjector::readFailure(cloud::Source source) const {
    const auto it = failingSources_.constFind(int(source));
    if (it == failingSources_.cend())
        return std::nullopt;
    return it.value();
}

std::optional<QString> FaultInjector::listenerFailure(const QString& path) const {
    // The path's own entry wins; otherwise the entry under the empty path applies to every
    // listener.
    for (const QString& failing : {path, QString()}) {
        if (const auto it = failingListeners_.constFind(failing); it != failingListeners_.cend())
            return it.value();
    }
    return std::nullopt;
}

std::chrono::milliseconds FaultInjector::snapshotDelay(const QString& path) const {
    return snapshotDelays_.value(path, std::chrono::milliseconds(0));
}

}  // namespace quillory::cloud_native
