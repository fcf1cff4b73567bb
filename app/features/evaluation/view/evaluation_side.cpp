/*
 * Builds each EvaluationSide once as a function-local static, so the references held by layouts
 * and panels stay valid for the program's life. The two sides differ in their texts, their
 * providers and the repository their upsert writes to; only the homeroom side has a non-empty
 * delete warning.
 */
#include "app/features/evaluation/view/evaluation_side.h"

#include "app/features/evaluation/providers/evaluation_providers.h"
#include "app/features/evaluation/providers/specialist_evaluation_providers.h"

namespace quillory {

const EvaluationSide& homeroomSide() {
    static const EvaluationSide side{
        .specialist = false,
        .title = QStringLiteral("학생평가"),
        .listTitle = QStringLiteral("과목 선택"),
        .noSubjects = QStringLiteral(
            "시간표에 등록된 과목이 없습니다.\n학급구성 → 시간표에서 과목을 먼저 입력해주세요."),
        .noSubjectsShort = QStringLiteral("시간표에 등록된 과목이 없습니다."),
        .deleteWarning = QStringLiteral("\n이 영역에 입력한 학생 평가문도 함께 사라집니다."),
        .subjects = &orderedSubjectsProvider,
        .allPlans = &allEvaluationsProvider,
        .subject = &selectedSubjectProvider,
        .areaId = &selectedAreaIdProvider,
        .plan = &selectedEvaluationProvider,
        .results = &selectedEvaluationResultsProvider,
        .upsert = [](state::ProviderContainer& container, Evaluation plan) -> QCoro::Task<> {
            // The repository comes from the container passed in, so the write goes through
            // whichever container the caller uses; the plan is moved into the call, and this
            // coroutine completes only after the write does.
            const auto repository = container.read(evaluationRepositoryProvider);
            auto write = repository->upsertEvaluation(std::move(plan));
            co_await write;
        },
    };
    return side;
}

const EvaluationSide& specialistSide() {
    static const EvaluationSide side{
        .specialist = true,
        .title = QStringLiteral("전담 평가"),
        .listTitle = QStringLiteral("전담 과목"),
        .noSubjects = QStringLiteral("전담 과목이 없습니다.\n전담설정에서 과목을 먼저 등록해주세요."),
        .noSubjectsShort = QStringLiteral("전담 과목이 없습니다.\n전담설정에서 과목을 먼저 등록해주세요."),
        .deleteWarning = QString(),
        .subjects = &orderedSpecialistEvaluationSubjectsProvider,
        .allPlans = &allSpecialistEvaluationsProvider,
        .subject = &selectedSpecialistSubjectProvider,
        .areaId = &selectedSpecialistAreaIdProvider,
        .plan = &selectedSpecialistEvaluationProvider,
        .results = &selectedSpecialistEvaluationResultsProvider,
        .upsert = [](state::ProviderContainer& container, Evaluation plan) -> QCoro::Task<> {
            // Same steps as the homeroom upsert, through the specialist repository.
            const auto repository = container.read(specialistEvaluationRepositoryProvider);
            auto write = repository->upsertEvaluation(std::move(plan));
            co_await write;
        },
    };
    return side;
}

}  // namespace quillory
