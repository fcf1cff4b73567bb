/*
 * Builds one period's line for the event editor: a caption or a check row, then a details widget
 * holding a subject box and a content field that showScope hides or shows. A choice in the box
 * becomes an optional subject from the item's data. setSubjects remembers the last options, so a
 * refill with the same options only moves the selection.
 */
#include "app/features/class_management/widgets/event_period_line.h"

#include "app/core/constants/subject_catalog.h"
#include "app/features/class_management/widgets/event_editor_pieces.h"
#include "app/features/class_management/widgets/setup_labels.h"
#include "platform/ui/text_field.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListView>

namespace quillory {

namespace {

// Caps the height of the open subject list; a longer list scrolls.
constexpr int kListMaxHeight = 200;

}  // namespace

EventPeriodLine::EventPeriodLine(int period, QWidget* parent) : QWidget(parent), period_(period) {
    const QString name = QStringLiteral("%1교시").arg(period);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(8);
    caption_ = setupLabel(name, ui::TextRole::BodySmall, ui::TextColor::Secondary, this);
    caption_->setFixedWidth(44);
    row->addWidget(caption_);
    check_ = new PeriodCheckRow(period, false, this);
    check_->setFixedWidth(72);
    // Left-aligned: an unticked period shows its box alone, which a line would otherwise centre.
    row->addWidget(check_, 0, Qt::AlignLeft);

    details_ = new QWidget(this);
    auto* detailRow = new QHBoxLayout(details_);
    detailRow->setContentsMargins(0, 0, 0, 0);
    detailRow->setSpacing(8);
    subject_ = new QComboBox(details_);
    subject_->setAccessibleName(name + QStringLiteral(" 과목"));
    subject_->setPlaceholderText(QStringLiteral("과목"));
    subject_->setMinimumWidth(130);
    subject_->setView(new QListView(subject_));
    subject_->view()->setMaximumHeight(kListMaxHeight);
    detailRow->addWidget(subject_);
    content_ = new ui::TextField({}, QStringLiteral("행사 내용"), details_);
    content_->edit()->setAccessibleName(name + QStringLiteral(" 행사 내용"));
    detailRow->addWidget(content_, 1);
    row->addWidget(details_, 1);

    connect(check_, &PeriodCheckRow::changed, this, &EventPeriodLine::tickChanged);
    connect(subject_, &QComboBox::activated, this, [this](int index) {
        const QVariant value = subject_->itemData(index);
        // "시간표 과목 그대로" is added without data, so its invalid QVariant becomes nullopt; each
        // subject item carries its raw name as data.
        emit subjectChosen(period_, value.isValid() ? std::optional(value.toString()) : std::nullopt);
    });
}

void EventPeriodLine::showScope(bool wholeDay, bool ticked) {
    caption_->setVisible(wholeDay);
    check_->setVisible(!wholeDay);
    check_->setTicked(ticked);
    details_->setVisible(wholeDay || ticked);
}

void EventPeriodLine::setSubjects(const QStringList& options, const std::optional<QString>& current) {
    // No signal of the box escapes while it is refilled or reselected here.
    const QSignalBlocker quiet(subject_);
    // The same choices only move the selection: the list is not rebuilt under a choice being made.
    if (options_ && *options_ == options) {
        if (!options.isEmpty())
            subject_->setCurrentIndex(current ? subject_->findData(*current) : -1);
        return;
    }
    options_ = options;
    subject_->clear();
    subject_->setEnabled(!options.isEmpty());
    // options_ still records the empty list, so the next empty call returns early without touching
    // the disabled box.
    if (options.isEmpty()) {
        subject_->addItem(QStringLiteral("시간표 없음"));
        subject_->setCurrentIndex(0);
        return;
    }
    subject_->addItem(QStringLiteral("시간표 과목 그대로"));
    for (const QString& option : options)
        subject_->addItem(SubjectCatalog::displayFull(option), option);
    subject_->setCurrentIndex(current ? subject_->findData(*current) : -1);
}

}  // namespace quillory
