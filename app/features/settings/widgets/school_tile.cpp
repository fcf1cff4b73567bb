/*
 * Paints one search result as a clickable button and re-emits its clicks as `picked`. `sizeHint`
 * stacks the heights of the two text lines with the padding and the line gap. `paintEvent` draws a
 * rounded background tinted by focus, press and hover, then a pill for the kind at the right of
 * the first line, the name elided into the width left over, and an elided second line.
 */
#include "app/features/settings/widgets/school_tile.h"

#include "app/core/theme/app_colors_extension.h"
#include "platform/ui/plain_text.h"
#include "platform/ui/theme.h"

#include <QPainter>

namespace quillory {

namespace {

// Padding between the rounded edge and the text, the gap between the two lines, and the corner
// radius.
constexpr int kPadding = 14;
constexpr int kLineGap = 4;
constexpr qreal kRadius = 12;

}  // namespace

SchoolTile::SchoolTile(NeisSchool school, QWidget* parent)
    : QAbstractButton(parent), school_(std::move(school)) {
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_Hover);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    ui::setPaintedButtonText(this, school_.schoolName);
    // Screen readers hear the kind and the second line in addition to the name.
    setAccessibleDescription(school_.schoolKind + QStringLiteral(", ") + secondLine());
    connect(this, &QAbstractButton::clicked, this, &SchoolTile::picked);
}

// A missing or empty address leaves just the office name; otherwise the result is "office ·
// address".
QString SchoolTile::secondLine() const {
    if (!school_.address || school_.address->isEmpty())
        return school_.officeName;
    return school_.officeName + QStringLiteral(" · ") + *school_.address;
}

QSize SchoolTile::sizeHint() const {
    const ui::Theme& theme = ui::themeOf(this);
    const int height = QFontMetrics(theme.font(ui::TextRole::LabelStrong)).height() +
                       QFontMetrics(theme.font(ui::TextRole::BodySmall)).height() + kLineGap + 2 * kPadding;
    return {320, height};
}

void SchoolTile::paintEvent(QPaintEvent*) {
    const ui::Theme& theme = ui::themeOf(this);
    const auto& colors = AppColorsContext::colors(this);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(hasFocus() ? QPen(colors.accent, 1.5) : QPen(Qt::NoPen));
    QColor fill = colors.surfaceAlt;
    // Factors below 100 reverse the direction of QColor::darker and lighter. In the dark theme,
    // pressing and hovering both brighten the fill; in the light theme, both darken it.
    if (isDown())
        fill = fill.darker(theme.dark ? 80 : 106);
    else if (underMouse())
        fill = fill.lighter(theme.dark ? 115 : 97);
    painter.setBrush(fill);
    // The half-pixel inset keeps the 1.5 px focus outline from being clipped at the widget's
    // edges.
    painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), kRadius, kRadius);

    const QRect inner = rect().adjusted(kPadding, kPadding, -kPadding, -kPadding);
    const QFont nameFont = theme.font(ui::TextRole::LabelStrong);
    const QFont kindFont = theme.font(ui::TextRole::Caption);
    const QFontMetrics nameMetrics(nameFont);
    const QFontMetrics kindMetrics(kindFont);

    // The kind's pill at the right end of the first line.
    int nameWidth = inner.width();
    // The pill is the text advance plus 16 wide and the caption height plus 4 high, centred on the
    // name line. The +1 aligns its right edge because QRect::right is left + width − 1. The name
    // gives up the pill width plus an 8 px gap; for example, 292 − (60 + 8) = 224.
    if (!school_.schoolKind.isEmpty()) {
        const int pillWidth = kindMetrics.horizontalAdvance(school_.schoolKind) + 16;
        const int pillHeight = kindMetrics.height() + 4;
        const QRect pill(inner.right() - pillWidth + 1, inner.top() + (nameMetrics.height() - pillHeight) / 2,
                         pillWidth, pillHeight);
        QColor pillFill = colors.pastelBlue;
        pillFill.setAlphaF(0.22);
        painter.setPen(Qt::NoPen);
        painter.setBrush(pillFill);
        painter.drawRoundedRect(pill, pillHeight / 2.0, pillHeight / 2.0);
        painter.setPen(colors.textPrimary);
        painter.setFont(kindFont);
        painter.drawText(pill, Qt::AlignCenter, school_.schoolKind);
        nameWidth -= pillWidth + 8;
    }

    painter.setPen(colors.textPrimary);
    painter.setFont(nameFont);
    painter.drawText(QRect(inner.left(), inner.top(), nameWidth, nameMetrics.height()),
                     Qt::AlignLeft | Qt::AlignVCenter,
                     nameMetrics.elidedText(school_.schoolName, Qt::ElideRight, nameWidth));

    const QFont detailFont = theme.font(ui::TextRole::BodySmall);
    const QFontMetrics detailMetrics(detailFont);
    painter.setPen(colors.textSecondary);
    painter.setFont(detailFont);
    // The second line starts one name line plus the line gap below the top of the inner area and
    // gets the full inner width, since the pill sits only on the first line.
    painter.drawText(QRect(inner.left(), inner.top() + nameMetrics.height() + kLineGap, inner.width(),
                           detailMetrics.height()),
                     Qt::AlignLeft | Qt::AlignVCenter,
                     detailMetrics.elidedText(secondLine(), Qt::ElideRight, inner.width()));
}

}  // namespace quillory
