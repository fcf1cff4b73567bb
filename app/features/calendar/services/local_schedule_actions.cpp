/*
 * Runs the two write flows for own schedules as coroutines. Each flow awaits a dialog, asks the
 * demo guard, and has the repository read from the provider container do the write. On success it
 * invalidates the month and upcoming schedule providers so their lists are fetched again. Each
 * flow keeps a QPointer to the calling widget, because the widget may be destroyed while a dialog
 * or a write is awaited; messages appear only while it still exists. Each flow catches its
 * failures in one place, logs them and reports them through tellFailure, which reads the exception
 * being handled.
 */
#include "app/features/calendar/services/local_schedule_actions.h"

#include "app/core/theme/app_colors_extension.h"
#include "app/core/theme/pastel_button.h"
#include "app/core/utils/error_text.h"
#include "app/features/calendar/providers/calendar_providers.h"
#include "app/features/calendar/widgets/add_local_schedule_dialog.h"
#include "app/features/demo/services/demo_guard.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/message_bar.h"

#include <QDebug>
#include <QPointer>

namespace quillory {

QCoro::Task<> LocalScheduleActions::openEditor(QWidget* context, state::ProviderContainer& ref, QDate date,
                                               std::optional<LocalSchedule> existing) {
    // Tells after each suspension whether the widget still exists; the raw pointer alone cannot
    // tell that.
    QPointer<QWidget> view(context);
    auto editing = AddLocalScheduleDialog::show(context, date, existing);
    // None when the dialog was dismissed.
    const std::optional<AddLocalScheduleResult> result = co_await editing;
    // The guard runs only after the dialog and only while the widget exists, so a dismissed editor
    // never reaches it.
    if (!result || !view || DemoGuard::blockWrite(context, ref))
        co_return;
    // The draft's day is midnight of the picked start's date, so a schedule moved to another day
    // moves its day too.
    const LocalScheduleDraft draft{result->title,   QDateTime(result->start.date(), QTime(0, 0)),
                                   result->start,   result->end,
                                   result->memo,    result->location,
                                   result->colorHex};
    try {
        const auto repository = ref.read(localScheduleRepositoryProvider);
        if (existing) {
            auto updating = repository->updateSchedule(existing->id, draft);
            co_await updating;
        } else {
            auto adding = repository->addSchedule(draft);
            co_await adding;
        }
        // Inside the try, so a write that throws leaves the lists as they were.
        refreshLists(ref);
    } catch (...) {
        qDebug().noquote() << "[calendar] schedule action failed: " + errorText(std::current_exception());
        // tellFailure must run inside this catch, because it reads std::current_exception().
        if (view)
            tellFailure(context, kSaveFailed);
        co_return;
    }
    if (view)
        tellSuccess(context,
                    existing ? QStringLiteral("일정이 수정되었어요") : QStringLiteral("일정이 추가되었어요"));
}

QCoro::Task<> LocalScheduleActions::remove(QWidget* context, state::ProviderContainer& ref,
                                           LocalSchedule schedule) {
    QPointer<QWidget> view(context);
    auto asking = confirmDelete(context, schedule.title);
    // False also when the confirmation is dismissed.
    const bool confirmed = co_await asking;
    if (!confirmed || !view || DemoGuard::blockWrite(context, ref))
        co_return;
    try {
        const auto repository = ref.read(localScheduleRepositoryProvider);
        auto deleting = repository->deleteSchedule(schedule.id);
        co_await deleting;
        refreshLists(ref);
    } catch (...) {
        if (view)
            tellFailure(context, kDeleteFailed);
        co_return;
    }
    if (view)
        tellSuccess(context, QStringLiteral("일정이 삭제되었어요"));
}

QCoro::Task<bool> LocalScheduleActions::confirmDelete(QWidget* context, QString title) {
    const AppColorsExtension& colors = AppColorsContext::colors(context);
    auto asking =
        ui::confirm(context, {.title = QStringLiteral("일정 삭제"),
                              .message = QStringLiteral("\"%1\" 일정을 삭제하시겠습니까?").arg(title),
                              .confirmText = QStringLiteral("삭제"),
                              .cancelText = QStringLiteral("취소"),
                              .destructive = false,
                              .confirmStyleSheet = pastelButtonSheet(colors.pastelPink, colors)});
    co_return co_await asking;
}

void LocalScheduleActions::refreshLists(state::ProviderContainer& ref) {
    // Both lists can show the written schedule, so both are invalidated; other providers are left
    // alone.
    ref.invalidate(localSchedulesForMonthProvider);
    ref.invalidate(upcomingLocalSchedulesProvider);
}

void LocalScheduleActions::tellSuccess(QWidget* context, const QString& text) {
    ui::Message message{text, ui::MessageKind::Success};
    message.background = AppColorsContext::colors(context).pastelMint;
    ui::MessageBar::show(context, message);
}

// Precondition: called while an exception is being handled, as the catch blocks of openEditor and
// remove do. The prefix is followed by the error text and shown for kFailureMs (6000 ms).
void LocalScheduleActions::tellFailure(QWidget* context, const QString& prefix) {
    ui::MessageBar::show(
        context, {prefix + errorText(std::current_exception()), ui::MessageKind::Failure, kFailureMs});
}

}  // namespace quillory
