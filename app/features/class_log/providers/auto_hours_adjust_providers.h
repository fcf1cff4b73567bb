#pragma once

#include "app/features/class_log/services/auto_hours_adjuster.h"
#include "platform/state/state.h"

#include <QCoroTask>
#include <QDate>
#include <QMap>
#include <QSet>
#include <QString>
#include <QStringList>

#include <chrono>
#include <memory>
#include <optional>

namespace quillory {

struct AutoAdjustAppliedCounts {
    int saved = 0;
    int skipped = 0;
    friend bool operator==(const AutoAdjustAppliedCounts&, const AutoAdjustAppliedCounts&) = default;
};

// One use of the hours adjuster, from the dialog's opening to its closing.
struct AutoHoursAdjustState {
    std::optional<int> semester;
    AutoAdjustMode mode = AutoAdjustMode::spread;
    std::optional<QDate> adjustStart;
    std::optional<QDate> adjustEnd;
    QSet<QString> lockedSubjects;
    std::optional<AutoAdjustPreview> preview;
    bool generating = false;
    bool applying = false;
    std::optional<QString> error;  // the one message line the dialog shows
    std::optional<AutoAdjustAppliedCounts> applyResult;
    bool stale = false;  // the inputs changed after the preview shown was made
    // Every cell written in this dialog and not taken back: "yyyy-MM-dd_<period>" -> the subject written.
    QMap<QString, QString> appliedIds;
    bool applyInterrupted = false;
    bool reverting = false;
    std::optional<int> revertedCount;
    int revertKept = 0;

    bool busy() const { return generating || applying || reverting; }

    friend bool operator==(const AutoHoursAdjustState&, const AutoHoursAdjustState&) = default;
};

// Drives one adjustment: the inputs, a preview made from freshly loaded data, writing it and taking it
// back. Nothing is thrown out of it: every failure ends as the state's `error`. It never asks the demo
// guard; its callers do.
class AutoHoursAdjustNotifier : public state::Notifier<AutoHoursAdjustState> {
public:
    // `loadTimeout` bounds the wait for each input still loading when a preview starts.
    explicit AutoHoursAdjustNotifier(std::chrono::milliseconds loadTimeout = std::chrono::seconds(10));
    ~AutoHoursAdjustNotifier() override;

    AutoHoursAdjustState build() override { return {}; }

    // Fills the semester and the default dates while any of them is empty.
    void initFromContext();
    void setSemester(int semester);
    void setMode(AutoAdjustMode mode);
    void setAdjustStart(QDate start);  // only in the end-of-term mode
    void toggleLockedSubject(const QString& subject);

    QCoro::Task<> generatePreview();
    QCoro::Task<> apply();
    QCoro::Task<> revert();

private:
    struct InputSnapshot;

    bool matches(const InputSnapshot& snapshot) const;
    // The state after `change`, with `stale` set when a preview is shown.
    void changeInput(const std::function<void(AutoHoursAdjustState&)>& change);
    QCoro::Task<AutoAdjustPreview> computePreview(std::shared_ptr<const bool> alive);

    std::chrono::milliseconds loadTimeout_;
    // Cleared when the notifier goes, so that an operation waiting on the store stops there.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

// Lives exactly as long as the dialog watches it.
extern const state::NotifierProvider<AutoHoursAdjustNotifier> autoHoursAdjustNotifierProvider;

// The subjects the dialog offers for locking: those with a target above 0, then those of the timetable,
// standard subjects first in their order, then the rest by name; never empty names, "봉사" or "창체".
QStringList computeAutoAdjustCandidateSubjects(state::Ref& ref);
extern const state::Provider<QStringList> autoHoursAdjustCandidateSubjectsProvider;

// The dates of the range as the out-of-range message writes them: 2026.03.02.
QString autoAdjustRangeDate(const QDate& date);

}  // namespace quillory
