/*
 * Runs the workbook export for a page. After the demo guard, it reads the class info, pupils and
 * all plans from the container's current values and drops plans with no areas. It then loads each
 * remaining subject's results from the repository one after another, builds the bytes with
 * EvaluationXlsxExporter and hands them to the export service to save. Progress and outcome go to
 * the page's message bar through tell, and any exception from loading, building or saving ends in
 * a failure message.
 */
#include "app/features/evaluation/services/evaluation_export_action.h"

#include "app/core/utils/error_text.h"
#include "app/data/providers/shared_data_providers.h"
#include "app/features/class_management/providers/class_info_providers.h"
#include "app/features/demo/services/demo_guard.h"
#include "app/features/evaluation/providers/evaluation_providers.h"
#include "app/features/evaluation/services/evaluation_xlsx_exporter.h"
#include "app/services/export_service.h"
#include "platform/core/clock.h"
#include "platform/ui/message_bar.h"

#include <QFileInfo>
#include <QPointer>

namespace quillory {

namespace {

// Messages are dropped, not queued, while the page is hidden or gone.
void tell(const QPointer<QWidget>& page, const QString& text, ui::MessageKind kind) {
    if (page && page->isVisible())
        ui::MessageBar::show(page, {.text = text, .kind = kind, .durationMs = 4000});
}

}  // namespace

QCoro::Task<> exportEvaluationExcel(QWidget* page, state::ProviderContainer& container) {
    // Taken before the first suspension: after a co_await the raw page pointer may dangle, while
    // the QPointer reads null.
    QPointer<QWidget> self(page);
    if (DemoGuard::blockExport(page, container))
        co_return;
    // A provider with no current value falls back to an empty value, so an export started then
    // sees no plans and reports that there is nothing to export.
    const std::optional<ClassInfo> classInfo =
        container.read(classInfoProvider).currentValue().value_or(std::optional<ClassInfo>());
    const QList<Student> pupils = container.read(studentsProvider).currentValue().value_or(QList<Student>());
    QList<Evaluation> plans =
        container.read(allEvaluationsProvider).currentValue().value_or(QList<Evaluation>());
    // Plans without areas would produce no sheet, so they are removed before deciding whether
    // there is anything to export.
    plans.removeIf([](const Evaluation& plan) { return plan.areas.isEmpty(); });
    if (plans.isEmpty()) {
        tell(self, QStringLiteral("내보낼 평가 데이터가 없습니다"), ui::MessageKind::Information);
        co_return;
    }
    tell(self, QStringLiteral("엑셀 생성 중..."), ui::MessageKind::Information);
    const auto repository = container.read(evaluationRepositoryProvider);
    const ExportService exporter = container.read(exportServiceProvider);
    try {
        QMap<QString, QList<EvaluationResult>> results;
        for (const Evaluation& plan : plans) {
            // Awaited one subject at a time and stored by subject. A failed read aborts the whole
            // export through the catch below.
            auto read = repository->getResults(plan.subject);
            results.insert(plan.subject, co_await read);
        }
        const EvaluationXlsxExporter::Built built =
            EvaluationXlsxExporter::build(classInfo, Clock::current().now(), plans, results, pupils);
        auto saved = exporter.saveFile(built.bytes, EvaluationXlsxExporter::kContentType, built.fileName);
        const std::optional<QString> path = co_await saved;
        // No path ends the export with no success message.
        if (!path)
            co_return;
        tell(self, QStringLiteral("저장되었습니다: ") + QFileInfo(*path).fileName(),
             ui::MessageKind::Success);
    } catch (...) {
        tell(self, QStringLiteral("엑셀 내보내기 실패: ") + errorText(std::current_exception()),
             ui::MessageKind::Failure);
    }
}

}  // namespace quillory
