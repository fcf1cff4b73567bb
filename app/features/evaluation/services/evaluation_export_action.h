#pragma once

#include <QCoroTask>

class QWidget;

namespace quillory {

namespace state {
class ProviderContainer;
}

// Exports every homeroom comment as a workbook the teacher saves where they choose; reports through the
// page's message bar while the page is there.
QCoro::Task<> exportEvaluationExcel(QWidget* page, state::ProviderContainer& container);

}  // namespace quillory
