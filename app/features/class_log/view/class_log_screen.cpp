/*
 * Shows the class log page and picks its content from watched values. The teacher mode chooses, in
 * the outer stack, between the homeroom page and a specialist screen. For a homeroom teacher, the
 * state of the class info chooses one of four pages in the inner stack. The homeroom page is built
 * once in the constructor. The specialist screen and the week grid are made the first time they
 * are needed and are reused after that. refresh runs at construction and again each time the
 * Consumer reports a change.
 */
#include "app/features/class_log/view/class_log_screen.h"

#include "app/core/router/page_paths.h"
#include "app/core/router/router_provider.h"
#include "app/core/theme/app_colors_extension.h"
#include "app/core/theme/pastel_button.h"
#include "app/core/utils/error_text.h"
#include "app/data/providers/semester_providers.h"
#include "app/features/class_log/services/class_log_week_export.h"
#include "app/features/class_log/view/class_log_header.h"
#include "app/features/class_log/view/specialist_class_log_screen.h"
#include "app/features/class_log/widgets/class_log_week_grid.h"
#include "app/features/class_log/widgets/holiday_limit_notice.h"
#include "app/features/class_management/providers/class_info_providers.h"
#include "app/features/settings/providers/settings_providers.h"
#include "app/shared/widgets/glyph_label.h"
#include "platform/state/consumer.h"
#include "platform/state/provider_scope.h"
#include "platform/ui/icons.h"
#include "platform/ui/spinner.h"
#include "platform/ui/theme.h"

#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QStackedLayout>
#include <QVBoxLayout>

namespace quillory {

namespace {

// These values serve as indexes into content_. They must match the order of the insertWidget calls
// in buildHomeroomPage, which inserts them as 0 to 3.
enum Content { loadingContent, failedContent, guideContent, gridContent };

// Plain text format stops a string such as an error message from being read as rich text.
QLabel* plainLabel(const QString& text, ui::TextRole role, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignCenter);
    ui::setTextRole(label, role);
    return label;
}

}  // namespace

// The homeroom page is index 0 of modes_, and refresh relies on this in setCurrentIndex(0). The
// specialist screen is appended after it.
ClassLogScreen::ClassLogScreen(QWidget* parent)
    : QWidget(parent), container_(state::ProviderScope::container()) {
    setAccessibleName(QStringLiteral("수업일지"));
    modes_ = new QStackedLayout(this);
    modes_->addWidget(buildHomeroomPage());
    consumer_ = new state::Consumer(this, container_, [this] { refresh(); });
    refresh();
}

QWidget* ClassLogScreen::buildHomeroomPage() {
    auto* page = new QWidget(this);
    auto* column = new QVBoxLayout(page);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    header_ = new ClassLogHeader(page);
    column->addWidget(header_);
    connect(header_, &ClassLogHeader::exportRequested, this,
            [this](const QDateTime& monday) { exportClassLogWeek(this, monday); });

    // The notice sits in its own inset row between the header and the body. refresh passes it the
    // selected week's date.
    holidayNotice_ = makeHolidayLimitNotice(page);
    auto* noticeRow = new QVBoxLayout;
    noticeRow->setContentsMargins(16, 0, 16, 8);
    noticeRow->addWidget(holidayNotice_);
    column->addLayout(noticeRow);

    auto* body = new QWidget(page);
    content_ = new QStackedLayout(body);
    auto* loading = new QWidget(body);
    auto* loadingLayout = new QVBoxLayout(loading);
    loadingLayout->addWidget(new ui::Spinner(28, loading), 0, Qt::AlignCenter);
    content_->insertWidget(loadingContent, loading);
    failure_ = plainLabel(QString(), ui::TextRole::Body, body);
    content_->insertWidget(failedContent, failure_);
    content_->insertWidget(guideContent, buildGuide());
    // The grid is not made here. gridHolder_ holds an empty layout with the grid's 16 px margins
    // until class info first arrives.
    gridHolder_ = new QWidget(body);
    auto* gridLayout = new QVBoxLayout(gridHolder_);
    gridLayout->setContentsMargins(16, 0, 16, 16);
    content_->insertWidget(gridContent, gridHolder_);
    // With a stretch of 1, the body takes all the height left under the header and the notice.
    column->addWidget(body, 1);
    return page;
}

