/*
 * Paints one subject's hours row: the name at the left, cut to a fixed width; the count at the
 * right; and between them a bar filled to the reached share, clamped to 0..1, in the colour
 * hoursRowColor picks. The colour rule, the over-target test and the count text are free functions
 * that the sidebar can also use. The row's height follows the two fonts, and its width takes
 * whatever the layout gives.
 */
#include "app/features/class_log/widgets/hours_progress_row.h"

#include "app/core/theme/app_typography.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>

namespace quillory {

namespace {

// Pixel sizes; the bar takes the width left between the subject and count columns.
constexpr int kSubjectWidth = 48;
constexpr int kCountWidth = 56;
constexpr int kRowGap = 8;
constexpr int kBarHeight = 6;
constexpr int kVerticalPadding = 4;

// The count adds regular and specialist hours together.
int totalOf(const SubjectHoursSummary& summary) {
    return summary.regularCount + summary.specialistCount;
}

}  // namespace

bool isOverTarget(const SubjectHoursSummary& summary) {
    // A target of 0 means none, so such a subject is never over. Example: target 10 with 11 hours
    // is over; 10 is not.
    return summary.target >= 1 && totalOf(summary) > summary.target;
}

// Returns a member pointer, so the colour is resolved against the theme in use at paint time.
// Example: target 10, 6 hours, share 0.6 gives info.
QColor AppColorsExtension::*hoursRowColor(const SubjectHoursSummary& summary) {
    if (isOverTarget(summary))
        return &AppColorsExtension::error;
    const double progress = summary.progress();
    if (progress >= 0.8)
        return &AppColorsExtension::success;
    if (progress >= 0.5)
        return &AppColorsExtension::info;
    return &AppColorsExtension::warning;
}

QString hoursCountText(const SubjectHoursSummary& summary) {
    // Example: 7 hours with no target gives "7"; with target 10, "7 / 10".
    if (summary.target == 0)
        return QString::number(totalOf(summary));
    return QStringLiteral("%1 / %2").arg(totalOf(summary)).arg(summary.target);
}

HoursProgressRow::HoursProgressRow(SubjectHoursSummary summary, QWidget* parent)
    : QWidget(parent), summary_(std::move(summary)) {
    setAccessibleName(summary_.subject + QLatin1Char(' ') + hoursCountText(summary_));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

QSize HoursProgressRow::sizeHint() const {
    // The height fits the taller of the two fonts plus padding. The preferred width is 48 + 56 + 2
    // × 8 + 60 = 180, the minimum 140, leaving the bar 60 or 20 pixels.
    const int line = std::max(QFontMetrics(AppTypography::notionBody().font()).height(),
                              QFontMetrics(AppTypography::notionBodySmall().font()).height());
    return {kSubjectWidth + kCountWidth + 2 * kRowGap + 60, line + 2 * kVerticalPadding};
}

QSize HoursProgressRow::minimumSizeHint() const {
    return {kSubjectWidth + kCountWidth + 2 * kRowGap + 20, sizeHint().height()};
}

void HoursProgressRow::paintEvent(QPaintEvent*) {
    const AppColorsExtension& colors = AppColorsContext::colors(this);
    const QColor rowColor = colors.*hoursRowColor(summary_);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRect line = rect().adjusted(0, kVerticalPadding, 0, -kVerticalPadding);

    const QFont subjectFont = AppTypography::notionBody().font();
    painter.setFont(subjectFont);
    painter.setPen(colors.textPrimary);
    const QRect subjectRect(line.left(), line.top(), kSubjectWidth, line.height());
    painter.drawText(subjectRect, Qt::AlignLeft | Qt::AlignVCenter,
                     QFontMetrics(subjectFont).elidedText(summary_.subject, Qt::ElideRight, kSubjectWidth));

    // right() is one pixel short of the edge, so +1 puts the count flush right.
    const QRect countRect(line.right() - kCountWidth + 1, line.top(), kCountWidth, line.height());
    painter.setFont(AppTypography::notionBodySmall().font());
    painter.setPen(isOverTarget(summary_) ? colors.error : colors.textSecondary);
    painter.drawText(countRect, Qt::AlignRight | Qt::AlignVCenter, hoursCountText(summary_));

    const int barLeft = subjectRect.right() + 1 + kRowGap;
    // Example at 180 wide: barLeft = 56, countRect.left() = 124, bar 124 − 8 − 56 = 60; a narrower
    // row can shrink it to 0 but never below.
    const int barWidth = std::max(0, countRect.left() - kRowGap - barLeft);
    const QRectF track(barLeft, line.center().y() - kBarHeight / 2.0, barWidth, kBarHeight);
    QPainterPath clip;
    clip.addRoundedRect(track, 8, 8);
    // Clipping to the rounded track rounds the ends of the fill too.
    painter.setClipPath(clip);
    painter.fillRect(track, colors.surfaceAlt);
    // Clamped, so a subject over its target fills just the whole track.
    const double share = std::clamp(summary_.progress(), 0.0, 1.0);
    painter.fillRect(QRectF(track.left(), track.top(), track.width() * share, track.height()), rowColor);
}

}  // namespace quillory
