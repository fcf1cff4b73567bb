/*
 * Builds a collapsible card for one class's per-semester hour targets. The constructor puts two
 * semester sum chips in the header, and a hint plus a grid table in the body. setSubjects adds and
 * removes name labels and hour fields per subject; fields are keyed in fields_ as
 * "<semester>|<subject>". placeRows then rebuilds the grid order from subjects_. Field edits go
 * out through the edited signal with their semester and subject. resizeEvent moves the sums under
 * the title when the header narrows.
 */
#include "app/features/class_management/widgets/teacher_hours_class_tile.h"

#include "app/core/theme/app_colors_extension.h"
#include "app/features/class_management/widgets/hours_pieces.h"
#include "app/features/class_management/widgets/setup_labels.h"
#include "app/shared/widgets/elided_label.h"

#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace quillory {

namespace {

// Each grid cell grows up to 96 px, and shrinks toward 56 px only when the card is narrower.
constexpr int kCellWidth = 96;
constexpr int kNarrowCellWidth = 56;

// Up to the column's width, narrower only when the card is.
void fitCell(QWidget* cell) {
    cell->setMinimumWidth(kNarrowCellWidth);
    cell->setMaximumWidth(kCellWidth);
    // Expanding horizontally lets a cell use space up to its maximum. The vertical policy is kept
    // as it was.
    cell->setSizePolicy(QSizePolicy::Expanding, cell->sizePolicy().verticalPolicy());
}

// The sums' row: it may be squeezed for the moment before it moves under the label, so it never holds
// the card wider than the page.
class SumsRow : public QWidget {
public:
    using QWidget::QWidget;
    // A zero minimum width lets layouts squeeze the row below its natural width, while the height
    // stays the natural one.
    QSize minimumSizeHint() const override { return {0, sizeHint().height()}; }
};

// Example: semester 2 and subject "X" give "2|X". One map holds both semesters this way.
QString semesterKey(int semester, const QString& subject) {
    return QString::number(semester) + QLatin1Char('|') + subject;
}

// Any value other than 2 counts as the first semester, here and in semesterColor.
QString semesterName(int semester) {
    return semester == 2 ? QStringLiteral("2학기") : QStringLiteral("1학기");
}

GlyphLabel::ColorPick semesterColor(int semester) {
    return semester == 2 ? &AppColorsExtension::pastelBlue : &AppColorsExtension::pastelMint;
}

}  // namespace

TeacherHoursClassTile::TeacherHoursClassTile(const QString& classKey, const QString& label, QWidget* parent)
    : ui::CollapsibleCard(label, parent), classKey_(classKey), label_(label) {
    sums_ = new SumsRow(header());
    auto* chips = new QHBoxLayout(sums_);
    chips->setContentsMargins(0, 0, 0, 0);
    chips->setSpacing(6);
    auto* firstSum = new TintLabel({}, semesterColor(1), 70, sums_);
    auto* secondSum = new TintLabel({}, semesterColor(2), 70, sums_);
    firstSum->setChip(true);
    secondSum->setChip(true);
    firstSum_ = firstSum;
    secondSum_ = secondSum;
    chips->addWidget(firstSum_);
    chips->addWidget(secondSum_);
    header()->addTrailing(sums_);
    // This sets the starting texts "1학기 0" and "2학기 0", along with the header's accessible
    // description.
    setSums(0, 0);

    hint_ = setupLabel(QStringLiteral("기초시간표에서 이 학급에 과목을 입력하면 행이 생깁니다"),
                       ui::TextRole::BodySmall, ui::TextColor::Tertiary, this);
    hint_->setWordWrap(true);
    bodyLayout()->addWidget(hint_);
    table_ = new QWidget(this);
    grid_ = new QGridLayout(table_);
    grid_->setContentsMargins(0, 0, 0, 0);
    grid_->setHorizontalSpacing(8);
    grid_->setVerticalSpacing(6);
    const QStringList headerTexts{QStringLiteral("과목"), semesterName(1), semesterName(2)};
    for (int column = 0; column < headerTexts.size(); ++column) {
        auto* cell =
            setupLabel(headerTexts[column], ui::TextRole::LabelStrong, ui::TextColor::Secondary, table_);
        fitCell(cell);
        cell->setAlignment(column == 0 ? Qt::AlignLeft | Qt::AlignVCenter : Qt::AlignCenter);
        headers_.append(cell);
    }
    bodyLayout()->addWidget(table_, 0, Qt::AlignLeft);
    placeRows();
}

