/*
 * Builds one editable row of three line edits bound to a StudentRowData held through a shared
 * pointer. Each textChanged writes the cell's text into the matching field at once, and showValues
 * writes the fields back into the cells through composition trackers. setPosition gives the cells
 * and the remove button accessible names from the one-based row number. commitComposition flushes
 * any input-method composition in all three cells. The remove button only forwards its click as
 * removeRequested, and the owner decides what follows.
 */
#include "app/features/class_management/widgets/specialist_pupil_row.h"

#include "app/core/theme/app_colors_extension.h"
#include "app/features/class_management/utils/student_numbers.h"
#include "platform/ui/composition_tracker.h"
#include "platform/ui/icons.h"

#include <QHBoxLayout>
#include <QLineEdit>

namespace quillory {

SpecialistPupilRow::SpecialistPupilRow(std::shared_ptr<StudentRowData> values, int position, QWidget* parent)
    : QWidget(parent), values_(std::move(values)) {
    setObjectName(QStringLiteral("specialist-pupil-row"));
    setAttribute(Qt::WA_StyledBackground);
    auto* line = new QHBoxLayout(this);
    line->setContentsMargins(12, 4, 12, 4);
    line->setSpacing(6);
    for (int column = 0; column < kCells; ++column) {
        auto* edit = new QLineEdit(this);
        edit->setObjectName(QStringLiteral("specialist-pupil-cell"));
        cells_[column] = edit;
        // Text is set through the tracker rather than the edit directly, so showValues can keep a
        // syllable still being composed.
        trackers_[column] = new ui::CompositionTracker(
            edit, {[edit] { return edit->text(); }, [edit](const QString& text) { edit->setText(text); }});
        if (kWidths[column] > 0)
            edit->setFixedWidth(kWidths[column]);
        // A width of 0 (the name column) leaves the cell unfixed with stretch 2, so it takes the
        // spare width, while number is fixed at 64 px and gender at 80 px.
        line->addWidget(edit, kWidths[column] > 0 ? 0 : 2);
        connect(edit, &QLineEdit::textChanged, this, [this, column](const QString& text) {
            // The column index is compared against StudentRowData's number and name indexes, and
            // any other column, which with three cells is only gender, writes genderText.
            switch (column) {
                case StudentRowData::number:
                    values_->numberText = text;
                    break;
                case StudentRowData::name:
                    values_->nameText = text;
                    break;
                default:
                    values_->genderText = text;
                    break;
            }
        });
    }
    acceptStudentNumberOnly(cells_[StudentRowData::number]);
    cells_[StudentRowData::gender]->setPlaceholderText(QStringLiteral("남/여"));
    remove_ = new ui::IconButton(ui::icons::deleteBin, QStringLiteral("이 학생 빼기"), this);
    remove_->setFixedWidth(32);
    line->addWidget(remove_);
    connect(remove_, &QToolButton::clicked, this, &SpecialistPupilRow::removeRequested);
    // This must come after remove_ is created, because setPosition also sets the remove button's
    // description.
    setPosition(position);
    showValues();
}

int SpecialistPupilRow::columnOf(const QObject* cell) const {
    for (int column = 0; column < kCells; ++column) {
        if (cells_[column] == cell)
            return column;
    }
    return -1;
}

void SpecialistPupilRow::setPosition(int position) {
    // position is zero-based. For example, position 2 yields "3행 번호", "3행 이름" and "3행 성별".
    const QString row = QStringLiteral("%1행").arg(position + 1);
    cells_[StudentRowData::number]->setAccessibleName(row + QStringLiteral(" 번호"));
    cells_[StudentRowData::name]->setAccessibleName(row + QStringLiteral(" 이름"));
    cells_[StudentRowData::gender]->setAccessibleName(row + QStringLiteral(" 성별"));
    remove_->setAccessibleDescription(row);
}

void SpecialistPupilRow::showValues() {
    trackers_[StudentRowData::number]->setText(values_->numberText);
    trackers_[StudentRowData::name]->setText(values_->nameText);
    trackers_[StudentRowData::gender]->setText(values_->genderText);
}

void SpecialistPupilRow::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    remove_->setGlyphColor(AppColorsContext::colors(this).pastelPink);
}

// This runs before the owner reads the values, so a syllable still held by the input method is
// counted.
void SpecialistPupilRow::commitComposition() {
    for (ui::CompositionTracker* tracker : trackers_)
        tracker->commit();
}

}  // namespace quillory
