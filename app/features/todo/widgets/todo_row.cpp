#include "app/features/todo/widgets/todo_row.h"

#include "app/core/theme/app_colors_extension.h"
#include "app/core/theme/pastel_button.h"
#include "app/features/todo/utils/todo_order.h"
#include "platform/ui/icons.h"
#include "platform/ui/theme.h"

#include <QCheckBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>

namespace quillory {

namespace {

// The box is drawn 18 px square inside a 22 px widget, which leaves 2 px on each side for the
// focus ring drawn around the whole widget.
constexpr int kBoxSize = 18;

// The to-do's box, drawn in the theme's colours: an outline while open, mint with a tick once done.
class TodoCheckBox : public QCheckBox {
public:
    explicit TodoCheckBox(QWidget* parent) : QCheckBox(parent) {
        setFixedSize(kBoxSize + 4, kBoxSize + 4);
        setCursor(Qt::PointingHandCursor);
    }

protected:
    // The whole 22 px square takes the click, not just the area the style would report for a check
    // indicator.
    bool hitButton(const QPoint& position) const override { return rect().contains(position); }

    // Replaces the style's drawing entirely, so the check box never paints a text label.
    void paintEvent(QPaintEvent*) override {
        const AppColorsExtension& colors = AppColorsContext::colors(this);
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        const QRectF box(2, 2, kBoxSize, kBoxSize);
        if (isChecked()) {
            painter.setPen(Qt::NoPen);
            painter.setBrush(colors.pastelMint);
            painter.drawRoundedRect(box, 4, 4);
            painter.setFont(ui::iconFont(kBoxSize - 2));
            painter.setPen(kDarkOnPastel);
            painter.drawText(box, Qt::AlignCenter, QString(QChar(ui::icons::check)));
        } else {
            painter.setPen(QPen(colors.textSecondary, 1.5));
            painter.setBrush(Qt::NoBrush);
            // The outline is inset by half the 1.5 px pen width, so the stroke stays inside the 18
            // px box instead of being clipped at its edge.
            painter.drawRoundedRect(box.adjusted(0.75, 0.75, -0.75, -0.75), 4, 4);
        }
        // The ring follows the widget's own rect, in the 2 px margin outside the box, with a
        // radius one larger than the box's.
        if (ui::showsFocusRing(this)) {
            painter.setPen(QPen(colors.accent, 1.5));
            painter.setBrush(Qt::NoBrush);
            painter.drawRoundedRect(QRectF(rect()).adjusted(0.75, 0.75, -0.75, -0.75), 5, 5);
        }
    }
};

}  // namespace

// The D-day on a rounded tint of its colour. Painted here rather than through a style sheet of its own: a
// sheet per badge was parsed and matched again for every row of a long list.
class DdayBadge : public QLabel {
public:
    explicit DdayBadge(QWidget* parent) : QLabel(parent) {}

    void setColors(const QColor& text, const QColor& fill) {
        text_ = text;
        fill_ = fill;
        update();
    }
    // Measured inside a 2000 px square so a single line is never wrapped. For example, text
    // measuring 20×12 gives 32×16 once the 6 px and 2 px paddings are added on each side.
    QSize sizeHint() const override {
        // Measured as a label measures its text, so the badge keeps the size it had as a label.
        const QRect box = QFontMetrics(badgeFont()).boundingRect(QRect(0, 0, 2000, 2000), Qt::AlignLeft, text());
        return box.size() + QSize(2 * kPaddingX, 2 * kPaddingY);
    }
    // Equal to sizeHint, so a narrow row can never squeeze the badge below the size of its text.
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(fill_);
        painter.drawRoundedRect(QRectF(rect()), kRadius, kRadius);
        painter.setFont(badgeFont());
        painter.setPen(text_);
        painter.drawText(rect(), Qt::AlignCenter, text());
    }

private:
    static constexpr int kPaddingX = 6;
    static constexpr int kPaddingY = 2;
    static constexpr double kRadius = 6;

