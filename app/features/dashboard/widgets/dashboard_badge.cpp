/*
 * Draws a pill-shaped badge with an icon glyph and a label that shrinks to an ellipsis, and runs
 * an optional action when clicked. setContent stores the label, colour and action, then sets focus
 * and cursor to match. The size hints use the same padding, icon size and gap that textRect and
 * paintEvent lay out.
 */
#include "app/features/dashboard/widgets/dashboard_badge.h"

#include "app/core/theme/app_colors_extension.h"
#include "platform/ui/icons.h"
#include "platform/ui/plain_text.h"

#include <QFontMetricsF>
#include <QPainter>

#include <cmath>

namespace quillory {

namespace {

constexpr int kHeight = 30;
constexpr int kIconSize = 16;
constexpr int kPadding = 10;
constexpr int kGap = 6;

}  // namespace

DashboardBadge::DashboardBadge(char16_t icon, QWidget* parent) : QAbstractButton(parent), icon_(icon) {
    setFixedHeight(kHeight);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    // The connection lasts for the badge's lifetime, so setContent can add or remove the action
    // later. A click with no action does nothing.
    connect(this, &QAbstractButton::clicked, this, [this] {
        if (action_)
            action_();
    });
}

void DashboardBadge::setContent(const QString& label, GlyphLabel::ColorPick color,
                                std::function<void()> action) {
    ui::setPaintedButtonText(this, label);
    color_ = color;
    action_ = std::move(action);
    // Only a badge with an action takes keyboard focus and shows the hand cursor.
    setFocusPolicy(action_ ? Qt::StrongFocus : Qt::NoFocus);
    setCursor(action_ ? Qt::PointingHandCursor : Qt::ArrowCursor);
    // The label width drives sizeHint, so layouts must be told it changed.
    updateGeometry();
    update();
}

QSize DashboardBadge::sizeHint() const {
    // The label's real width rounded up: the whole-pixel advance can fall short of what eliding measures.
    const int label = static_cast<int>(std::ceil(QFontMetricsF(font()).horizontalAdvance(text())));
    return {kPadding * 2 + kIconSize + kGap + label, kHeight};
}

QString DashboardBadge::shownText() const {
    // Elides to the width textRect leaves, which shrinks as the badge narrows.
    return fontMetrics().elidedText(text(), Qt::ElideRight, textRect().width());
}

QRect DashboardBadge::textRect() const {
    const int left = kPadding + kIconSize + kGap;
    // Text starts after padding, icon and gap (10 + 16 + 6 = 32 pixels) and stops 10 pixels before
    // the right edge.
    return {left, 0, width() - left - kPadding, height()};
}

QSize DashboardBadge::minimumSizeHint() const {
    // The narrowest width that still shows the icon and "…" alone.
    return {kPadding * 2 + kIconSize + kGap + fontMetrics().horizontalAdvance(QStringLiteral("…")), kHeight};
}

void DashboardBadge::paintEvent(QPaintEvent*) {
    const AppColorsExtension& colors = AppColorsContext::colors(this);
    // A null colour pick falls back to the accent colour.
    const QColor color = color_ ? colors.*color_ : colors.accent;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QColor fill = color;
    // Focus or hover deepens the tint from 0.2 to 0.32 alpha.
    fill.setAlphaF(hasFocus() || underMouse() ? 0.32 : 0.2);
    painter.setPen(Qt::NoPen);
    painter.setBrush(fill);
    // A radius of half the height makes the ends fully round.
    painter.drawRoundedRect(QRectF(rect()), height() / 2.0, height() / 2.0);

    const QRect iconRect(kPadding, (height() - kIconSize) / 2, kIconSize, kIconSize);
    painter.setFont(ui::iconFont(kIconSize));
    painter.setPen(color);
    painter.drawText(iconRect, Qt::AlignCenter, QString(QChar(icon_)));

    painter.setFont(font());
    painter.setPen(colors.textPrimary);
    painter.drawText(textRect(), Qt::AlignVCenter | Qt::AlignLeft, shownText());
}

}  // namespace quillory
