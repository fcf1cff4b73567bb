/*
 * Runs the dashboard page: a top bar over a stacked body whose page follows the school settings
 * provider. The consumer calls refresh when the watched settings change, and a resize of the body
 * calls it too. refresh picks the error, loading or cards page. It rebuilds the card arrangement
 * only when the width class or the teacher mode changes. The arrangement lives in a host page and
 * is dropped whenever the error or loading page is shown.
 */
#include "app/features/dashboard/view/dashboard_screen.h"

#include "app/core/theme/app_colors_extension.h"
#include "app/core/utils/error_text.h"
#include "app/features/dashboard/view/dashboard_arrangements.h"
#include "app/features/dashboard/widgets/dashboard_top_bar.h"
#include "app/features/settings/providers/settings_providers.h"
#include "app/shared/widgets/glyph_label.h"
#include "app/shared/widgets/width_switched_page.h"
#include "platform/state/consumer.h"
#include "platform/ui/icons.h"
#include "platform/ui/spinner.h"
#include "platform/ui/theme.h"

#include <QEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace quillory {

namespace {

// These are the stack's page indexes. The constructor inserts the pages at exactly these
// positions, so the order here must match it.
enum Page { loadingPage, errorPage, cardsPage };

// `reason` is set to the label under the title, which says why.
QWidget* errorView(state::Consumer* consumer, QWidget* parent, QLabel*& reason) {
    auto* view = new QWidget(parent);
    auto* column = new QVBoxLayout(view);
    column->addStretch(1);
    column->addWidget(new GlyphLabel(ui::icons::cloudOff, 48, glyph_colors::secondary, view), 0,
                      Qt::AlignHCenter);
    auto* title = new QLabel(QStringLiteral("설정을 불러오지 못했어요"), view);
    ui::setTextRole(title, ui::TextRole::Subtitle);
    title->setAlignment(Qt::AlignCenter);
    column->addWidget(title);
    reason = new QLabel(view);
    ui::setTextColor(reason, ui::TextColor::Secondary);
    reason->setAlignment(Qt::AlignCenter);
    reason->setWordWrap(true);
    column->addWidget(reason);
    auto* retry = new QPushButton(QStringLiteral("다시 시도"), view);
    retry->setProperty("variant", QStringLiteral("outlined"));
    retry->setIcon(ui::glyphIcon(ui::icons::refresh, AppColorsContext::colors(parent).accent, 18));
    retry->setCursor(Qt::PointingHandCursor);
    // Retry only invalidates the settings provider. The page changes once the watched value does.
    QObject::connect(retry, &QPushButton::clicked, view,
                     [consumer] { consumer->container().invalidate(schoolSettingsProvider); });
    column->addWidget(retry, 0, Qt::AlignHCenter);
    column->addStretch(1);
    return view;
}

}  // namespace

DashboardScreen::DashboardScreen(QWidget* parent) : QWidget(parent) {
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    topBar_ = new DashboardTopBar(this);
    column->addWidget(topBar_);
    body_ = new QStackedWidget(this);
    column->addWidget(body_, 1);

    // The consumer must exist before errorView, which captures it for the retry button, and before
    // the first refresh, which watches through it.
    consumer_ = new state::Consumer(this, [this] { refresh(); });
    auto* loading = new QWidget(body_);
    auto* loadingBox = new QVBoxLayout(loading);
    loadingBox->addWidget(new ui::Spinner(28, loading), 0, Qt::AlignCenter);
    body_->insertWidget(loadingPage, loading);
    // errorView sets errorReason_ here, before refresh first writes to it.
    body_->insertWidget(errorPage, errorView(consumer_, body_, errorReason_));
    host_ = new QWidget(body_);
    auto* hostLayout = new QVBoxLayout(host_);
    hostLayout->setContentsMargins(0, 0, 0, 0);
    body_->insertWidget(cardsPage, host_);
    // Resizing the body reruns refresh, so crossing the width threshold swaps arrangements.
    body_->installEventFilter(this);
    // The first refresh picks the starting page from whatever state the settings are in.
    refresh();
}

bool DashboardScreen::eventFilter(QObject* watched, QEvent* event) {
    if (watched == body_ && event->type() == QEvent::Resize)
        refresh();
    return QWidget::eventFilter(watched, event);
}

void DashboardScreen::refresh() {
    const auto settings = consumer_->watch(schoolSettingsProvider);
    // A failure wins over a value received before it.
    if (settings.hasError()) {
        dropArrangement();
        errorReason_->setText(loadFailureReason(
            settings.error(), QStringLiteral("네트워크나 권한 문제로 학교 설정을 받아오지 못했어요.")));
        body_->setCurrentIndex(errorPage);
        return;
    }
    // Anything that is neither an error nor data counts as loading.
    if (settings.kind() != state::AsyncValue<SchoolSettings>::Kind::data) {
        dropArrangement();
        body_->setCurrentIndex(loadingPage);
        return;
    }
    const bool wide = WidthSwitchedPage::isWideWidth(body_->width());
    const bool specialist = settings.value()->teacherMode == TeacherMode::specialist;
    // The arrangement is rebuilt only when it is missing or when the width class or mode flips. A
    // resize within the same width class, or a settings update that keeps the mode, reuses the
    // existing cards.
    if (!arrangement_ || wide != wide_ || specialist != specialist_) {
        dropArrangement();
        // The old arrangement is dropped first, so host_'s layout never holds two.
        arrangement_ =
            wide ? buildDesktopDashboard(specialist, host_) : buildMobileDashboard(specialist, host_);
        host_->layout()->addWidget(arrangement_);
        wide_ = wide;
        specialist_ = specialist;
    }
    body_->setCurrentIndex(cardsPage);
}

void DashboardScreen::dropArrangement() {
    if (!arrangement_)
        return;
    // Its cards may be inside one of their own calls.
    arrangement_->hide();
    arrangement_->deleteLater();
    // Clearing the pointer makes the next refresh build a fresh arrangement and makes the show*
    // accessors report none.
    arrangement_ = nullptr;
}

bool DashboardScreen::showsSpinner() const {
    // True only while the loading page is current; error and cards pages give false.
    return body_->currentIndex() == loadingPage;
}

void DashboardScreen::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // Fills the whole screen with the theme background before the children paint over it.
    painter.fillRect(rect(), AppColorsContext::colors(this).background);
}

}  // namespace quillory
