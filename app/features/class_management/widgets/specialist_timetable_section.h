#pragma once

#include "app/data/models/specialist_class.h"
#include "app/data/models/specialist_timetable_entry.h"
#include "app/features/class_management/widgets/timetable_panel.h"

#include <QHash>
#include <QStringList>

namespace quillory {

// "전담 시간표": the specialist teacher's week of one semester, each cell a subject and the class that
// has it (cells are never merged). It needs the chosen subjects and the classes first; a tap on a cell
// opens its sheet and every answer is written at once.
class SpecialistTimetableSection : public TimetablePanel {
    Q_OBJECT
public:
    explicit SpecialistTimetableSection(QWidget* parent = nullptr);

    // Opens the sheet of a cell and writes its answer.
    QCoro::Task<> pickCellContent(int weekday, int period);

protected:
    void refresh() override;
    void openCell(int weekday, int period) override { pickCellContent(weekday, period); }
    TimetableCopier copier() const override;

private:
    QHash<QString, SpecialistTimetableEntry> cells_;
    QStringList subjects_;
    QList<SpecialistClass> classes_;
};

}  // namespace quillory
