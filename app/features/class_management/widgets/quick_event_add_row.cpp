/*
 * Two tiles and a menu button that start the add-event or add-holiday flow. QuickEventAddRow's two
 * SidebarActionButtons and QuickEventAddMenuButton's popup menu each ask their resolver for the
 * day at the moment of the click and pass it to startFlow, which calls QuickEventAddActions with
 * the scope's provider container. SidebarActionButton paints itself: a rounded fill and outline in
 * its tone, then an icon and label scaled down together to fit the width.
 */
#include "app/features/class_management/widgets/quick_event_add_row.h"

#include "app/features/class_management/services/quick_event_add_actions.h"
#include "platform/state/provider_scope.h"
#include "platform/ui/popup_menu.h"
#include "platform/ui/theme.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QPointer>

#include <algorithm>

namespace quillory {

namespace {

// Shared by sizeHint and paintEvent, so the hinted size and the painting agree.
constexpr int kInset = 8;
constexpr int kIconSize = 16;
constexpr int kGap = 4;
constexpr int kRadius = 16;

enum class QuickAddKind { event, holiday };

void startFlow(QWidget* context, QuickAddKind kind, const QDate& day) {
    state::ProviderContainer& container = state::ProviderScope::container();
    if (kind == QuickAddKind::event)
        QuickEventAddActions::openAddEvent(context, container, day);
    else
        QuickEventAddActions::openAddHoliday(context, container, day);
}

QFont labelFont(const QWidget* widget) {
    QFont font = ui::themeOf(widget).font(ui::TextRole::Caption);
    font.setWeight(QFont::DemiBold);
    return font;
}

}  // namespace

SidebarActionButton::SidebarActionButton(char16_t glyph, const QString& label, GlyphLabel::ColorPick tone,
                                         QWidget* parent)
    : QAbstractButton(parent), glyph_(glyph), tone_(tone) {
    setText(label);
    setAccessibleName(label);
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::StrongFocus);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

QSize SidebarActionButton::sizeHint() const {
    const QFontMetrics metrics(labelFont(this));
    // Example: a 15-px text height gives max(16, 15) + 16 = 32 px.
    const int height = std::max(kIconSize, metrics.height()) + 2 * kInset;
    return {2 * kInset + kIconSize + kGap + metrics.horizontalAdvance(text()), height};
}

QSize SidebarActionButton::minimumSizeHint() const {
    // Only the icon and insets are reserved: a narrower tile still paints, scaling its content
    // down.
    return {2 * kInset + kIconSize, sizeHint().height()};
}

void SidebarActionButton::paintEvent(QPaintEvent*) {
    const QColor tone = AppColorsContext::colors(this).*tone_;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QColor fill = tone;
    // Pressed 0.24, hovered 0.2, at rest 0.14; the outline strengthens to 0.9 with focus.
    fill.setAlphaF(isDown() ? 0.24 : underMouse() ? 0.2 : 0.14);
    QColor outline = tone;
    outline.setAlphaF(hasFocus() ? 0.9 : 0.45);
    painter.setPen(QPen(outline, 1));
    painter.setBrush(fill);
    // The half-pixel inset puts the 1-px pen on pixel centres inside the widget.
    painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), kRadius, kRadius);

    // The icon and the label shrink together when the tile is too narrow for them.
    const QFont font = labelFont(this);
    const int contentWidth = kIconSize + kGap + QFontMetrics(font).horizontalAdvance(text());
    const double room = width() - 2.0 * kInset;
    // Never enlarged; example: width 100 leaves room 84, content 16 + 4 + 80 = 100, so scale 0.84.
    const double scale = std::min(1.0, room / contentWidth);
    // After these steps the origin is the content's left edge on the vertical middle, so the icon
    // and text rects are centred on y = 0.
    painter.translate(width() / 2.0, height() / 2.0);
    painter.scale(scale, scale);
    painter.translate(-contentWidth / 2.0, 0);
    painter.setFont(ui::iconFont(kIconSize));
    painter.setPen(tone);
    painter.drawText(QRectF(0, -kIconSize / 2.0, kIconSize, kIconSize), Qt::AlignCenter,
                     QString(QChar(glyph_)));
    painter.setFont(font);
    painter.setPen(AppColorsContext::colors(this).textPrimary);
    const int textHeight = QFontMetrics(font).height();
    painter.drawText(QRectF(kIconSize + kGap, -textHeight / 2.0, contentWidth, textHeight),
                     Qt::AlignLeft | Qt::AlignVCenter, text());
}

QuickEventAddRow::QuickEventAddRow(InitialDateResolver resolveInitialDate, QWidget* parent)
    : QWidget(parent), resolveInitialDate_(std::move(resolveInitialDate)) {
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(12, 0, 12, 8);
    row->setSpacing(8);
    auto* event = new SidebarActionButton(ui::icons::eventAvailable, QStringLiteral("행사 추가"),
                                          &AppColorsExtension::pastelLavender, this);
    auto* holiday = new SidebarActionButton(ui::icons::beachAccess, QStringLiteral("공휴일 추가"),
                                            &AppColorsExtension::pastelPink, this);
    row->addWidget(event, 1);
    row->addWidget(holiday, 1);
    connect(event, &QAbstractButton::clicked, this,
            [this] { startFlow(this, QuickAddKind::event, resolveInitialDate_()); });
    connect(holiday, &QAbstractButton::clicked, this,
            [this] { startFlow(this, QuickAddKind::holiday, resolveInitialDate_()); });
}

QuickEventAddMenuButton::QuickEventAddMenuButton(InitialDateResolver resolveInitialDate,
                                                 const QString& tooltip, QWidget* parent)
    : ui::IconButton(ui::icons::addCircleOutline, tooltip, parent),
      resolveInitialDate_(std::move(resolveInitialDate)) {
    connect(this, &QAbstractButton::clicked, this, [this] { openMenu(); });
    // The glyph colour comes from the context's colour set, set here and again on a style or
    // parent change.
    tint();
}

void QuickEventAddMenuButton::tint() {
    setGlyphColor(AppColorsContext::colors(this).pastelPeach);
}

void QuickEventAddMenuButton::changeEvent(QEvent* event) {
    ui::IconButton::changeEvent(event);
    if (event->type() == QEvent::StyleChange || event->type() == QEvent::ParentChange)
        tint();
}

QCoro::Task<> QuickEventAddMenuButton::openMenu() {
    // The menu is awaited; if the button is gone or the menu closed without a choice (an invalid
    // value), no flow starts.
    QPointer<QuickEventAddMenuButton> self(this);
    auto choosing = ui::popupMenu(
        this,
        {{QStringLiteral("행사 추가"), static_cast<int>(QuickAddKind::event), ui::icons::eventAvailable},
         {QStringLiteral("공휴일 추가"), static_cast<int>(QuickAddKind::holiday), ui::icons::beachAccess}});
    const QVariant chosen = co_await choosing;
    if (!self || !chosen.isValid())
        co_return;
    startFlow(this, static_cast<QuickAddKind>(chosen.toInt()), resolveInitialDate_());
}

}  // namespace quillory
