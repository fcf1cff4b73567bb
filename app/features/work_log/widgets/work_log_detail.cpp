/*
 * Builds and refreshes the full view of one entry. The constructor lays out a header row (title,
 * completion box, edit button), a wrapping row of pills and a divider. Below them sit a no-body
 * label and the markdown body in a scroll page, only one of which is visible. setEntry copies the
 * entry and refills every part from it, rebuilding the pills each time. The scroll position is
 * reset only when an entry with a different id arrives, so live updates to the shown entry keep
 * the reader's place. The completion box never keeps a click's state itself: the write decides it.
 */
#include "app/features/work_log/widgets/work_log_detail.h"

#include "app/core/theme/app_colors_extension.h"
#include "app/features/work_log/widgets/simple_markdown.h"
#include "app/features/work_log/widgets/work_log_actions.h"
#include "app/features/work_log/widgets/work_log_panel_frame.h"
#include "app/features/work_log/widgets/work_log_pill.h"
#include "platform/intl/korean_date_format.h"
#include "platform/ui/flow_layout.h"
#include "platform/ui/icons.h"
#include "platform/ui/scroll_page.h"
#include "platform/ui/theme.h"

#include <QCheckBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

namespace quillory {

WorkLogDetail::WorkLogDetail(QWidget* parent) : QWidget(parent) {
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(12);

    auto* top = new QHBoxLayout;
    title_ = new QLabel(this);
    title_->setTextFormat(Qt::PlainText);
    title_->setWordWrap(true);
    title_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    ui::setTextRole(title_, ui::TextRole::Subtitle);
    top->addWidget(title_, 1);
    completed_ = new QCheckBox(this);
    completed_->setAccessibleName(QStringLiteral("완료"));
    completed_->setToolTip(QStringLiteral("완료"));
    connect(completed_, &QCheckBox::clicked, this, [this](bool done) {
        // The box shows what the live list holds; the write changes it when it arrives.
        completed_->setChecked(entry_.isCompleted);
        // The task is not awaited here; setWorkLogCompleted reports its own failures, and the
        // stored value arrives through a later setEntry.
        setWorkLogCompleted(this, entry_.id, done);
    });
    top->addWidget(completed_, 0, Qt::AlignTop);
    edit_ = new ui::IconButton(ui::icons::edit, QStringLiteral("수정"), this);
    edit_->setGlyphSize(20);
    connect(edit_, &QToolButton::clicked, this, [this] { emit editRequested(entry_); });
    top->addWidget(edit_, 0, Qt::AlignTop);
    column->addLayout(top);

    pills_ = new QWidget(this);
    pillRow_ = new ui::FlowLayout(pills_, 8, 4);
    pillRow_->setContentsMargins(0, 0, 0, 0);
    column->addWidget(pills_);

    column->addWidget(panelDivider(this));

    noBody_ = new QLabel(QStringLiteral("본문이 없습니다"), this);
    ui::setTextRole(noBody_, ui::TextRole::Body);
    ui::setTextColor(noBody_, ui::TextColor::Secondary);
    column->addWidget(noBody_);
    // The holder adds an 8 px right margin and a stretch under the body, so a short body stays at
    // the top of the scroll page.
    auto* holder = new QWidget;
    auto* holderLayout = new QVBoxLayout(holder);
    holderLayout->setContentsMargins(0, 0, 8, 0);
    body_ = new SimpleMarkdown(QString(), holder);
    body_->setAccessibleName(QStringLiteral("본문"));
    holderLayout->addWidget(body_);
    holderLayout->addStretch(1);
    scroll_ = ui::scrollPage(holder, this);
    column->addWidget(scroll_, 1);
}

void WorkLogDetail::setEntry(const WorkLogEntry& entry) {
    // The ids are compared before entry_ is overwritten. An equal id means a live update of the
    // entry already shown.
    const bool sameEntry = entry.id == entry_.id;
    entry_ = entry;
    title_->setText(entry.title.isEmpty() ? QStringLiteral("(제목 없음)") : entry.title);
    // A completed entry's title is struck through; any other entry gets an empty style sheet,
    // which removes an earlier strike-through.
    title_->setStyleSheet(entry.isCompleted ? QStringLiteral("text-decoration: line-through;") : QString());
    completed_->setChecked(entry.isCompleted);
    // The edit glyph colour is looked up again on every entry, so it follows the current colour
    // set.
    edit_->setGlyphColor(AppColorsContext::colors(this).pastelBlue);
    showPills();
    body_->setText(entry.content);
    // An empty body hides the scroll page and shows the "본문이 없습니다" label instead; any text, even
    // whitespace, shows the body.
    noBody_->setVisible(entry.content.isEmpty());
    scroll_->setVisible(!entry.content.isEmpty());
    if (!sameEntry)
        scroll_->verticalScrollBar()->setValue(0);
}

void WorkLogDetail::showPills() {
    // Each pill is deleted with its layout item, so the row holds only the pills for the current
    // entry.
    while (QLayoutItem* item = pillRow_->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    using C = AppColorsExtension;
    const auto add = [this](const QString& text, QColor C::*color) {
        pillRow_->addWidget(new WorkLogPill(text, color, pills_));
    };
    // The pills come in this order: the category only if one is set, the written date always, the
    // deadline only if set (pink when isUrgent()), and the edit time only if updatedAt is set.
    if (!entry_.category.isEmpty())
        add(entry_.category, &C::pastelLavender);
    add(QStringLiteral("작성 ") + intl::formatDateTime(entry_.createdAt, QStringLiteral("yyyy-MM-dd")),
        &C::textSecondary);
    if (entry_.deadline) {
        add(QStringLiteral("마감 ") + intl::formatDateTime(*entry_.deadline, QStringLiteral("yyyy-MM-dd")),
            entry_.isUrgent() ? &C::pastelPink : &C::textSecondary);
    }
    if (entry_.updatedAt)
        add(QStringLiteral("수정 ") + intl::formatDateTime(*entry_.updatedAt, QStringLiteral("M/d HH:mm")),
            &C::textSecondary);
}

}  // namespace quillory
