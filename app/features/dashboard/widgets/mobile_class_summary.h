#pragma once

#include "app/features/dashboard/widgets/summary_strip.h"

namespace quillory {

namespace state {
class Consumer;
}

// "학급 현황": today's roster, present and absent counts of the homeroom class; leads to attendance.
class MobileClassSummary : public SummaryStrip {
    Q_OBJECT
public:
    explicit MobileClassSummary(QWidget* parent = nullptr);

private:
    void refresh();
    state::Consumer* consumer_;
};

// "전담 현황": the specialist's class and subject counts; leads to class set-up.
class SpecialistMobileSummary : public SummaryStrip {
    Q_OBJECT
public:
    explicit SpecialistMobileSummary(QWidget* parent = nullptr);

private:
    void refresh();
    state::Consumer* consumer_;
};

}  // namespace quillory
