#pragma once

#include "app/features/class_log/utils/specialist_hours_tally.h"
#include "app/features/class_log/utils/subject_hours_tally.h"

#include <QDate>
#include <QList>
#include <QWidget>

class QVBoxLayout;

namespace quillory {

namespace state {
class Consumer;
}

// A class's subject row in the form the hours rows draw: the count as the total, the same tone rule.
SubjectHoursSummary hoursSummaryOf(const SpecialistClassSubjectRow& row);
// The groups that have rows, in their order.
QList<SpecialistClassHoursGroup> groupsWithRows(const QList<SpecialistClassHoursGroup>& groups);

// The right-hand panel beside the specialist class log: per class, the semester's periods per subject
// against the class's targets, and the quick add of events and holidays. It writes nothing itself.
class SpecialistClassLogRightSidebar : public QWidget {
    Q_OBJECT
public:
    explicit SpecialistClassLogRightSidebar(QWidget* parent = nullptr);

    // The quick add's day: today when it lies in the shown week's Monday to Friday, else that Monday.
    QDate resolveInitialDate() const;

private:
    QWidget* buildHeader();
    void refresh();

    state::Consumer* consumer_;
    QVBoxLayout* column_;
};

}  // namespace quillory
