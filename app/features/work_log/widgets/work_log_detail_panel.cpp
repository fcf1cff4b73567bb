/*
 * Shows either a placeholder or the detail of the selected entry, swapped in a stacked widget. A
 * state::Consumer calls refresh whenever what it watched changes. The constructor also calls
 * refresh once, so the current selection shows before any change. Edit requests from the detail
 * open the edit dialog for that entry.
 */
#include "app/features/work_log/widgets/work_log_detail_panel.h"

#include "app/features/work_log/widgets/selected_work_log.h"
#include "app/features/work_log/widgets/work_log_detail.h"
#include "app/features/work_log/widgets/work_log_edit_dialog.h"
#include "app/features/work_log/widgets/work_log_panel_frame.h"
#include "app/shared/widgets/glyph_label.h"
#include "platform/state/consumer.h"
#include "platform/ui/icons.h"
#include "platform/ui/theme.h"

#include <QLabel>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace quillory {

WorkLogDetailPanel::WorkLogDetailPanel(QWidget* parent) : QWidget(parent) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(20, 18, 20, 18);
    stack_ = new QStackedWidget(this);
    layout->addWidget(stack_);

    placeholder_ = new QWidget(stack_);
    auto* column = new QVBoxLayout(placeholder_);
    column->addStretch(1);
    column->addWidget(new GlyphLabel(ui::icons::description, 48, glyph_colors::tertiary, placeholder_), 0,
                      Qt::AlignHCenter);
    auto* text = new QLabel(QStringLiteral("왼쪽에서 업무일지를 선택해주세요"), placeholder_);
    text->setAlignment(Qt::AlignCenter);
    ui::setTextRole(text, ui::TextRole::Body);
    ui::setTextColor(text, ui::TextColor::Secondary);
    column->addWidget(text);
    column->addStretch(1);
    stack_->addWidget(placeholder_);

    detail_ = new WorkLogDetail(stack_);
    connect(detail_, &WorkLogDetail::editRequested, this,
            [this](const WorkLogEntry& entry) { WorkLogEditDialog::show(this, entry); });
    stack_->addWidget(detail_);

    // The consumer must exist before refresh runs, because refresh watches the selection through
    // it.
    consumer_ = new state::Consumer(this, [this] { refresh(); });
    refresh();
}

bool WorkLogDetailPanel::showsDetail() const {
    return stack_->currentWidget() == detail_;
}

void WorkLogDetailPanel::refresh() {
    const std::optional<WorkLogEntry> entry = watchSelectedWorkLog(*consumer_);
    // With no selection the detail keeps its last entry; it is only hidden behind the placeholder.
    if (entry)
        detail_->setEntry(*entry);
    // The cast gives both branches of the conditional one pointer type.
    stack_->setCurrentWidget(entry ? static_cast<QWidget*>(detail_) : placeholder_);
}

void WorkLogDetailPanel::paintEvent(QPaintEvent*) {
    paintPanelFrame(this);
}

}  // namespace quillory
