/*
 * Shows the work log on a phone as two steps in a stacked widget: the list step with an add
 * button, and a detail step with back and edit buttons. Tapping an entry stores its id in
 * selectedWorkLogIdProvider, sets showDetail_ and refreshes. refresh shows the detail step only
 * when showDetail_ is set and the selected id still resolves to an entry, and falls back to the
 * list otherwise. The consumer calls refresh again whenever the watched providers change.
 */
#include "app/features/work_log/view/mobile_work_log.h"

#include "app/core/theme/app_colors_extension.h"
#include "app/features/work_log/providers/work_log_providers.h"
#include "app/features/work_log/widgets/selected_work_log.h"
#include "app/features/work_log/widgets/work_log_detail.h"
#include "app/features/work_log/widgets/work_log_edit_dialog.h"
#include "app/features/work_log/widgets/work_log_list_area.h"
#include "app/shared/widgets/elided_label.h"
#include "app/shared/widgets/glyph_label.h"
#include "platform/state/consumer.h"
#include "platform/ui/icons.h"
#include "platform/ui/theme.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace quillory {

namespace {

ElidedLabel* pageTitle(const QString& text, QWidget* parent) {
    auto* label = new ElidedLabel(text, parent);
    ui::setTextRole(label, ui::TextRole::Title);
    // Bold is set through a style sheet on top of the title role's size.
    label->setStyleSheet(QStringLiteral("font-weight: 700;"));
    return label;
}

ui::IconButton* pinkButton(char16_t glyph, const QString& tooltip, QWidget* parent) {
    auto* button = new ui::IconButton(glyph, tooltip, parent);
    // The pink is read from the parent's colour context once, when the button is created.
    button->setGlyphColor(AppColorsContext::colors(parent).pastelPink);
    return button;
}

}  // namespace

MobileWorkLog::MobileWorkLog(QWidget* parent) : QWidget(parent) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(16, 14, 16, 14);
    steps_ = new QStackedWidget(this);
    layout->addWidget(steps_);

    auto* listStep = new QWidget(steps_);
    auto* listColumn = new QVBoxLayout(listStep);
    listColumn->setContentsMargins(0, 0, 0, 0);
    listColumn->setSpacing(12);
    auto* header = new QHBoxLayout;
    header->addWidget(new GlyphLabel(ui::icons::workOutline, 26, &AppColorsExtension::pastelPink, listStep));
    header->addWidget(pageTitle(QStringLiteral("업무일지"), listStep), 1);
    auto* add = pinkButton(ui::icons::add, QStringLiteral("새 업무일지"), listStep);
    // With no entry, the dialog creates a new work log.
    connect(add, &QToolButton::clicked, this, [this] { WorkLogEditDialog::show(this); });
    header->addWidget(add);
    listColumn->addLayout(header);
    area_ = new WorkLogListArea({.failurePrefix = QStringLiteral("오류: "), .richHint = false}, listStep);
    connect(area_, &WorkLogListArea::entryTapped, this, &MobileWorkLog::selectLog);
    listColumn->addWidget(area_, 1);
    steps_->addWidget(listStep);

    detailStep_ = new QWidget(steps_);
    auto* detailColumn = new QVBoxLayout(detailStep_);
    detailColumn->setContentsMargins(0, 0, 0, 0);
    detailColumn->setSpacing(12);
    auto* top = new QHBoxLayout;
    auto* back = new ui::IconButton(ui::icons::arrowBack, QStringLiteral("뒤로"), detailStep_);
    connect(back, &QToolButton::clicked, this, &MobileWorkLog::goBack);
    top->addWidget(back);
    detailTitle_ = pageTitle(QString(), detailStep_);
    top->addWidget(detailTitle_, 1);
    auto* edit = new ui::IconButton(ui::icons::edit, QStringLiteral("수정"), detailStep_);
    edit->setGlyphColor(AppColorsContext::colors(this).pastelBlue);
    top->addWidget(edit);
    detailColumn->addLayout(top);
    detail_ = new WorkLogDetail(detailStep_);
    // The entry is read from the detail view at click time, so both the button and the view's own
    // request edit whatever entry is currently shown.
    const auto openEditor = [this] { WorkLogEditDialog::show(this, detail_->entry()); };
    connect(edit, &QToolButton::clicked, this, openEditor);
    connect(detail_, &WorkLogDetail::editRequested, this, openEditor);
    detailColumn->addWidget(detail_, 1);
    steps_->addWidget(detailStep_);

    consumer_ = new state::Consumer(this, [this] { refresh(); });
    refresh();
}

bool MobileWorkLog::showsDetail() const {
    return steps_->currentWidget() == detailStep_;
}

void MobileWorkLog::selectLog(const QString& id) {
    // The id is held in the shared provider, which resets when a different user signs in.
    consumer_->read(selectedWorkLogIdProvider.notifier).setState(id);
    showDetail_ = true;
    refresh();
}

void MobileWorkLog::goBack() {
    // Only the step flag changes; the selection stays in the provider.
    showDetail_ = false;
    refresh();
}

void MobileWorkLog::refresh() {
    const std::optional<WorkLogEntry> selected = watchSelectedWorkLog(*consumer_);
    const auto all = consumer_->watch(allWorkLogsProvider);
    const QList<WorkLogEntry> listed = consumer_->watch(filteredWorkLogsProvider);
    // The area gets the stream state and the filtered list. The third argument is true when the
    // delivered list holds any entry at all, whatever the filter.
    area_->show(all, listed, !all.valueOr({}).isEmpty(), std::nullopt);
    // If the selected entry disappears, for example after a delete, the list shows even though
    // showDetail_ is still set.
    if (showDetail_ && selected) {
        detailTitle_->setFullText(selected->title.isEmpty() ? QStringLiteral("(제목 없음)") : selected->title);
        detail_->setEntry(*selected);
        steps_->setCurrentWidget(detailStep_);
    } else {
        // Index 0 is the list step, the first page added in the constructor.
        steps_->setCurrentWidget(steps_->widget(0));
    }
}

}  // namespace quillory
