/*
 * Runs the quick add, edit and delete flows for school events and school holidays as coroutines.
 * Each flow loads conflict data, shows a dialog, checks the demo guard, writes through the year's
 * repository, then reports. Each flow keeps a QPointer to the context widget and checks it after
 * awaits, so no dialog or message goes to a destroyed widget; a write already started is still
 * awaited. A failure shows a prefixed failure message, and success messages appear only with
 * Report::everything. Both kinds of deletion go through confirmAndRemove, described by a Removal.
 */
#include "app/features/class_management/services/quick_event_add_actions.h"

#include "app/core/utils/calendar_conflict.h"
#include "app/features/class_management/providers/school_event_providers.h"
#include "app/features/class_management/widgets/custom_holiday_dialog.h"
#include "app/features/class_management/widgets/school_event_edit_dialog.h"
#include "app/features/demo/services/demo_guard.h"
#include "app/shared/widgets/failure_message.h"
#include "platform/state/first_value.h"
#include "platform/ui/date_picker_dialog.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/message_bar.h"

#include <QPointer>

namespace quillory {

namespace {

void tell(QWidget* context, const QString& text, ui::MessageKind kind) {
    ui::MessageBar::show(context, {text, kind, std::nullopt});
}

// Waits for the first value of a list and forgets its failure.
template <typename P>
QCoro::Task<> settle(state::ProviderContainer& ref, const P& provider) {
    // Errors are swallowed on purpose: the wait only lets the list settle, and a failed read
    // leaves saveEvent checking against an empty list through value_or.
    try {
        auto first = state::firstValue(ref, provider);
        co_await first;
    } catch (...) {
    }
}

}  // namespace

QDate QuickEventAddActions::clampToPickerRange(QDate date) {
    // Clamping keeps a dialog's starting date inside the range the date picker accepts.
    return ui::PickerRange::schoolDates().clamp(date);
}

QCoro::Task<> QuickEventAddActions::ensureConflictDataLoaded(state::ProviderContainer& ref) {
    // Both waits run together: each is started before either is awaited.
    auto holidays = settle(ref, allCustomHolidaysProvider);
    auto events = settle(ref, allSchoolEventsProvider);
    co_await holidays;
    co_await events;
}

QCoro::Task<> QuickEventAddActions::openAddEvent(QWidget* context, state::ProviderContainer& ref, QDate date,
                                                 Report report) {
    QPointer<QWidget> view(context);
    auto loading = ensureConflictDataLoaded(ref);
    co_await loading;
    // The widget may have been destroyed while the lists loaded.
    if (!view)
        co_return;
    // nullopt as the existing event opens the dialog for a new event, starting on the clamped
    // date.
    auto editing = SchoolEventEditDialog::edit(context, std::nullopt, clampToPickerRange(date));
    const std::optional<SchoolEvent> event = co_await editing;
    // A cancelled dialog yields nullopt; the widget is checked again because the dialog awaited.
    if (!event || !view)
        co_return;
    auto saving = saveEvent(context, ref, *event, true, report);
    co_await saving;
}

QCoro::Task<> QuickEventAddActions::openEditEvent(QWidget* context, state::ProviderContainer& ref,
                                                  SchoolEvent event, Report report) {
    QPointer<QWidget> view(context);
    auto loading = ensureConflictDataLoaded(ref);
    co_await loading;
    if (!view)
        co_return;
    // Editing passes the existing event, so no starting date is given.
    auto editing = SchoolEventEditDialog::edit(context, event);
    const std::optional<SchoolEvent> edited = co_await editing;
    if (!edited || !view)
        co_return;
    auto saving = saveEvent(context, ref, *edited, false, report);
    co_await saving;
}

QCoro::Task<> QuickEventAddActions::saveEvent(QWidget* context, state::ProviderContainer& ref,
                                              SchoolEvent event, bool isNew, Report report) {
    // The demo guard runs before the conflict check, so a blocked write shows nothing about
    // conflicts.
    if (DemoGuard::blockWrite(context, ref))
        co_return;
    const QList<CustomHoliday> holidays =
        ref.read(allCustomHolidaysProvider).value().value_or(QList<CustomHoliday>());
    if (const std::optional<QString> conflict =
            checkSchoolEventConflict(holidays, event.date, event.endDate)) {
        tell(context, *conflict, ui::MessageKind::Failure);
        co_return;
    }
    QPointer<QWidget> view(context);
    // The repository is read once before the write, so the write goes to the year current when
    // saving starts.
    const auto repository = ref.read(schoolEventRepoProvider);
    try {
        if (isNew) {
            auto adding = repository->add(event);
            co_await adding;
        } else {
            auto saving = repository->save(event);
            co_await saving;
        }
    } catch (...) {
        // The failure message is shown from inside the handler, prefixed for adding or editing,
        // and only while the widget lives.
        if (view)
            showCurrentFailure(context,
                               isNew ? QStringLiteral("저장 실패: ") : QStringLiteral("수정 실패: "));
        co_return;
    }
    // Other report modes skip only the success message; failures are still shown.
    if (view && report == Report::everything) {
        tell(context,
             (isNew ? QStringLiteral("행사 \"%1\" 추가됨") : QStringLiteral("행사 \"%1\" 수정됨"))
                 .arg(event.title),
             ui::MessageKind::Success);
    }
}

QCoro::Task<> QuickEventAddActions::openAddHoliday(QWidget* context, state::ProviderContainer& ref,
                                                   QDate date, Report report) {
    QPointer<QWidget> view(context);
    auto loading = ensureConflictDataLoaded(ref);
    co_await loading;
    if (!view)
        co_return;
    auto adding = CustomHolidayDialog::add(context, clampToPickerRange(date));
    const std::optional<CustomHoliday> holiday = co_await adding;
    // Unlike events, holidays get no conflict check here, and the demo guard runs after the dialog
    // closes.
    if (!holiday || !view || DemoGuard::blockWrite(context, ref))
        co_return;
    const auto repository = ref.read(customHolidayRepoProvider);
    try {
        auto saving = repository->add(*holiday);
        co_await saving;
    } catch (...) {
        if (view)
            showCurrentFailure(context, QStringLiteral("저장 실패: "));
        co_return;
    }
    if (view && report == Report::everything)
        tell(context, QStringLiteral("공휴일 \"%1\" 추가됨").arg(holiday->name), ui::MessageKind::Success);
}

QCoro::Task<> QuickEventAddActions::deleteEvent(QWidget* context, state::ProviderContainer& ref,
                                                SchoolEvent event, Report report) {
    // The Removal holds a dialog title, a question, the success text, a holiday flag (false here)
    // and the event's id.
    auto removing =
        confirmAndRemove(context, ref,
                         Removal{QStringLiteral("행사 삭제"),
                                 QStringLiteral("\"%1\" 행사를 삭제하시겠습니까?").arg(event.title),
                                 QStringLiteral("행사 \"%1\" 삭제됨").arg(event.title), false, event.id},
                         report);
    co_await removing;
}

QCoro::Task<> QuickEventAddActions::deleteHoliday(QWidget* context, state::ProviderContainer& ref,
                                                  CustomHoliday holiday, Report report) {
    // The holiday flag is true, so confirmAndRemove deletes through the holiday repository.
    auto removing =
        confirmAndRemove(context, ref,
                         Removal{QStringLiteral("공휴일 삭제"),
                                 QStringLiteral("\"%1\" 공휴일을 삭제하시겠습니까?").arg(holiday.name),
                                 QStringLiteral("공휴일 \"%1\" 삭제됨").arg(holiday.name), true, holiday.id},
                         report);
    co_await removing;
}

QCoro::Task<> QuickEventAddActions::confirmAndRemove(QWidget* context, state::ProviderContainer& ref,
                                                     Removal removal, Report report) {
    QPointer<QWidget> view(context);
    auto asking = confirmDelete(context, removal.question, removal.title);
    const bool confirmed = co_await asking;
    // A cancelled dialog, a destroyed widget or a blocked demo write ends the flow with nothing
    // removed.
    if (!confirmed || !view || DemoGuard::blockWrite(context, ref))
        co_return;
    try {
        // The flag alone picks which year repository receives the id.
        if (removal.holiday) {
            const auto repository = ref.read(customHolidayRepoProvider);
            auto removing = repository->remove(removal.id);
            co_await removing;
        } else {
            const auto repository = ref.read(schoolEventRepoProvider);
            auto removing = repository->remove(removal.id);
            co_await removing;
        }
    } catch (...) {
        if (view)
            showCurrentFailure(context, QStringLiteral("삭제 실패: "));
        co_return;
    }
    if (view && report == Report::everything)
        tell(context, removal.done, ui::MessageKind::Success);
}

QCoro::Task<bool> QuickEventAddActions::confirmDelete(QWidget* context, QString text, QString title) {
    // The dialog's answer passes straight through as the task's result.
    auto asking = ui::confirm(context, {title, text, QStringLiteral("삭제"), QStringLiteral("취소"), true});
    co_return co_await asking;
}

}  // namespace quillory
