/*
 * Builds the two small widgets of the semester form. SemesterRow lays out a fixed-width caption, a
 * start DateButton, a "~" and an end DateButton, and re-emits each button's click as startPressed
 * or endPressed. ExtraVacationTile shows one vacation's text beside edit and delete icon buttons
 * and turns their clicks into editRequested and deleteRequested. A left click released anywhere
 * inside the tile also asks for an edit. The delete glyph's colour is looked up from the theme
 * when the tile is built, and again on a style or parent change.
 */
#include "app/features/class_management/widgets/semester_pieces.h"

#include "app/features/class_management/utils/semester_dates.h"
#include "app/features/class_management/widgets/date_button.h"
#include "app/features/class_management/widgets/setup_labels.h"
#include "app/shared/widgets/glyph_label.h"
#include "platform/ui/icons.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>

namespace quillory {

SemesterRow::SemesterRow(const QString& label, QWidget* parent) : QWidget(parent) {
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(8);
    QLabel* caption = setupLabel(label, ui::TextRole::BodySmall, ui::TextColor::Secondary, this);
    // A fixed caption width makes the date buttons of the "1학기" and "2학기" rows start at the same
    // offset.
    caption->setFixedWidth(44);
    row->addWidget(caption);
    start_ = new DateButton(label + QStringLiteral(" 시작일"), this);
    end_ = new DateButton(label + QStringLiteral(" 종료일"), this);
    // Both date buttons get stretch 1, so they split the width left over after the caption and the
    // tilde equally.
    row->addWidget(start_, 1);
    QLabel* tilde = setupLabel(QStringLiteral("~"), ui::TextRole::Body, ui::TextColor::Secondary, this);
    tilde->setContentsMargins(4, 0, 4, 0);
    row->addWidget(tilde);
    row->addWidget(end_, 1);
    connect(start_, &QPushButton::clicked, this, &SemesterRow::startPressed);
    connect(end_, &QPushButton::clicked, this, &SemesterRow::endPressed);
}

void SemesterRow::setDates(const QDate& start, const QDate& end) {
    start_->setDate(start);
    end_->setDate(end);
}

ExtraVacationTile::ExtraVacationTile(const DateRange& vacation, QWidget* parent) : QFrame(parent) {
    const QString text = extraVacationText(vacation);
    // The same vacation text also becomes the accessible description of both icon buttons below.
    setAccessibleName(text);
    setCursor(Qt::PointingHandCursor);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(4, 2, 4, 2);
    row->setSpacing(8);
    row->addWidget(new GlyphLabel(ui::icons::beachAccess, 14, &AppColorsExtension::pastelBlue, this));
    text_ = setupLabel(text, ui::TextRole::BodySmall, ui::TextColor::Primary, this);
    // With an ignored horizontal size hint, a long vacation text does not push the tile wider than
    // its layout gives it.
    text_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    row->addWidget(text_, 1);
    edit_ = new ui::IconButton(ui::icons::edit, QStringLiteral("편집"), this);
    delete_ = new ui::IconButton(ui::icons::deleteBin, QStringLiteral("삭제"), this);
    row->addWidget(edit_);
    row->addSpacing(4);
    row->addWidget(delete_);
    for (ui::IconButton* button : {edit_, delete_}) {
        button->setGlyphSize(14);
        button->setAccessibleDescription(text);
    }
    connect(edit_, &QAbstractButton::clicked, this, &ExtraVacationTile::editRequested);
    connect(delete_, &QAbstractButton::clicked, this, &ExtraVacationTile::deleteRequested);
    colorButtons();
}

QString ExtraVacationTile::text() const {
    return text_->text();
}

void ExtraVacationTile::colorButtons() {
    // Only the delete glyph is recoloured here. The colour comes from this widget's context, which
    // is why changeEvent calls this again.
    delete_->setGlyphColor(AppColorsContext::colors(this).pastelPink);
}

void ExtraVacationTile::changeEvent(QEvent* event) {
    QFrame::changeEvent(event);
    // A new parent or style can mean another colour context, so the glyph colour is fetched again.
    if (event->type() == QEvent::StyleChange || event->type() == QEvent::ParentChange)
        colorButtons();
}

void ExtraVacationTile::mouseReleaseEvent(QMouseEvent* event) {
    // The release must be the left button and inside the tile, so a press dragged out of the tile
    // and released elsewhere opens nothing.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit editRequested();
    QFrame::mouseReleaseEvent(event);
}

}  // namespace quillory
