#include "platform/ui/modal_host.h"

#include "platform/ui/overlay_host.h"
#include "platform/ui/result_sink.h"

#include <qcorosignal.h>
#include <algorithm>

#include <QApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QResizeEvent>

namespace quillory::ui {
namespace {

constexpr int kMaxSheetWidth = 640;

QList<ModalLayer*> layersOf(const QWidget* window) {
    QList<ModalLayer*> layers;
    for (QObject* child : window->children()) {
        auto* layer = qobject_cast<ModalLayer*>(child);
        if (layer && layer->dialog() && !layer->dialog()->isFinished())
            layers << layer;
    }
    return layers;
}

QWidget* firstFocusableIn(QWidget* container) {
    for (QWidget* child : container->findChildren<QWidget*>()) {
        if (child->isVisibleTo(container) && child->isEnabled() && (child->focusPolicy() & Qt::TabFocus)) {
            return child;
        }
    }
    return container;
}

bool isInside(const QWidget* widget, const QWidget* container) {
    return widget && (widget == container || container->isAncestorOf(widget));
}

// Moves focus back into the topmost dialog of a window whenever it escapes (Tab, clicks are blocked anyway).
void keepFocusInsideDialogs() {
    static bool installed = false;
    if (installed)
        return;
    installed = true;
    QObject::connect(qApp, &QApplication::focusChanged, qApp, [](QWidget*, QWidget* now) {
        if (!now)
            return;
        const QList<ModalLayer*> layers = layersOf(overlayHost(now));
        if (layers.isEmpty())
            return;
        Dialog* top = layers.last()->dialog();
        if (!isInside(now, top))
            firstFocusableIn(top)->setFocus(Qt::TabFocusReason);
    });
}

}  // namespace

ModalLayer::ModalLayer(QWidget* window, Dialog* dialog) : QWidget(window), dialog_(dialog) {
    setObjectName(QStringLiteral("quilloryModalLayer"));
    previousFocus_ = QApplication::focusWidget();
    // A sub-window keeps Tab and Shift+Tab among its own controls, round and round: the page behind never
    // takes the focus, not even for a moment.
    dialog_->setParent(this, Qt::SubWindow);
    setGeometry(window->rect());
    window->installEventFilter(this);
    dialog_->installEventFilter(this);
    connect(dialog_, &Dialog::finished, this, &ModalLayer::finishLayer);
    keepFocusInsideDialogs();
    show();
    raise();
    placeDialog();
    dialog_->show();
    firstFocusableIn(dialog_)->setFocus(Qt::PopupFocusReason);
}

ModalLayer::~ModalLayer() {
    // The dialog still announces its end when it goes down with the window, but no longer to this layer.
    disconnect(dialog_, nullptr, this, nullptr);
}

bool ModalLayer::eventFilter(QObject* watched, QEvent* event) {
    if (watched == parent() && event->type() == QEvent::Resize)
        setGeometry(parentWidget()->rect());
    // The content grew or shrank (a message under a field, say): size the dialog to it again.
    if (watched == dialog_ && event->type() == QEvent::LayoutRequest)
        placeDialog();
    return QWidget::eventFilter(watched, event);
}

void ModalLayer::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), QColor(0, 0, 0, 138));
}

void ModalLayer::mousePressEvent(QMouseEvent* event) {
    if (!dialog_->geometry().contains(event->position().toPoint()) && dialog_->barrierDismissible()) {
        dialog_->dismiss();
    }
    event->accept();
}

void ModalLayer::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    placeDialog();
}

void ModalLayer::placeDialog() {
    // Sized as styled: the window's style sheet pads fields and buttons, and a dialog that was never
    // shown has not taken it yet.
    dialog_->ensurePolished();
    const QSize hint = dialog_->sizeHint();
    if (dialog_->placement() == Dialog::Placement::BottomSheet) {
        const int w = qMin(width(), kMaxSheetWidth);
        const int h = qMin(dialog_->hasHeightForWidth() ? dialog_->heightForWidth(w) : hint.height(),
                           height() * 9 / 10);
        dialog_->setGeometry((width() - w) / 2, height() - h, w, h);
        return;
    }
    const QMargins margins = dialog_->windowMargins();
    const int available = qMax(0, width() - margins.left() - margins.right());
    const int w = qMin(qBound(qMin(280, available), hint.width(), dialog_->maximumDialogWidth()), available);
    const int wanted = dialog_->hasHeightForWidth() ? dialog_->heightForWidth(w) : hint.height();
    const int h = std::min({qMax(wanted, dialog_->minimumSizeHint().height()), dialog_->maximumHeight(),
                            height() - margins.top() - margins.bottom()});
    dialog_->setGeometry(margins.left() + (available - w) / 2,
                         margins.top() + (height() - margins.top() - margins.bottom() - h) / 2, w, h);
}

void ModalLayer::finishLayer() {
    hide();
    if (previousFocus_)
        previousFocus_->setFocus(Qt::PopupFocusReason);
    deleteLater();
}

QCoro::Task<QVariant> presentInWindow(QWidget* context, Dialog* dialog) {
    if (!context) {
        delete dialog;
        co_return QVariant();
    }
    ResultSink sink;
    QObject::connect(dialog, &Dialog::finished, &sink, &ResultSink::deliver);
    new ModalLayer(overlayHost(context), dialog);
    auto delivered = qCoro(&sink, &ResultSink::resultReady);
    const std::optional<QVariant> result = co_await delivered;
    co_return result.value_or(QVariant());
}

QList<Dialog*> openDialogs(const QWidget* context) {
    QList<Dialog*> dialogs;
    for (ModalLayer* layer : layersOf(overlayHost(context)))
        dialogs << layer->dialog();
    return dialogs;
}

bool isInsidePopup(const QWidget* widget) {
    for (const QWidget* w = widget; w; w = w->parentWidget()) {
        if (qobject_cast<const Dialog*>(w))
            return true;
        if (w->isWindow() && (w->windowFlags() & Qt::Popup) == Qt::Popup)
            return true;
    }
    return false;
}

}  // namespace quillory::ui
