/*
 * Runs the homeroom class log's weekly PDF export as a coroutine. After the demo check and a
 * loaded timetable, it reads the Monday-to-Friday records, fills empty periods from the timetable
 * and day statuses, builds the PDF and hands its bytes to the save dialog. Provider values are
 * read once up front. A QPointer on the context is checked after each await, so a destroyed widget
 * ends the task without a message. Loading, building and saving failures all show the same failure
 * text, and an empty save result shows nothing.
 */
#include "app/features/class_log/services/class_log_week_export.h"

#include "app/core/utils/error_text.h"
#include "app/data/providers/class_log_providers.h"
#include "app/data/providers/shared_data_providers.h"
#include "app/features/class_log/providers/day_status_provider.h"
#include "app/features/class_log/services/class_log_pdf_exporter.h"
#include "app/features/class_log/utils/subject_hours_tally.h"
#include "app/features/class_management/providers/class_info_providers.h"
#include "app/features/demo/services/demo_guard.h"
#include "app/services/export_service.h"
#include "platform/state/provider_scope.h"
#include "platform/ui/message_bar.h"

#include <QFileInfo>
#include <QPointer>

namespace quillory {

namespace {

void showMessage(QWidget* context, const QString& text, ui::MessageKind kind, int durationMs = 3000) {
    ui::MessageBar::show(context, {.text = text, .kind = kind, .durationMs = durationMs});
}

void showFailure(QWidget* context, std::exception_ptr error) {
    showMessage(context, QStringLiteral("PDF 내보내기 실패: ") + errorText(error), ui::MessageKind::Failure);
}

}  // namespace

QCoro::Task<> exportClassLogWeek(QWidget* context, QDateTime monday) {
    state::ProviderContainer& container = state::ProviderScope::container();
    if (DemoGuard::blockExport(context, container))
        co_return;
    // Both a provider that has not loaded yet and one holding no class give nullopt here, and the
    // PDF is still built without a class.
    const std::optional<ClassInfo> classInfo =
        container.read(classInfoProvider).currentValue().value_or(std::nullopt);
    const auto repository = container.read(classLogRepositoryProvider);
    const std::optional<QList<TimetableEntry>> timetable = container.read(timetableProvider).currentValue();
    // Empty cells are filled from the timetable, so without it the export stops with a four-second
    // hint instead.
    if (!timetable) {
        showMessage(context, QStringLiteral("시간표를 불러오는 중이에요. 잠시 후 다시 눌러 주세요."),
                    ui::MessageKind::Information, 4000);
        co_return;
    }
    const int maxPeriods = container.read(homeroomMaxPeriodsProvider);
    const ExportService exporter = container.read(exportServiceProvider);
    const QDate first = monday.date();
    const QDate friday = first.addDays(4);
    // The widget can be destroyed while the coroutine waits, and this pointer turns null then, so
    // it is checked before any message is shown.
    QPointer<QWidget> self(context);
    ClassLogPdf pdf;
    try {
        auto loading = repository->getForRange(monday, QDateTime(friday, QTime(0, 0)));
        const QList<ClassLogEntry> logs = co_await loading;
        if (!self)
            co_return;
        // The resolver captures the container by reference; it is used only inside this block,
        // before the next await.
        const DayStatusResolver dayStatus = [&container](const QDate& day) {
            return container.read(dayStatusProvider(day));
        };
        // The subject auto-fill covers exactly first to friday, the same range the PDF prints.
        const QList<ClassLogEntry> entries =
            withAutoFilledSubjects(dayStatus, logs, maxPeriods, *timetable, first, friday);
        pdf = ClassLogPdfExporter::build(classInfo, first, friday, entries);
    } catch (...) {
        if (self)
            showFailure(context, std::current_exception());
        co_return;
    }
    try {
        // Saving has its own try, so only a fully built pdf reaches the save dialog.
        auto saving = exporter.saveFile(pdf.bytes, QStringLiteral("application/pdf"), pdf.fileName);
        const std::optional<QString> path = co_await saving;
        // No path means nothing was written, so no success message is shown.
        if (!self || !path)
            co_return;
        // The name actually written, which the teacher may have changed in the dialog.
        showMessage(context, QStringLiteral("PDF 저장 완료: ") + QFileInfo(*path).fileName(),
                    ui::MessageKind::Success);
    } catch (...) {
        if (self)
            showFailure(context, std::current_exception());
    }
}

}  // namespace quillory
