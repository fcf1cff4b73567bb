/*
 * Draws one clickable pupil entry as a button whose child labels ignore the mouse, so every press
 * and hover lands on the row itself. The page drives it: setCount shows or hides the badge, and
 * setSelectedEntry sets the tint, the bold name and the checked state. A tap only emits the
 * button's signals, because nextCheckState does nothing. paintEvent picks the background from the
 * selected and hovered flags, with selection first.
 */
#include "app/features/anecdotal_record/widgets/pupil_row.h"

#include "app/features/anecdotal_record/utils/anecdotal_kind_style.h"
#include "app/features/class_management/widgets/tone_pill.h"
#include "app/shared/widgets/elided_label.h"
#include "app/shared/widgets/glyph_label.h"
#include "platform/ui/icons.h"
#include "platform/ui/theme.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>

namespace quillory {

namespace {

constexpr int kNumberColumnWidth = 28;
constexpr double kSelectedTint = 0.22;

}  // namespace

PupilRow::PupilRow(std::optional<int> number, const QString& name, bool chevron, QWidget* parent)
    : QAbstractButton(parent) {
    setCursor(Qt::PointingHandCursor);
    // With no number the name alone is spoken, as for the "전체" entry.
    setAccessibleName(number ? QStringLiteral("%1. %2").arg(*number).arg(name) : name);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(12, 8, 12, 8);
    row->setSpacing(8);
    QWidget* lead;
    if (number) {
        auto* label = new QLabel(QString::number(*number), this);
        ui::setTextRole(label, ui::TextRole::BodySmall);
        ui::setTextColor(label, ui::TextColor::Secondary);
        label->setAlignment(Qt::AlignCenter);
        lead = label;
    } else {
        lead = new GlyphLabel(ui::icons::group, 18, kAnecdotalAccent, this);
    }
    // The number label and the group glyph get the same width, so the names line up in one column.
    lead->setFixedWidth(kNumberColumnWidth);
    row->addWidget(lead);
    name_ = new ElidedLabel(name, this);
    ui::setTextRole(name_, ui::TextRole::Body);
    row->addWidget(name_, 1);
    badge_ = new TonePill(QString(), kAnecdotalAccent, TonePill::Style::badge, this);
    badge_->hide();
    row->addWidget(badge_);
    if (chevron)
        row->addWidget(new GlyphLabel(ui::icons::chevronRight, 20, glyph_colors::tertiary, this));
    // This must stay after the last child is added: a child left out would swallow clicks and
    // hover meant for the row.
    for (QWidget* child : findChildren<QWidget*>())
        child->setAttribute(Qt::WA_TransparentForMouseEvents);
}

void PupilRow::setCount(int count) {
    count_ = count;
    badge_->setText(QString::number(count));
    badge_->setVisible(count > 0);
    setAccessibleDescription(QStringLiteral("%1건").arg(count));
}

void PupilRow::setSelectedEntry(bool selected) {
    // Returning early when nothing changed skips restyling the name and a repaint.
    if (selected == selected_)
        return;
    selected_ = selected;
    setChecked(selected);
    name_->setStyleSheet(selected ? QStringLiteral("font-weight: 700;") : QString());
    update();
}

void PupilRow::nextCheckState() {
    // The selection follows the page's choice, never the tap itself.
}

void PupilRow::enterEvent(QEnterEvent* event) {
    hovered_ = true;
    update();
    QAbstractButton::enterEvent(event);
}

void PupilRow::leaveEvent(QEvent* event) {
    hovered_ = false;
    update();
    QAbstractButton::leaveEvent(event);
}

void PupilRow::paintEvent(QPaintEvent*) {
    const AppColorsExtension& colors = AppColorsContext::colors(this);
    QColor fill = Qt::transparent;
    if (selected_) {
        // kAnecdotalAccent picks a member of the theme colours. The selected tint wins over hover.
        fill = colors.*kAnecdotalAccent;
        fill.setAlphaF(kSelectedTint);
    } else if (hovered_) {
        fill = colors.surfaceAlt;
    }
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath shape;
    // The shape is inset 4 px at the sides and 1 px top and bottom, so the fills of neighbouring
    // rows do not touch.
    shape.addRoundedRect(QRectF(rect()).adjusted(4, 1, -4, -1), 8, 8);
    painter.fillPath(shape, fill);
    if (ui::showsFocusRing(this)) {
        painter.setPen(QPen(colors.accent, 1.5));
        painter.drawPath(shape);
    }
}

}  // namespace quillory
