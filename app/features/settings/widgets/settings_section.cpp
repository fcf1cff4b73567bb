/*
 * SettingsSection fixes the margins, spacing, icon size and title role that every settings card
 * passes to TitledCard. LinkStatusBadge paints a rounded pill whose text, colour and width all
 * depend on `linked_`, so `setLinked` refreshes its accessible name, its geometry and its paint
 * together.
 */
#include "app/features/settings/widgets/settings_section.h"

#include "platform/ui/theme.h"

#include <QPainter>

namespace quillory {

SettingsSection::SettingsSection(char16_t icon, GlyphLabel::ColorPick iconColor, const QString& title,
                                 QWidget* parent)
    : TitledCard(icon, iconColor, title,
                 {.margins = {20, 18, 20, 20},
                  .spacing = 14,
                  .headerSpacing = 10,
                  .iconSize = 20,
                  .titleRole = ui::TextRole::Subtitle},
                 parent) {}

LinkStatusBadge::LinkStatusBadge(QWidget* parent) : QWidget(parent) {
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    // The initial name comes from the unlinked state, "미연동".
    setAccessibleName(text());
}

void LinkStatusBadge::setLinked(bool linked) {
    linked_ = linked;
    setAccessibleName(text());
    // Needed because the two labels differ in width, which changes `sizeHint`.
    updateGeometry();
    update();
}

QString LinkStatusBadge::text() const {
    return linked_ ? QStringLiteral("연동됨") : QStringLiteral("미연동");
}

QSize LinkStatusBadge::sizeHint() const {
    const QFontMetrics metrics(ui::themeOf(this).font(ui::TextRole::Caption));
    // The text advance plus 10 px on each side, and the font height plus 3 px above and below.
    return {metrics.horizontalAdvance(text()) + 20, metrics.height() + 6};
}

void LinkStatusBadge::paintEvent(QPaintEvent*) {
    const auto& colors = AppColorsContext::colors(this);
    // The fill has the same hue as the text, at 18% opacity when linked and 12% when not.
    const QColor ink = linked_ ? colors.successFg : colors.textTertiary;
    QColor fill = ink;
    fill.setAlphaF(linked_ ? 0.18 : 0.12);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(fill);
    // A radius of half the height rounds the ends fully.
    painter.drawRoundedRect(rect(), height() / 2.0, height() / 2.0);
    QFont font = ui::themeOf(this).font(ui::TextRole::Caption);
    font.setWeight(QFont::DemiBold);
    painter.setFont(font);
    painter.setPen(ink);
    painter.drawText(rect(), Qt::AlignCenter, text());
}

}  // namespace quillory
