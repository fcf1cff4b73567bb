/*
 * Builds one row of the bulk-add table as four line edits and a birth-date button. None of them
 * holds values of its own: each one reads from and writes to the shared BulkRowState. Typed text
 * goes through each cell's textChanged handler into the state's values. In the other direction,
 * showValues pushes the state back into the cells through their composition trackers. So a change
 * made to the state from outside, such as a paste, a picked date or a save, shows only after a
 * call to showValues. The birth box only emits birthBoxClicked; picking and storing the date is
 * left to whatever listens.
 */
#include "app/features/class_management/widgets/bulk_add_row.h"

#include "app/features/class_management/utils/student_numbers.h"
#include "platform/ui/composition_tracker.h"
#include "platform/ui/theme.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>

namespace quillory {

BulkAddRow::BulkAddRow(std::shared_ptr<BulkRowState> state, int position, QWidget* parent)
    : QWidget(parent), state_(std::move(state)) {
    auto* line = new QHBoxLayout(this);
    line->setContentsMargins(0, 0, 0, 0);
    line->setSpacing(6);
    // The position is zero-based, so the row at position 0 is announced as "1행 …".
    const QString row = QStringLiteral("%1행 ").arg(position + 1);
    textCell(StudentRowData::number, row + QStringLiteral("번호"));
    // The number cell has to exist before its input can be restricted, which is why this call
    // comes after textCell.
    acceptStudentNumberOnly(cells_[StudentRowData::number]);
    textCell(StudentRowData::name, row + QStringLiteral("이름"));
    textCell(StudentRowData::gender, row + QStringLiteral("성별"))
        ->setPlaceholderText(QStringLiteral("남/여"));
    birth_ = new QPushButton(this);
    birth_->setObjectName(QStringLiteral("bulk-birth-box"));
    birth_->setProperty("variant", QStringLiteral("outlined"));
    birth_->setAccessibleName(row + QStringLiteral("생년월일"));
    birth_->setCursor(Qt::PointingHandCursor);
    textCell(StudentRowData::parentPhone, row + QStringLiteral("부모님 전화번호"))
        ->setInputMethodHints(Qt::ImhDialableCharactersOnly);
    // Lays out the columns in position order, putting the button in the birth slot because that
    // slot has no line edit. A fixed-width column gets no stretch. Every column whose width is 0
    // gets stretch 2, so those columns share the spare room equally.
    for (int i = 0; i < StudentRowData::kCells; ++i) {
        QWidget* widget = i == StudentRowData::birth ? static_cast<QWidget*>(birth_) : cells_[i];
        if (kWidths[i] > 0)
            widget->setFixedWidth(kWidths[i]);
        line->addWidget(widget, kWidths[i] > 0 ? 0 : 2);
    }
    connect(birth_, &QPushButton::clicked, this, &BulkAddRow::birthBoxClicked);
    showValues();
}

QLineEdit* BulkAddRow::textCell(int position, const QString& name) {
    auto* edit = new QLineEdit(this);
    edit->setObjectName(QStringLiteral("bulk-cell"));
    edit->setAccessibleName(name);
    cells_[position] = edit;
    // Each text cell gets a tracker that reads and writes the edit's own text; showValues sets
    // text through these trackers rather than on the edits directly.
    trackers_[position] = new ui::CompositionTracker(
        edit, {[edit] { return edit->text(); }, [edit](const QString& text) { edit->setText(text); }});
    // Every text change, whether typed or set by showValues, is copied into the shared values by
    // position; positions without a text edit fall to the default case and change nothing.
    connect(edit, &QLineEdit::textChanged, this, [this, position](const QString& text) {
        StudentRowData& values = state_->values;
        switch (position) {
            case StudentRowData::number:
                values.numberText = text;
                break;
            case StudentRowData::name:
                values.nameText = text;
                break;
            case StudentRowData::gender:
                values.genderText = text;
                break;
            case StudentRowData::parentPhone:
                values.parentPhoneText = text;
                break;
            default:
                break;
        }
    });
    return edit;
}

QLineEdit* BulkAddRow::cell(int position) const {
    // The birth slot of cells_ stays null, so it is answered with nullptr explicitly; at() throws
    // for a position outside the array.
    return position == StudentRowData::birth ? nullptr : cells_.at(position);
}

int BulkAddRow::positionOf(const QObject* cell) const {
    for (int i = 0; i < StudentRowData::kCells; ++i) {
        // The null check keeps a null argument from matching the empty birth slot.
        if (cells_[i] && cells_[i] == cell)
            return i;
    }
    return -1;
}

void BulkAddRow::showValues() {
    const StudentRowData& values = state_->values;
    trackers_[StudentRowData::number]->setText(values.numberText);
    trackers_[StudentRowData::name]->setText(values.nameText);
    trackers_[StudentRowData::gender]->setText(values.genderText);
    trackers_[StudentRowData::parentPhone]->setText(values.parentPhoneText);
    birth_->setText(values.birthDate ? values.birthDate->toString(QStringLiteral("yyyy-MM-dd"))
                                     : QStringLiteral("(선택)"));
    ui::setTextColor(birth_, values.birthDate ? ui::TextColor::Primary : ui::TextColor::Tertiary);
    // A row that is already stored becomes read-only, so saving again cannot change that pupil.
    for (QLineEdit* edit : cells_) {
        if (edit)
            edit->setReadOnly(state_->stored);
    }
    birth_->setEnabled(!state_->stored);
}

}  // namespace quillory
