/*
 * Builds the shared card frame: a header row of tinted icon, elided title, optional trailing
 * widget and, on clickable cards, an arrow, above an optional body. Whether onHeaderTap is set
 * decides focus, cursor, hover tracking, the hover fade, and whether mouse and key events are
 * taken or passed on. The fade drives hoverAmount_, which paintEvent uses to blend the outline
 * toward the accent colour and thicken it. A factory installed once gives cards without an action
 * a grouping role for accessibility.
 */
#include "app/features/dashboard/widgets/dashboard_card.h"

#include "app/core/theme/app_colors_extension.h"
#include "app/shared/widgets/elided_label.h"
#include "platform/ui/color_math.h"
#include "platform/ui/icons.h"
#include "platform/ui/theme.h"

#include <QAccessibleWidget>
#include <QHBoxLayout>
#include <QMouseEvent>
#include <QPainter>
#include <QVBoxLayout>
#include <QVariantAnimation>

namespace quillory {

namespace {

constexpr int kCardPadding = 14;
constexpr int kRadius = 14;
// Length of the hover fade, in each direction.
constexpr int kHoverFadeMs = 160;

// The icon on a small square of its accent colour.
class TintedIcon : public QWidget {
public:
    TintedIcon(char16_t icon, GlyphLabel::ColorPick accent, QWidget* parent)
        : QWidget(parent), accent_(accent) {
        // A fixed 28-pixel square with the 16-pixel glyph centred in it.
        setFixedSize(28, 28);
        auto* layout = new QHBoxLayout(this);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(new GlyphLabel(icon, 16, accent, this), 0, Qt::AlignCenter);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        // accent_ is used as a member pointer here and in paintEvent, so the card's accentColor
        // must be set.
        QColor fill = AppColorsContext::colors(this).*accent_;
        fill.setAlphaF(0.22);
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(fill);
        painter.drawRoundedRect(rect(), 8, 8);
    }

private:
    GlyphLabel::ColorPick accent_;
};

// A card without a tap action is a group named by its title for screen readers, not a button.
QAccessibleInterface* plainCardAccessible(const QString& className, QObject* object) {
    auto* card = qobject_cast<DashboardCard*>(object);
    // The factory sees every object. It answers only for exact DashboardCard objects without a tap
    // action and returns nullptr otherwise, so Qt falls back to its usual interface.
    if (className != QLatin1String(DashboardCard::staticMetaObject.className()) || !card ||
        card->isClickable())
        return nullptr;
    // The title, stored as the button text, names the group.
    return new QAccessibleWidget(card, QAccessible::Grouping, card->text());
}

}  // namespace

DashboardCard::DashboardCard(Options options, QWidget* parent)
    : QAbstractButton(parent),
      accent_(options.accentColor),
      onHeaderTap_(std::move(options.onHeaderTap)),
      body_(options.body) {
    // A function-local static runs the install once per process, however many cards are built.
    static const bool accessibleInstalled = [] {
        QAccessible::installFactory(&plainCardAccessible);
        return true;
    }();
    Q_UNUSED(accessibleInstalled);
    setText(options.title);
    setAccessibleName(options.title);
    setFocusPolicy(isClickable() ? Qt::StrongFocus : Qt::NoFocus);
    if (isClickable())
        setCursor(Qt::PointingHandCursor);
    // Hover events are enabled only on clickable cards, the only ones with a hover look.
    setAttribute(Qt::WA_Hover, isClickable());
    if (isClickable()) {
        // onHeaderTap_ is only called here, inside the clickable branch, so it is never empty when
        // invoked.
        connect(this, &QAbstractButton::clicked, this, [this] { onHeaderTap_(); });
        hoverFade_ = new QVariantAnimation(this);
        hoverFade_->setDuration(kHoverFadeMs);
        // Each animation step stores the current amount and repaints.
        connect(hoverFade_, &QVariantAnimation::valueChanged, this, [this](const QVariant& value) {
            hoverAmount_ = value.toReal();
            update();
        });
    }

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(kCardPadding, kCardPadding, kCardPadding, kCardPadding);
    column->setSpacing(10);
    auto* header = new QHBoxLayout;
    header->setSpacing(8);
    header->addWidget(new TintedIcon(options.icon, accent_, this));
    auto* title = new ElidedLabel(options.title, this);
    ui::setTextRole(title, ui::TextRole::Subtitle);
    header->addWidget(title, 1);
    if (options.trailing)
        header->addWidget(options.trailing);
    if (isClickable()) {
        arrow_ = new GlyphLabel(ui::icons::arrowForward, 16, &AppColorsExtension::textSecondary, this);
        header->addWidget(arrow_);
    }
    column->addLayout(header);
    if (body_) {
        // An expanding body takes stretch 1. Otherwise the body keeps its natural height and a
        // spacer under it takes the leftover space.
        column->addWidget(body_, options.expandBody ? 1 : 0);
        if (!options.expandBody)
            column->addStretch(0);
    }
}

void DashboardCard::paintEvent(QPaintEvent*) {
    const AppColorsExtension& colors = AppColorsContext::colors(this);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // The outline blends from the border colour toward the accent at 0.65 alpha, by hoverAmount_.
    QColor hoverOutline = colors.*accent_;
    hoverOutline.setAlphaF(0.65);
    const QColor outline = ui::mixColours(colors.border, hoverOutline, hoverAmount_);
    // The pen grows from 1.0 to 1.4 as the hover fades in; for example, hoverAmount 0.5 gives 1.2.
    const double width = 1.0 + 0.4 * hoverAmount_;
    painter.setPen(QPen(outline, width));
    painter.setBrush(colors.surface);
    // Insetting by half the pen width keeps the whole stroke inside the widget.
    const double inset = width / 2;
    painter.drawRoundedRect(QRectF(rect()).adjusted(inset, inset, -inset, -inset), kRadius, kRadius);
    // The focus ring is drawn over the box, one pixel in from the edge.
    if (hasFocus()) {
        painter.setPen(QPen(colors.accent, 2));
        painter.setBrush(Qt::NoBrush);
        painter.drawRoundedRect(QRectF(rect()).adjusted(1, 1, -1, -1), kRadius, kRadius);
    }
}

void DashboardCard::setHovered(bool hovered) {
    // Plain cards have no arrow or animation, so they return here. A repeated call with the same
    // state does not restart the fade.
    if (!isClickable() || hovered_ == hovered)
        return;
    hovered_ = hovered;
    arrow_->setColor(hovered ? accent_ : &AppColorsExtension::textSecondary);
    hoverFade_->stop();
    // Starting from the current amount lets a reversal mid-fade carry on smoothly instead of
    // jumping.
    hoverFade_->setStartValue(hoverAmount_);
    hoverFade_->setEndValue(hovered ? 1.0 : 0.0);
    hoverFade_->start();
}

void DashboardCard::enterEvent(QEnterEvent* event) {
    setHovered(true);
    QAbstractButton::enterEvent(event);
}

void DashboardCard::leaveEvent(QEvent* event) {
    setHovered(false);
    QAbstractButton::leaveEvent(event);
}

void DashboardCard::mousePressEvent(QMouseEvent* event) {
    // Plain cards ignore presses so the event goes on to the parent widget.
    if (isClickable())
        QAbstractButton::mousePressEvent(event);
    else
        event->ignore();
}

void DashboardCard::mouseReleaseEvent(QMouseEvent* event) {
    // Releases are ignored the same way, so a plain card never emits clicked.
    if (!isClickable()) {
        event->ignore();
        return;
    }
    QAbstractButton::mouseReleaseEvent(event);
}

void DashboardCard::keyPressEvent(QKeyEvent* event) {
    // Keys reach the button handling only on clickable cards; otherwise they pass to the parent.
    if (isClickable())
        QAbstractButton::keyPressEvent(event);
    else
        event->ignore();
}

}  // namespace quillory
