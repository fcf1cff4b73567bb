/*
 * Builds a card whose checkable header button folds its body away. The header's toggled signal
 * drives two things. turnChevron animates the painted chevron between 0 and 180 degrees. The
 * card's showExpansion shows or hides the body, swaps the tooltip, shows the summary only while
 * folded, and tells screen readers the state changed. An accessibility factory, installed when the
 * first header is built, gives headers an interface that reports an expandable button.
 */
#include "platform/ui/collapsible_card.h"

#include "platform/ui/icons.h"
#include "platform/ui/plain_text.h"
#include "platform/ui/theme.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>
#include <QVariantAnimation>

namespace quillory::ui {
namespace {

constexpr int kChevronSize = 20;
constexpr int kChevronGap = 8;
constexpr int kChevronTurnMs = 180;

// An expandable button for screen readers: its state says whether the card is open.
class AccessibleCardHeader : public QAccessibleWidget {
public:
    explicit AccessibleCardHeader(CollapsibleCardHeader* header)
        : QAccessibleWidget(header, QAccessible::Button) {}

    // Expanded follows the checked state, so expanded and collapsed are always opposite.
    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        const bool expanded = static_cast<const QAbstractButton*>(widget())->isChecked();
        state.expandable = true;
        state.expanded = expanded;
        state.collapsed = !expanded;
        return state;
    }
    QStringList actionNames() const override {
        // The press action comes first; it clicks the button, which toggles the card as a mouse
        // click does.
        return QStringList{pressAction()} + QAccessibleWidget::actionNames();
    }
    void doAction(const QString& action) override {
        if (action == pressAction())
            static_cast<QAbstractButton*>(widget())->click();
        else
            QAccessibleWidget::doAction(action);
    }
};

QAccessibleInterface* accessibleCardHeader(const QString& className, QObject* object) {
    if (className == QLatin1String(CollapsibleCardHeader::staticMetaObject.className()))
        return new AccessibleCardHeader(static_cast<CollapsibleCardHeader*>(object));
    // Null leaves every other class to other factories or Qt's default interface.
    return nullptr;
}

}  // namespace

CollapsibleCardHeader::CollapsibleCardHeader(const QString& title, QWidget* parent)
    : QAbstractButton(parent) {
    // The static initializer runs installFactory only once per process, when the first header is
    // constructed.
    static const bool factoryInstalled = (QAccessible::installFactory(&accessibleCardHeader), true);
    Q_UNUSED(factoryInstalled);
    setCheckable(true);
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::StrongFocus);
    row_ = new QHBoxLayout(this);
    // The right margin keeps the layout clear of the chevron that paintEvent draws by hand at the
    // right edge: 20 + 8 = 28 pixels.
    row_->setContentsMargins(0, 0, kChevronSize + kChevronGap, 0);
    row_->setSpacing(8);
    auto* texts = new QVBoxLayout;
    texts_ = texts;
    texts->setSpacing(2);
    title_ = new QLabel(this);
    title_->setTextFormat(Qt::PlainText);
    setTextRole(title_, TextRole::Subtitle);
    setTitle(title);
    summary_ = new QLabel(this);
    summary_->setTextFormat(Qt::PlainText);
    setTextRole(summary_, TextRole::BodySmall);
    setTextColor(summary_, TextColor::Secondary);
    summary_->hide();
    texts->addWidget(title_);
    texts->addWidget(summary_);
    row_->addLayout(texts, 1);
    turn_ = new QVariantAnimation(this);
    turn_->setDuration(kChevronTurnMs);
    turn_->setEasingCurve(QEasingCurve::InOutCubic);
    // Each animation step stores the angle and repaints; paintEvent reads chevronTurn_.
    connect(turn_, &QVariantAnimation::valueChanged, this, [this](const QVariant& value) {
        chevronTurn_ = value.toReal();
        update();
    });
    connect(this, &QAbstractButton::toggled, this, &CollapsibleCardHeader::turnChevron);
}

void CollapsibleCardHeader::setTitle(const QString& title) {
    setPaintedButtonText(this, title);
    title_->setText(title);
}

