/*
 * Shows a short-lived message bar at the bottom centre of a window. show first removes any bar
 * already over that window, found as the direct child with a fixed object name, then builds a new
 * one and raises an accessibility alert. Each bar follows its window's resizes to stay centred and
 * hides itself when a single-shot timer runs out. It paints its own rounded background, with
 * colours taken from the message or, by kind, from the theme.
 */
#include "platform/ui/message_bar.h"

#include "platform/ui/theme.h"

#include <QAccessible>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>

namespace quillory::ui {
namespace {

// Gap between the bar and the window's sides and bottom.
constexpr int kMargin = 16;
// The bar's width stays between these bounds and never exceeds the window width less both margins.
constexpr int kMaxWidth = 560;
constexpr int kMinWidth = 280;
constexpr const char* kObjectName = "quilloryMessageBar";

}  // namespace

MessageBar* MessageBar::show(QWidget* context, Message message) {
    hideCurrent(context);
    // Parented to the top-level window, so it floats over every page in it and current() finds it
    // there.
    auto* bar = new MessageBar(context->window(), std::move(message));
    QAccessibleEvent alert(bar, QAccessible::Alert);
    QAccessible::updateAccessibility(&alert);
    return bar;
}

void MessageBar::hideCurrent(const QWidget* context) {
    if (MessageBar* bar = current(context)) {
        // Cleared before deleteLater because the bar lives on until the event loop deletes it, and
        // meanwhile current() must not find it.
        bar->setObjectName(QString());
        bar->hide();
        bar->deleteLater();
    }
}

MessageBar* MessageBar::current(const QWidget* context) {
    return context->window()->findChild<MessageBar*>(QLatin1String(kObjectName), Qt::FindDirectChildrenOnly);
}

MessageBar::MessageBar(QWidget* window, Message message) : QFrame(window), message_(std::move(message)) {
    setObjectName(QLatin1String(kObjectName));
    setAccessibleName(message_.text);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(16, 10, 8, 10);
    layout->setSpacing(8);
    label_ = new QLabel(message_.text, this);
    label_->setTextFormat(Qt::PlainText);  // messages may carry names typed by teachers or sent from outside
    label_->setWordWrap(true);
    setTextRole(label_, TextRole::Body);
    label_->setStyleSheet(QStringLiteral("color: %1;").arg(textColor().name(QColor::HexArgb)));
    layout->addWidget(label_, 1);
    if (!message_.actionText.isEmpty()) {
        actionButton_ = new QPushButton(message_.actionText, this);
        actionButton_->setProperty("variant", QStringLiteral("text"));
        actionButton_->setCursor(Qt::PointingHandCursor);
        connect(actionButton_, &QPushButton::clicked, this, &MessageBar::triggerAction);
        layout->addWidget(actionButton_);
    } else {
        layout->addSpacing(8);
    }
    window->installEventFilter(this);
    timer_.setSingleShot(true);
    // Hides whichever bar is current over this bar's window, which is this one unless a newer bar
    // has already replaced and removed it.
    connect(&timer_, &QTimer::timeout, this, [this] { hideCurrent(this); });
    timer_.start(durationMs());
    place();
    QFrame::show();
    raise();
}

int MessageBar::durationMs() const {
    if (message_.durationMs)
        return *message_.durationMs;
    switch (message_.kind) {
        case MessageKind::Success:
            return 2000;
        case MessageKind::Information:
            return 3000;
        case MessageKind::Failure:
            return 4000;
    }
    // Reached only for a kind value outside the switch.
    return 3000;
}

void MessageBar::triggerAction() {
    if (message_.action)
        message_.action();
    hideCurrent(this);
}

bool MessageBar::eventFilter(QObject* watched, QEvent* event) {
    if (watched == parent() && event->type() == QEvent::Resize)
        place();
    return QFrame::eventFilter(watched, event);
}

void MessageBar::place() {
    const QWidget* window = parentWidget();
    const int available = window->width() - 2 * kMargin;
    // E.g. a window 400 wide leaves 368; a hint of 600 is first bounded to 560, then cut to 368.
    const int w = qMin(available, qBound(kMinWidth, sizeHint().width(), kMaxWidth));
    // QWidget::heightForWidth gives -1 when the layout has no height-for-width, and the hint's
    // height is used then.
    const int h = heightForWidth(w) > 0 ? heightForWidth(w) : sizeHint().height();
    setGeometry((window->width() - w) / 2, window->height() - h - kMargin, w, h);
}

QColor MessageBar::backgroundColor() const {
    if (message_.background)
        return *message_.background;
    const ThemeColors& c = themeOf(this).colors;
    switch (message_.kind) {
        case MessageKind::Success:
            return c.successBg;
        case MessageKind::Information:
            return c.surfaceAlt;
        case MessageKind::Failure:
            return c.errorBg;
    }
    return c.surfaceAlt;
}

QColor MessageBar::textColor() const {
    const ThemeColors& c = themeOf(this).colors;
    if (message_.background) {
        // A caller's colour (a pastel, say) takes the text colour that stays readable on it.
        return message_.background->lightnessF() > 0.6 ? QColor(0xFF1F2937) : QColor(0xFFF5F5F7);
    }
    switch (message_.kind) {
        case MessageKind::Success:
            return c.successFg;
        case MessageKind::Information:
            return c.text;
        case MessageKind::Failure:
            return c.errorFg;
    }
    return c.text;
}

void MessageBar::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath path;
    path.addRoundedRect(QRectF(rect()), message_.cornerRadius, message_.cornerRadius);
    painter.fillPath(path, backgroundColor());
}

}  // namespace quillory::ui
