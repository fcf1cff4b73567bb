#pragma once

#include "app/features/class_management/widgets/timetable_cell_sheet.h"

#include <optional>

namespace quillory {

namespace ui {
class SwitchButton;
}

// The subject picker of one homeroom timetable cell: a chip per subject offered (its full name as the
// tooltip) and the switch "전담 수업". It starts from the cell's subject and flag; the switch and "저장"
// wait for a subject.
class SubjectSheet : public TimetableCellSheet {
    Q_OBJECT
public:
    SubjectSheet(int weekday, int period, const QStringList& subjects, const std::optional<QString>& subject,
                 bool isSpecialist, QWidget* parent = nullptr);

    // The subjects offered for a cell: the class's, then the cell's own when it is not among them.
    static QStringList offeredFor(QStringList subjects, const std::optional<QString>& current);

    std::optional<QString> selectedSubject() const { return selected_; }
    bool isSpecialist() const { return isSpecialist_; }
    ui::SwitchButton* specialistSwitch() const { return switch_; }

protected:
    TimetableCellAction saveAnswer() const override;

private:
    void select(const QString& subject);
    void showSelection();

    QStringList subjects_;
    std::optional<QString> selected_;
    bool isSpecialist_;
    QList<ChoiceChip*> chips_;
    ui::SwitchButton* switch_;
};

}  // namespace quillory
