#pragma once

#include "app/data/models/timetable_entry.h"
#include "app/features/class_management/widgets/timetable_panel.h"

#include <QHash>

namespace quillory {

// "시간표": the homeroom class's week timetable of one semester, a subject that fills adjacent periods
// drawn as one block. A tap on a cell opens its subject sheet; every answer is written at once.
class TimetableEditor : public TimetablePanel {
    Q_OBJECT
public:
    explicit TimetableEditor(QWidget* parent = nullptr);

    // Opens the subject sheet of a cell and writes its answer.
    QCoro::Task<> pickSubject(int weekday, int period);

protected:
    void refresh() override;
    void openCell(int weekday, int period) override { pickSubject(weekday, period); }
    TimetableCopier copier() const override;

private:
    QHash<QString, TimetableEntry> cells_;
};

}  // namespace quillory
