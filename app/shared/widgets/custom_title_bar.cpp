/*
 * Draws a fixed 32-pixel title bar with minimise, maximise/restore and close buttons on the right,
 * and sends their clicks to the window-manager client read from the provider container. The
 * maximised flag picks the middle button's glyph and label and decides what a toggle asks for. It
 * is first asked for asynchronously, then kept current by the window manager's event subscription.
 * Window calls run as coroutines whose failures are only logged, so a failed call leaves the bar
 * and the window as they were.
 */
#include "app/shared/widgets/custom_title_bar.h"

#include "app/core/services/platform_clients.h"
#include "app/core/theme/app_colors_extension.h"
#include "app/shared/widgets/window_button.h"
#include "app/shared/widgets/window_drag.h"
#include "platform/state/provider_scope.h"
#include "platform/ui/icons.h"

#include <QDebug>
#include <QHBoxLayout>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>

namespace quillory {
namespace {

constexpr int kHeight = 32;

// The window simply keeps its state when a window-manager call fails.
template <typename T>
QCoro::Task<> ignoringFailure(QCoro::Task<T> task) {
    try {
        co_await task;
    } catch (const std::exception& error) {
        qDebug() << "[CustomTitleBar] window call failed:" << error.what();
    }
}

}  // namespace

CustomTitleBar::CustomTitleBar(QWidget* parent)
    : QWidget(parent), windowManager_(state::ProviderScope::container().read(windowManagerProvider)) {
    setFixedHeight(kHeight);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    // The leading stretch pushes the three buttons to the right edge and leaves the empty area to
    // their left.
    row->addStretch(1);

    auto* minimize = new WindowButton(ui::icons::minus, 14, QStringLiteral("최소화"), false, this);
    maximizeButton_ = new WindowButton(ui::icons::square, 14, QStringLiteral("최대화"), false, this);
    auto* close = new WindowButton(ui::icons::close, 14, QStringLiteral("닫기"), true, this);
    for (WindowButton* button : {minimize, maximizeButton_, close})
        row->addWidget(button);

    connect(minimize, &QAbstractButton::clicked, this,
            [this] { ignoringFailure(windowManager_.minimize()); });
    connect(maximizeButton_, &QAbstractButton::clicked, this, [this] { toggleMaximized(); });
    connect(close, &QAbstractButton::clicked, this, [this] { ignoringFailure(windowManager_.close()); });

    new WindowDrag(this, windowManager_);
    events_ = windowManager_.subscribe(
        [this](plugins::WindowEvent event) { setMaximized(event == plugins::WindowEvent::Maximize); });
    askMaximized();
}

void CustomTitleBar::setMaximized(bool maximized) {
    maximized_ = maximized;
    maximizeButton_->setIcon(maximized ? ui::icons::overlappingSquares : ui::icons::square,
                             maximized ? 12 : 14,
                             maximized ? QStringLiteral("복원") : QStringLiteral("최대화"));
}

QCoro::Task<> CustomTitleBar::askMaximized() {
    // The bar may be destroyed while the query is pending; the pointer is null then, and the
    // answer is dropped instead of reaching a deleted widget.
    QPointer<CustomTitleBar> self(this);
    try {
        auto asking = windowManager_.isMaximized();
        const bool maximized = co_await asking;
        if (self)
            self->setMaximized(maximized);
    } catch (const std::exception& error) {
        qDebug() << "[CustomTitleBar] isMaximized failed:" << error.what();
    }
}

QCoro::Task<> CustomTitleBar::toggleMaximized() {
    // Decided from the last known state: while maximised a toggle restores, otherwise it
    // maximises.
    auto change = maximized_ ? windowManager_.unmaximize() : windowManager_.maximize();
    auto guarded = ignoringFailure<void>(std::move(change));
    co_await guarded;
}

void CustomTitleBar::mouseDoubleClickEvent(QMouseEvent* event) {
    // Only a left double click toggles; the base handler still runs for every button.
    if (event->button() == Qt::LeftButton)
        toggleMaximized();
    QWidget::mouseDoubleClickEvent(event);
}

void CustomTitleBar::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), AppColorsContext::colors(this).background);
}

}  // namespace quillory
