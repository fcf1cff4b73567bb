/*
 * Lays out the wide work-log page: a header row with an icon, the title, a count pill and a button
 * that opens the edit dialog, above the list panel and the detail panel side by side. The pill's
 * text comes only from refresh. refresh runs once at the end of construction and again whenever
 * the state consumer reports a change in what refresh watches.
 */
#include "app/features/work_log/view/work_log_wide_layout.h"

#include "app/core/theme/app_colors_extension.h"
#include "app/core/theme/pastel_button.h"
#include "app/features/work_log/providers/work_log_providers.h"
#include "app/features/work_log/widgets/work_log_detail_panel.h"
#include "app/features/work_log/widgets/work_log_edit_dialog.h"
#include "app/features/work_log/widgets/work_log_list_panel.h"
#include "app/features/work_log/widgets/work_log_pill.h"
#include "app/shared/widgets/glyph_label.h"
#include "platform/state/consumer.h"
#include "platform/ui/icons.h"
#include "platform/ui/theme.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace quillory {

WorkLogWideLayout::WorkLogWideLayout(QWidget* parent) : QWidget(parent) {
    const AppColorsExtension& colors = AppColorsContext::colors(this);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(24, 20, 24, 20);
    column->setSpacing(16);

    auto* header = new QHBoxLayout;
    header->setSpacing(10);
    header->addWidget(new GlyphLabel(ui::icons::workOutline, 28, &AppColorsExtension::pastelPink, this));
    auto* title = new QLabel(QStringLiteral("업무일지"), this);
    ui::setTextRole(title, ui::TextRole::Title);
    header->addWidget(title);
    header->addStretch(1);
    openCount_ = new WorkLogPill(QString(), &AppColorsExtension::pastelPink, this, 700);
    header->addWidget(openCount_);
    add_ = new QPushButton(QStringLiteral("새 업무일지"), this);
    add_->setIcon(ui::glyphIcon(ui::icons::add, kDarkOnPastel, 18));
    add_->setStyleSheet(pastelButtonSheet(colors.pastelPink, colors));
    add_->setCursor(Qt::PointingHandCursor);
    // The dialog opens with this page as its context; the page itself does not handle what the
    // dialog saves.
    connect(add_, &QPushButton::clicked, this, [this] { WorkLogEditDialog::show(this); });
    header->addWidget(add_);
    column->addLayout(header);

    auto* panels = new QHBoxLayout;
    panels->setSpacing(16);
    list_ = new WorkLogListPanel(this);
    panels->addWidget(list_);
    detail_ = new WorkLogDetailPanel(this);
    // Stretch 1 gives the detail panel all spare width, while the list panel keeps its own size.
    panels->addWidget(detail_, 1);
    column->addLayout(panels, 1);

    // The consumer calls refresh when a watched provider changes. The direct call fills the pill
    // before any change arrives, so it never shows the empty text it was created with.
    consumer_ = new state::Consumer(this, [this] { refresh(); });
    refresh();
}

QString WorkLogWideLayout::openCountText() const {
    return openCount_->text();
}

// Sums every count the category-counts provider yields. For example, counts 2, 0 and 3 show "진행 중
// 5건", and no categories show "진행 중 0건".
void WorkLogWideLayout::refresh() {
    int open = 0;
    for (const int count : consumer_->watch(workLogCategoryCountsProvider))
        open += count;
    openCount_->setText(QStringLiteral("진행 중 %1건").arg(open));
}

}  // namespace quillory