void CollapsibleCardHeader::turnChevron(bool open) {
    const qreal target = open ? 180 : 0;
    // Stopping first means a second toggle mid-turn starts from the current angle instead of
    // finishing the old turn.
    turn_->stop();
    // Unseen, the chevron takes its place at once.
    if (!isVisible()) {
        chevronTurn_ = target;
        update();
        return;
    }
    turn_->setStartValue(chevronTurn_);
    turn_->setEndValue(target);
    turn_->start();
}

void CollapsibleCardHeader::addLeading(QWidget* widget) {
    row_->insertWidget(0, widget, 0, Qt::AlignVCenter);
}

void CollapsibleCardHeader::addTrailing(QWidget* widget) {
    row_->addWidget(widget);
}

void CollapsibleCardHeader::placeTrailing(QWidget* widget, bool belowTitle) {
    // Taking the widget out of both layouts first leaves it in exactly one, whichever it was in;
    // removeWidget does nothing on a layout that lacks it.
    row_->removeWidget(widget);
    texts_->removeWidget(widget);
    if (belowTitle)
        texts_->addWidget(widget, 0, Qt::AlignLeft);
    else
        row_->addWidget(widget);
}

void CollapsibleCardHeader::paintEvent(QPaintEvent*) {
    const Theme& theme = themeOf(this);
    QPainter painter(this);
    if (showsFocusRing(this)) {
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(theme.colors.primary, 1.5));
        painter.drawRoundedRect(QRectF(rect()).adjusted(0.75, 0.75, -0.75, -0.75), 6, 6);
    }
    // The chevron points down while collapsed and up while open.
    const QRectF chevron(width() - kChevronSize, (height() - kChevronSize) / 2.0, kChevronSize, kChevronSize);
    // The painter is moved to the chevron's centre so that the rotation turns the glyph in place;
    // the text rectangle is then centred on the origin.
    painter.translate(chevron.center());
    painter.rotate(chevronTurn_);
    painter.setFont(iconFont(kChevronSize));
    painter.setPen(theme.colors.textSecondary);
    painter.drawText(QRectF(-kChevronSize / 2.0, -kChevronSize / 2.0, kChevronSize, kChevronSize),
                     Qt::AlignCenter, QString(QChar(icons::expandMore)));
}

CollapsibleCard::CollapsibleCard(const QString& title, QWidget* parent) : Card(parent) {
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(16, 12, 16, 12);
    column->setSpacing(12);
    header_ = new CollapsibleCardHeader(title, this);
    body_ = new QWidget(this);
    bodyLayout_ = new QVBoxLayout(body_);
    bodyLayout_->setContentsMargins(0, 0, 0, 0);
    column->addWidget(header_);
    column->addWidget(body_);
    // The body is shown or hidden before expandedChanged is emitted, so receivers already see the
    // new layout.
    connect(header_, &QAbstractButton::toggled, this, [this](bool expanded) {
        showExpansion();
        emit expandedChanged(expanded);
    });
    // An unchecked header emits no toggled signal at construction, so this call sets the starting
    // state: body hidden, summary shown if any.
    showExpansion();
}

void CollapsibleCard::setSummary(const QString& summary) {
    header_->summaryLabel()->setText(summary);
    // The summary also becomes the header's accessible description.
    header_->setAccessibleDescription(summary);
    showSummary();
}

bool CollapsibleCard::isExpanded() const {
    return header_->isChecked();
}

void CollapsibleCard::setExpanded(bool expanded) {
    header_->setChecked(expanded);
}

// The summary stands in the header while the body is folded away.
void CollapsibleCard::showSummary() {
    header_->summaryLabel()->setVisible(!isExpanded() && !header_->summaryLabel()->text().isEmpty());
}

void CollapsibleCard::showExpansion() {
    const bool expanded = isExpanded();
    body_->setVisible(expanded);
    header_->setToolTip(expanded ? QStringLiteral("접기") : QStringLiteral("펼치기"));
    showSummary();
    // Both flags are marked as changed, since one turns on as the other turns off.
    QAccessible::State changed;
    changed.expanded = true;
    changed.collapsed = true;
    QAccessibleStateChangeEvent event(header_, changed);
    QAccessible::updateAccessibility(&event);
}

}  // namespace quillory::ui
