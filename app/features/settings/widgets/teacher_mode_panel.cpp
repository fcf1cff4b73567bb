/*
 * ModeChip is a painted, checkable, auto-exclusive button. TeacherModePanel holds two such chips
 * and a caption. A click emits `modePicked`, and a slot connected in the constructor then
 * re-checks the chip of the stored mode. The visible selection therefore changes only when
 * `setMode` is called, typically by a listener of `modePicked`.
 */
#include "app/features/settings/widgets/teacher_mode_panel.h"

#include "app/core/theme/app_colors_extension.h"
#include "platform/ui/theme.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

namespace quillory {

ModeChip::ModeChip(const QString& text, QWidget* parent) : QAbstractButton(parent) {
    setText(text);
    setAccessibleName(text);
    setCheckable(true);
    // One mode of two: screen readers announce radio buttons, arrow keys move between them.
    setAutoExclusive(true);
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_Hover);
}

QSize ModeChip::sizeHint() const {
    const ui::Theme& theme = ui::themeOf(this);
    const QFontMetrics metrics(theme.font(ui::TextRole::LabelStrong));
    // The text advance plus 18 px on each side, and the font height plus 9 px above and below.
    return {metrics.horizontalAdvance(text()) + 36, metrics.height() + 18};
}

void ModeChip::paintEvent(QPaintEvent*) {
    const ui::Theme& theme = ui::themeOf(this);
    const auto& colors = AppColorsContext::colors(this);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath shape;
    // The 0.75 px inset is half the 1.5 px outline, so the outline stays inside the widget.
    shape.addRoundedRect(QRectF(rect()).adjusted(0.75, 0.75, -0.75, -0.75), 10, 10);
    // A checked chip is filled with pastel blue at 22% opacity and outlined at 1.5 px. An
    // unchecked chip uses the surface colour, with a 98 factor that slightly darkens it on hover
    // in the light theme, and a 1 px border that turns to the accent colour on focus.
    if (isChecked()) {
        QColor fill = colors.pastelBlue;
        fill.setAlphaF(0.22);
        painter.fillPath(shape, fill);
        painter.setPen(QPen(colors.pastelBlue, 1.5));
    } else {
        painter.fillPath(shape,
                         underMouse() ? colors.surfaceAlt.lighter(theme.dark ? 115 : 98) : colors.surfaceAlt);
        painter.setPen(QPen(hasFocus() ? colors.accent : colors.border, 1));
    }
    painter.drawPath(shape);
    QFont font = theme.font(ui::TextRole::Label);
    // Checked chips get bold text; unchecked chips get medium weight.
    font.setWeight(isChecked() ? QFont::Bold : QFont::Medium);
    painter.setFont(font);
    painter.setPen(isChecked() ? colors.textPrimary : colors.textSecondary);
    painter.drawText(rect(), Qt::AlignCenter, text());
}

TeacherModePanel::TeacherModePanel(QWidget* parent) : QWidget(parent) {
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(10);
    auto* chips = new QHBoxLayout;
    chips->setSpacing(8);
    homeroom_ = new ModeChip(QStringLiteral("담임 교사"), this);
    specialist_ = new ModeChip(QStringLiteral("전담 교사"), this);
    // Both chips expand, so they share the width equally.
    for (ModeChip* chip : {homeroom_, specialist_}) {
        chip->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        chips->addWidget(chip);
    }
    column->addLayout(chips);
    caption_ = new QLabel(this);
    caption_->setWordWrap(true);
    ui::setTextRole(caption_, ui::TextRole::BodySmall);
    ui::setTextColor(caption_, ui::TextColor::Secondary);
    column->addWidget(caption_);

    // A click never changes the selection by itself: the stored mode does.
    connect(homeroom_, &QAbstractButton::clicked, this, [this] { emit modePicked(TeacherMode::homeroom); });
    connect(specialist_, &QAbstractButton::clicked, this,
            [this] { emit modePicked(TeacherMode::specialist); });
    // This connection is made before any outside one, so it runs first. For example, with homeroom
    // stored, a click on "전담 교사" checks that chip, emits `modePicked(specialist)`, and this slot
    // re-checks homeroom; the chip moves only if a listener then calls `setMode(specialist)`.
    connect(this, &TeacherModePanel::modePicked, this, [this] {
        (homeroomSelected_ ? homeroom_ : specialist_)->setChecked(true);
    });
    // Sets the starting chip and caption to homeroom.
    setMode(TeacherMode::homeroom);
}

void TeacherModePanel::setMode(TeacherMode mode) {
    // Recorded for the re-check slot in the constructor.
    homeroomSelected_ = mode == TeacherMode::homeroom;
    // The chips are exclusive: checking one unchecks the other.
    chip(mode)->setChecked(true);
    caption_->setText(
        homeroomSelected_
            ? QStringLiteral("담임 교사 모드: 학급관리·출결·수업일지 등 전체 기능을 사용할 수 있어요")
            : QStringLiteral("전담 교사 모드: 전담설정·전담 수업일지·전담 평가를 사용할 수 있어요"));
}

// Any mode other than homeroom maps to the specialist chip.
ModeChip* TeacherModePanel::chip(TeacherMode mode) const {
    return mode == TeacherMode::homeroom ? homeroom_ : specialist_;
}

}  // namespace quillory
