/*
 * Draws the demo banner: a fixed-height row holding a glyph, a message and a sign-up button,
 * painted with a pink stripe over an alternate surface. A provider consumer re-runs refresh on
 * each change of the demo flag, showing or hiding the whole bar. Resizing switches between long
 * and compact texts at kCompactBelowWidth. The button signs out and then routes to the sign-up
 * page.
 */
#include "app/features/demo/widgets/demo_banner.h"

#include "app/core/router/page_paths.h"
#include "app/core/router/router_provider.h"
#include "app/core/theme/app_colors_extension.h"
#include "app/features/auth/providers/auth_providers.h"
#include "app/features/demo/providers/demo_providers.h"
#include "app/shared/widgets/glyph_label.h"
#include "platform/state/consumer.h"
#include "platform/ui/icons.h"
#include "platform/ui/theme.h"

#include <QDebug>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPointer>
#include <QPushButton>

namespace quillory {
namespace {

constexpr int kHeight = 48;
constexpr int kStripe = 4;

}  // namespace

DemoBanner::DemoBanner(QWidget* parent) : QWidget(parent) {
    setFixedHeight(kHeight);
    auto* row = new QHBoxLayout(this);
    // The left margin clears the painted stripe (4 px) plus 12 px of padding.
    row->setContentsMargins(kStripe + 12, 4, 12, 4);
    row->setSpacing(10);
    auto* sparkle = new GlyphLabel(ui::icons::sparkle, 20, &AppColorsExtension::pastelPink, this);
    row->addWidget(sparkle);
    text_ = new QLabel(this);
    text_->setWordWrap(true);
    row->addWidget(text_, 1);
    signUp_ = new QPushButton(this);
    signUp_->setProperty("variant", QStringLiteral("text"));
    signUp_->setCursor(Qt::PointingHandCursor);
    row->addWidget(signUp_);
    connect(signUp_, &QPushButton::clicked, this, [this] { leaveDemoForSignUp(); });
    // Fills in the texts before the first resize; resizeEvent then picks the mode from the real
    // width.
    setCompact(false);
    // The consumer calls refresh when a watched provider changes. The direct call below sets the
    // first visibility and makes the first watch.
    consumer_ = new state::Consumer(this, [this] { refresh(); });
    refresh();
}

void DemoBanner::refresh() {
    setVisible(consumer_->watch(isDemoUserProvider));
}

void DemoBanner::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::StyleChange)
        setCompact(compact_);  // the arrow takes the new accent
}

void DemoBanner::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // For example, at 599 px wide the short texts without an arrow are shown, and at 600 px or
    // more the long ones.
    setCompact(width() < kCompactBelowWidth);
}

void DemoBanner::setCompact(bool compact) {
    compact_ = compact;
    text_->setText(compact ? QStringLiteral("체험 모드 · 저장 안 됨")
                           : QStringLiteral("체험 모드 — 저장·수정은 제한돼요"));
    ui::setTextRole(text_, compact ? ui::TextRole::BodySmall : ui::TextRole::Body);
    signUp_->setText(compact ? QStringLiteral("가입하기") : QStringLiteral("가입하고 내 데이터 시작하기"));
    signUp_->setIcon(compact
                         ? QIcon()
                         : ui::glyphIcon(ui::icons::arrowForward, AppColorsContext::colors(this).accent, 16));
    signUp_->setLayoutDirection(compact ? Qt::LeftToRight : Qt::RightToLeft);  // the arrow after the text
}

QCoro::Task<> DemoBanner::leaveDemoForSignUp() {
    // The widget may be deleted while sign-out is awaited, and the guarded pointer tells whether
    // it still exists before navigating.
    QPointer<DemoBanner> self(this);
    // Taken before the await, so the container is not reached through consumer_ after suspension.
    state::ProviderContainer& container = consumer_->container();
    try {
        auto repository = container.read(authRepositoryProvider);
        auto signingOut = repository->signOut();
        co_await signingOut;
    } catch (const std::exception& error) {
        qDebug() << "[DemoBanner] sign-out failed, going on:" << error.what();
    }
    if (self)
        container.read(routerProvider)->go(page_paths::signup);
}

void DemoBanner::paintEvent(QPaintEvent*) {
    const AppColorsExtension& colors = AppColorsContext::colors(this);
    QPainter painter(this);
    painter.fillRect(rect(), colors.surfaceAlt);
    // The stripe sits inside the left margin the layout keeps free.
    painter.fillRect(QRect(0, 0, kStripe, height()), colors.pastelPink);
    // One-pixel border along the bottom edge.
    painter.fillRect(QRect(0, height() - 1, width(), 1), colors.border);
}

}  // namespace quillory