// Builds a centred card, at most 420 px wide, that asks the teacher to set up the class and has a
// button that routes to the class management page.
QWidget* ClassLogScreen::buildGuide() {
    auto* holder = new QWidget;
    auto* outer = new QVBoxLayout(holder);
    auto* box = new QFrame(holder);
    box->setObjectName(QStringLiteral("classLogGuide"));
    const AppColorsExtension& colors = AppColorsContext::colors(this);
    // The object-name selector keeps the background and border on the box itself, so the labels
    // and the button inside it do not draw them too.
    box->setStyleSheet(
        QStringLiteral("#classLogGuide { background: %1; border: 1px solid %2; border-radius: 16px; }")
            .arg(colors.surface.name(), colors.border.name()));
    box->setMaximumWidth(420);
    auto* column = new QVBoxLayout(box);
    column->setContentsMargins(24, 24, 24, 24);
    column->setSpacing(12);
    column->addWidget(new GlyphLabel(ui::icons::info, 40, &AppColorsExtension::accent, box), 0,
                      Qt::AlignHCenter);
    column->addWidget(plainLabel(QStringLiteral("학급구성이 필요합니다"), ui::TextRole::Subtitle, box));
    column->addWidget(plainLabel(QStringLiteral("수업일지를 사용하려면 먼저 학년/반을 설정해주세요."),
                                 ui::TextRole::Body, box));
    auto* go = new QPushButton(QStringLiteral("학급구성으로 이동"), box);
    go->setIcon(ui::glyphIcon(ui::icons::arrowForward, kDarkOnPastel, 18));
    // Right-to-left direction puts the arrow icon after the text instead of before it.
    go->setLayoutDirection(Qt::RightToLeft);
    go->setStyleSheet(pastelButtonSheet(colors.pastelMint, colors));
    connect(go, &QPushButton::clicked, this,
            [this] { container_.read(routerProvider)->go(page_paths::classManagement); });
    column->addWidget(go, 0, Qt::AlignHCenter);
    outer->addWidget(box, 0, Qt::AlignCenter);
    return holder;
}

// In specialist mode the function returns before it watches selectedWeekProvider or
// classInfoProvider.
void ClassLogScreen::refresh() {
    if (consumer_->watch(teacherModeProvider) == TeacherMode::specialist) {
        // The specialist screen is made on first use and then kept, so switching modes back and
        // forth reuses the same widget.
        if (!specialist_) {
            specialist_ = new SpecialistClassLogScreen(this);
            modes_->addWidget(specialist_);
        }
        modes_->setCurrentWidget(specialist_);
        return;
    }
    modes_->setCurrentIndex(0);

    showHolidayLimitNotice(holidayNotice_, consumer_->watch(selectedWeekProvider).date());

    // A value that has not arrived is either an error, shown with its text, or still loading. Once
    // a value is there, an empty optional means no class has been set up, and the guide is shown.
    const state::AsyncValue<std::optional<ClassInfo>> info = consumer_->watch(classInfoProvider);
    if (!info.hasValue()) {
        if (info.hasError()) {
            failure_->setText(QStringLiteral("학급 정보 로드 실패: ") + errorText(info.error()));
            content_->setCurrentIndex(failedContent);
        } else {
            content_->setCurrentIndex(loadingContent);
        }
        return;
    }
    const std::optional<ClassInfo> classInfo = *info.value();
    if (!classInfo) {
        content_->setCurrentIndex(guideContent);
        return;
    }
    // The grid is created once, from the first class info. Later refreshes pass new info through
    // setClassInfo instead of replacing the widget.
    if (!grid_) {
        grid_ = new ClassLogWeekGrid(*classInfo, gridHolder_);
        gridHolder_->layout()->addWidget(grid_);
    } else {
        grid_->setClassInfo(*classInfo);
    }
    content_->setCurrentIndex(gridContent);
}

// Each paint fills the whole screen with the theme's background colour.
void ClassLogScreen::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), AppColorsContext::colors(this).background);
}

}  // namespace quillory
