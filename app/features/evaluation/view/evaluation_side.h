#pragma once

#include "app/data/models/evaluation.h"
#include "app/data/models/evaluation_result.h"
#include "platform/state/state.h"

#include <QCoroTask>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

namespace quillory {

// What differs between the homeroom and the specialist evaluation page; everything else (panels, area
// actions, tiles) is one code path given one of these.
struct EvaluationSide {
    bool specialist = false;
    QString title;            // "학생평가" / "전담 평가"
    QString listTitle;        // the wide subject list's head
    QString noSubjects;       // the wide list's message without subjects
    QString noSubjectsShort;  // the narrow list's
    QString deleteWarning;    // after "\"<area>\" 영역을 삭제하시겠습니까?"
    const state::Provider<QStringList>* subjects;
    const state::StreamProvider<QList<Evaluation>>* allPlans;
    const state::StateProvider<std::optional<QString>>* subject;
    const state::StateProvider<std::optional<QString>>* areaId;
    const state::StreamProvider<std::optional<Evaluation>>* plan;
    const state::StreamProvider<QList<EvaluationResult>>* results;
    // Stores the plan through the side's repository, as it is at the moment of the write.
    std::function<QCoro::Task<>(state::ProviderContainer&, Evaluation)> upsert;
};

const EvaluationSide& homeroomSide();
const EvaluationSide& specialistSide();

}  // namespace quillory
