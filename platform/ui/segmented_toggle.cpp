/*
 * A row of mutually exclusive painted buttons, one per Segment, set in a horizontal layout. A
 * click does not change the selection by itself: the handler puts back the selected value and
 * emits segmentClicked, and the owner then calls setSelectedValue. The default look tints the
 * selected segment and leaves 4-pixel gaps. The filled look paints a bordered pill around the
 * segments, with 2-pixel margins and no gaps. Buttons are matched to segments by their order.
 */
#include "platform/ui/segmented_toggle.h"

#include "platform/ui/icons.h"
#include "platform/ui/plain_text.h"
#include "platform/ui/theme.h"

#include <QAbstractButton>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QPainter>
#include <QPainterPath>

namespace quillory::ui {
namespace {

// One segment. Tinted, the theme's secondary colour fills (22 %) and outlines (55 %) the selected one;
// filled, the selected one is a pill of the accent colour labelled in the colour drawn on it.
class SegmentButton : public QAbstractButton {
public:
    // The toggle must be the parent, because paintEvent casts parentWidget() back to
    // SegmentedToggle to read the look.
    SegmentButton(const QString& text, char16_t icon, SegmentedToggle* toggle)
        : QAbstractButton(toggle), icon_(icon) {
        setPaintedButtonText(this, text);
        setCheckable(true);
        // One choice of several: screen readers announce radio buttons, arrow keys move between them.
        setAutoExclusive(true);
        setCursor(Qt::PointingHandCursor);
    }

    // At text scale 1, a 40-pixel label with an icon is 40 + (16 + 6) + 28 = 90 pixels wide; its
    // height is the font height plus 14.
    QSize sizeHint() const override {
        const Theme& theme = themeOf(this);
        const QFontMetrics metrics(theme.font(TextRole::Label));
        const double s = theme.textScale;
        const int iconWidth = icon_ ? iconSize() + kIconGap : 0;
        return {metrics.horizontalAdvance(text()) + iconWidth + qRound(28 * s),
                metrics.height() + qRound(14 * s)};
    }

protected:
    void paintEvent(QPaintEvent*) override {
        const Theme& theme = themeOf(this);
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        const bool filled =
            static_cast<SegmentedToggle*>(parentWidget())->look() == SegmentedToggle::Look::Filled;
        // The half-pixel inset puts the 1-pixel outline on pixel centres, so it is drawn sharp.
        const QRectF box = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
        QPainterPath shape;
        // Half the height as radius turns the ends into full semicircles; the tinted look uses
        // 8-pixel corners.
        const qreal radius = filled ? box.height() / 2 : 8;
        shape.addRoundedRect(box, radius, radius);
        if (isChecked() && filled) {
            painter.fillPath(shape, theme.colors.primaryFill);
        } else if (isChecked()) {
            QColor fill = theme.colors.secondary;
            fill.setAlphaF(0.22);
            QColor outline = theme.colors.secondary;
            outline.setAlphaF(0.55);
            painter.fillPath(shape, fill);
            painter.setPen(QPen(outline, 1));
            painter.drawPath(shape);
        } else if (underMouse()) {
            painter.fillPath(shape, theme.colors.surfaceAlt);
        }
        QFont font = theme.font(TextRole::Label);
        font.setWeight(isChecked() ? QFont::Bold : QFont::Medium);
        const QColor color = !isChecked() ? theme.colors.textSecondary
                             : filled     ? theme.colors.onPrimary
                                          : theme.colors.text;
        painter.setPen(color);
        QRect textRect = rect();
        if (icon_) {
            const int width = iconSize() + kIconGap + QFontMetrics(font).horizontalAdvance(text());
            // The icon and the text are centred together as one group. For a 100-pixel segment
            // with a 16-pixel icon, a 6-pixel gap and 40 pixels of text, the group is 62 wide and
            // starts at 19. The icon spans 19 to 35, and the text starts at 41.
            const int left = (this->width() - width) / 2;
            painter.setFont(iconFont(iconSize()));
            painter.drawText(QRect(left, 0, iconSize(), height()), Qt::AlignCenter, QString(QChar(icon_)));
            textRect.setLeft(left + iconSize() + kIconGap);
            textRect.setWidth(width - iconSize() - kIconGap);
        }
        painter.setFont(font);
        painter.drawText(textRect, Qt::AlignCenter, text());
        if (showsFocusRing(this)) {
            painter.setPen(QPen(filled && isChecked() ? theme.colors.text : theme.colors.primary, 1.5));
            painter.drawPath(shape);
        }
    }

private:
    static constexpr int kIconGap = 6;
    // Scales with the theme's text size: 16 pixels at scale 1, 20 at scale 1.25.
    int iconSize() const { return qRound(16 * themeOf(this).textScale); }

    char16_t icon_;
};

}  // namespace

SegmentedToggle::SegmentedToggle(QList<Segment> segments, QWidget* parent)
    : QWidget(parent), segments_(std::move(segments)) {
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(4);
    for (const Segment& segment : segments_) {
        auto* button = new SegmentButton(segment.text, segment.icon, this);
        const int value = segment.value;
        // Clicking never unchecks by itself: the owner decides the selection.
        connect(button, &QAbstractButton::clicked, this, [this, value] {
            // The click has already checked this button. Re-applying the old selection checks the
            // previous button again, and auto-exclusivity unchecks the clicked one.
            setSelectedValue(selected_);
            emit segmentClicked(value);
        });
        layout->addWidget(button);
    }
    // Fixed in both directions, so the toggle keeps the size that its buttons ask for.
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    // The first segment starts out selected. With no segments, no button exists and selected_
    // keeps its default.
    if (!segments_.isEmpty())
        setSelectedValue(segments_.first().value);
}

void SegmentedToggle::setLook(Look look) {
    look_ = look;
    // Filled: the segments sit 2 pixels inside the pill and touch each other. Tinted: no margin
    // and 4-pixel gaps.
    const QMargins inside = look == Look::Filled ? QMargins(2, 2, 2, 2) : QMargins();
    layout()->setContentsMargins(inside);
    layout()->setSpacing(look == Look::Filled ? 0 : 4);
    update();
}

void SegmentedToggle::paintEvent(QPaintEvent*) {
    // The tinted look paints nothing behind its segments, so the parent's background shows
    // through.
    if (look_ != Look::Filled)
        return;
    // The filled look is one pill that holds its segments.
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF box = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    painter.setPen(QPen(themeOf(this).colors.border, 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawRoundedRect(box, box.height() / 2, box.height() / 2);
}

void SegmentedToggle::setSelectedValue(int value) {
    selected_ = value;
    // Exclusive segments: checking one unchecks the others.
    const auto buttons = findChildren<QAbstractButton*>(Qt::FindDirectChildrenOnly);
    // A value that matches no segment checks nothing new: the earlier button stays checked, though
    // selected_ still takes the value. If several segments share a value, the last of them ends up
    // checked.
    for (int i = 0; i < buttons.size() && i < segments_.size(); ++i) {
        if (segments_[i].value == value)
            buttons[i]->setChecked(true);
    }
}

}  // namespace quillory::ui
