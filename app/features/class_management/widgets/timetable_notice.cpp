/*
 * Shows a single message, an icon and wrapped text, in a box tinted with one theme colour. show
 * sets the glyph, colour and text together and then makes the frame visible. paintEvent looks up
 * the stored colour in the current colours on every paint, so the tint follows theme changes.
 */
#include "app/features/class_management/widgets/timetable_notice.h"

#include "app/features/class_management/widgets/setup_labels.h"
#include "platform/ui/icons.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>

namespace quillory {

TimetableNotice::TimetableNotice(QWidget* parent) : QFrame(parent) {
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(12, 12, 12, 12);
    row->setSpacing(8);
    // Built with color_'s default value until the first show sets it.
    icon_ = new GlyphLabel(ui::icons::info, 20, color_, this);
    text_ = setupLabel({}, ui::TextRole::Body, ui::TextColor::Primary, this);
    text_->setWordWrap(true);
    row->addWidget(icon_, 0, Qt::AlignTop);
    row->addWidget(text_, 1);
}

// Hides QWidget::show by name, so it calls QFrame::show explicitly. The text also becomes the
// accessible name.
void TimetableNotice::show(char16_t icon, GlyphLabel::ColorPick color, const QString& text) {
    color_ = color;
    icon_->setGlyph(icon);
    icon_->setColor(color);
    text_->setText(text);
    text_->setAccessibleName(text);
    QFrame::show();
    update();
}

QString TimetableNotice::text() const {
    return text_->text();
}

void TimetableNotice::paintEvent(QPaintEvent*) {
    // color_ is a pointer to a member of the colour set, read from the colours in effect for this
    // widget.
    QColor color = AppColorsContext::colors(this).*color_;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QColor fill = color;
    fill.setAlphaF(0.12);
    QColor border = color;
    border.setAlphaF(0.4);
    painter.setPen(QPen(border, 1));
    painter.setBrush(fill);
    painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 12, 12);
}

}  // namespace quillory
