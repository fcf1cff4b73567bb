#pragma once

#include "app/data/models/local_schedule.h"

#include <QCoroTask>
#include <QDate>

#include <optional>

class QWidget;

namespace quillory {

namespace state {
class ProviderContainer;
}

// The one way an own schedule is added, changed or removed: the editor or the confirmation over
// `context`, the demo guard, the write, then the month and upcoming lists fetched again and the outcome
// told in the message bar. When `context` goes during the write, the write still completes and the lists
// are still refreshed; only the message is left out.
class LocalScheduleActions {
public:
    // A new schedule on `date`, or the editor on `existing`.
    static QCoro::Task<> openEditor(QWidget* context, state::ProviderContainer& ref, QDate date,
                                    std::optional<LocalSchedule> existing = std::nullopt);
    static QCoro::Task<> remove(QWidget* context, state::ProviderContainer& ref, LocalSchedule schedule);

    static inline const QString kSaveFailed = QStringLiteral("일정 저장 실패: ");
    static inline const QString kDeleteFailed = QStringLiteral("삭제 실패: ");
    static constexpr int kFailureMs = 6000;

private:
    static QCoro::Task<bool> confirmDelete(QWidget* context, QString title);
    static void refreshLists(state::ProviderContainer& ref);
    static void tellSuccess(QWidget* context, const QString& text);
    static void tellFailure(QWidget* context, const QString& prefix);
};

}  // namespace quillory