    // Built from the widget's font at 10 px bold; measuring and painting both use it, so the
    // measured size fits what is drawn.
    QFont badgeFont() const {
        QFont small = font();
        small.setPixelSize(10);
        small.setWeight(QFont::Bold);
        return small;
    }

    QColor text_;
    QColor fill_;
};

QString shownTodoTitle(const QString& title) {
    return title.isEmpty() ? QStringLiteral("(제목 없음)") : title;
}

TodoRow::TodoRow(QWidget* parent) : QWidget(parent) {
    setCursor(Qt::PointingHandCursor);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(4, 4, 4, 4);
    row->setSpacing(8);
    check_ = new TodoCheckBox(this);
    // The box shows the live list: a click asks for the change and waits for the list to bring it.
    connect(check_, &QCheckBox::clicked, this, [this](bool done) {
        // A click has already flipped the box, so it is set back to the stored state. `done` is
        // the requested state, and the box only changes when setItem brings the updated item.
        check_->setChecked(item_.isCompleted);
        emit toggleRequested(item_, done);
    });
    row->addWidget(check_, 0, Qt::AlignTop);
    title_ = new QLabel(this);
    title_->setTextFormat(Qt::PlainText);
    title_->setWordWrap(true);
    row->addWidget(title_, 1);
    badge_ = new DdayBadge(this);
    row->addWidget(badge_, 0, Qt::AlignTop);
    delete_ = new ui::IconButton(ui::icons::close, QStringLiteral("삭제"), this);
    delete_->setGlyphSize(16);
    connect(delete_, &QToolButton::clicked, this, [this] { emit deleteRequested(item_); });
    row->addWidget(delete_, 0, Qt::AlignTop);
}

void TodoRow::setItem(const TodoItem& item, const QDate& today) {
    item_ = item;
    const QString title = shownTodoTitle(item.title);
    check_->setChecked(item.isCompleted);
    check_->setAccessibleName(title);
    title_->setText(title);
    QFont font = title_->font();
    font.setStrikeOut(item.isCompleted);
    title_->setFont(font);
    ui::setTextColor(title_, item.isCompleted ? ui::TextColor::Tertiary : ui::TextColor::Primary);
    // Without a deadline the count is 0, but it is never shown because showBadge hides the badge.
    days_ = item.deadline ? daysUntil(*item.deadline, today) : 0;
    showBadge();
}

void TodoRow::showBadge() {
    badge_->setVisible(item_.deadline.has_value());
    if (!item_.deadline)
        return;
    const AppColorsExtension& colors = AppColorsContext::colors(this);
    // For example, 0 days gives the warning colour, −3 gives the error colour and 5 gives the
    // success colour; a completed item overrides all three with the tertiary text colour.
    QColor color = days_ == 0 ? colors.warning : days_ < 0 ? colors.error : colors.success;
    if (item_.isCompleted)
        color = colors.textTertiary;
    QColor fill = color;
    // The fill is the same colour at 15% opacity, so the text colour always matches its background
    // tint.
    fill.setAlphaF(0.15);
    badge_->setText(dDayText(days_));
    badge_->setColors(color, fill);
}

QLabel* TodoRow::badge() const {
    return badge_;
}

void TodoRow::mousePressEvent(QMouseEvent* event) {
    // Taken, so that the release comes back to the row.
    event->setAccepted(event->button() == Qt::LeftButton);
}

void TodoRow::mouseReleaseEvent(QMouseEvent* event) {
    // The edit is asked for only when the release lands inside the row, so pressing and dragging
    // off the row cancels it.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit editRequested(item_);
    QWidget::mouseReleaseEvent(event);
}

void TodoRow::changeEvent(QEvent* event) {
    // Colours come from the theme context when showBadge runs, so a theme switch has to repaint
    // the badge here.
    if (event->type() == QEvent::PaletteChange || event->type() == QEvent::StyleChange)
        showBadge();
    QWidget::changeEvent(event);
}

}  // namespace quillory