void TeacherHoursClassTile::setSubjects(const QStringList& subjects) {
    if (subjects == subjects_)
        return;
    // Rows of subjects that leave are deleted first: the name label and both semester fields. Each
    // is taken out of its map so no dangling pointer stays.
    for (const QString& subject : std::as_const(subjects_)) {
        if (subjects.contains(subject))
            continue;
        delete names_.take(subject);
        delete fields_.take(semesterKey(1, subject));
        delete fields_.take(semesterKey(2, subject));
    }
    // Only subjects without a name label get new widgets. Kept rows stay as they are, their text
    // and focus included.
    for (const QString& subject : subjects) {
        if (names_.contains(subject))
            continue;
        auto* name = new ElidedLabel(subject, table_);
        fitCell(name);
        names_.insert(subject, name);
        for (int semester = 1; semester <= 2; ++semester) {
            auto* field = new HoursField(fieldName(semester, subject), table_);
            fitCell(field);
            // New fields follow the current editable state, so a setEditable made earlier still
            // applies to rows added later.
            field->setEnabled(editable_);
            fields_.insert(semesterKey(semester, subject), field);
            connect(field, &QLineEdit::textEdited, this,
                    [this, semester, subject](const QString& text) { emit edited(semester, subject, text); });
        }
    }
    // subjects_ is assigned before placeRows because placeRows reads it for the row order.
    subjects_ = subjects;
    placeRows();
}

void TeacherHoursClassTile::setLabel(const QString& label) {
    if (label == label_)
        return;
    label_ = label;
    header()->setTitle(label);
    // Every field's accessible name embeds the label, so a rename renames all of them.
    for (const QString& subject : std::as_const(subjects_)) {
        for (int semester = 1; semester <= 2; ++semester)
            field(semester, subject)->setAccessibleName(fieldName(semester, subject));
    }
}

QString TeacherHoursClassTile::fieldName(int semester, const QString& subject) const {
    // Example: label "L", subject "X" and semester 1 give "L X 1학기".
    return QStringLiteral("%1 %2 %3").arg(label_, subject, semesterName(semester));
}

void TeacherHoursClassTile::placeRows() {
    // takeAt only detaches the layout items. The widgets stay alive and are added back below in
    // the new order.
    while (grid_->count() > 0)
        grid_->takeAt(0);
    hint_->setVisible(subjects_.isEmpty());
    table_->setVisible(!subjects_.isEmpty());
    for (int column = 0; column < headers_.size(); ++column)
        grid_->addWidget(headers_[column], 0, column);
    QWidget* previous = nullptr;
    // Rows start at grid row 1, under the headers. Column 1 holds semester 1 and column 2 holds
    // semester 2, and the tab order runs across each row, then down.
    for (int row = 0; row < subjects_.size(); ++row) {
        const QString& subject = subjects_[row];
        grid_->addWidget(names_.value(subject), row + 1, 0);
        for (int semester = 1; semester <= 2; ++semester) {
            HoursField* field = fields_.value(semesterKey(semester, subject));
            grid_->addWidget(field, row + 1, semester);
            if (previous)
                QWidget::setTabOrder(previous, field);
            previous = field;
        }
    }
}

HoursField* TeacherHoursClassTile::field(int semester, const QString& subject) const {
    return fields_.value(semesterKey(semester, subject));
}

void TeacherHoursClassTile::setSums(int first, int second) {
    firstSum_->setText(semesterName(1) + QLatin1Char(' ') + QString::number(first));
    secondSum_->setText(semesterName(2) + QLatin1Char(' ') + QString::number(second));
    header()->setAccessibleDescription(firstSum_->text() + QStringLiteral(", ") + secondSum_->text());
}

QString TeacherHoursClassTile::sumText(int semester) const {
    return semester == 2 ? secondSum_->text() : firstSum_->text();
}

void TeacherHoursClassTile::setEditable(bool editable) {
    editable_ = editable;
    for (HoursField* field : std::as_const(fields_))
        field->setEnabled(editable);
}

void TeacherHoursClassTile::resizeEvent(QResizeEvent* event) {
    ui::CollapsibleCard::resizeEvent(event);
    placeSums();
}

void TeacherHoursClassTile::placeSums() {
    // placeTrailing is called only when the side changes, so repeated resizes on the same side do
    // nothing.
    const bool below = header()->width() < kNarrowTitle;
    if (below == sumsBelow_)
        return;
    sumsBelow_ = below;
    header()->placeTrailing(sums_, below);
}

}  // namespace quillory
