/*
 * Edits one extra vacation as two local days shown on date buttons, turning them into local
 * midnights only when saving. Each button opens a date picker whose day goes through
 * pickRangeStart or pickRangeEnd before both buttons are redrawn. "저장" ends the dialog with a
 * DateRange in a QVariant, which edit unwraps.
 */
#include "app/features/class_management/widgets/extra_vacation_edit_dialog.h"

#include "app/core/utils/local_days.h"
#include "app/features/class_management/utils/semester_dates.h"
#include "app/features/class_management/widgets/date_button.h"
#include "app/features/class_management/widgets/dialog_rows.h"
#include "platform/core/clock.h"
#include "platform/ui/date_picker_dialog.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/text_field.h"

#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

// Lets DateRange travel inside the QVariant given to finish and be read back by edit.
Q_DECLARE_METATYPE(quillory::DateRange)

namespace quillory {

ExtraVacationEditDialog::ExtraVacationEditDialog(const std::optional<DateRange>& vacation)
    : ui::Dialog(vacation ? QStringLiteral("추가 방학 편집") : QStringLiteral("추가 방학 등록")) {
    const QDate today = Clock::current().today();
    // A new vacation starts and ends today; an edited one starts from its stored bounds as local
    // days.
    start_ = vacation ? localDay(vacation->startDate) : today;
    end_ = vacation ? localDay(vacation->endDate) : today;
    contentLayout()->setSpacing(12);
    startButton_ = new DateButton(QStringLiteral("시작일"), this);
    endButton_ = new DateButton(QStringLiteral("종료일"), this);
    contentLayout()->addWidget(dialogRow(QStringLiteral("시작일"), startButton_, this));
    contentLayout()->addWidget(dialogRow(QStringLiteral("종료일"), endButton_, this));
    label_ = new ui::TextField(QStringLiteral("라벨 (선택)"), {}, this);
    label_->setText(vacation ? vacation->label.value_or(QString()) : QString());
    contentLayout()->addWidget(label_);
    // An empty QVariant cannot convert to DateRange, so edit reads this button, like a dismissal,
    // as none.
    addClosingButton(QStringLiteral("취소"), ButtonStyle::Text, QVariant());
    QPushButton* save = addButton(QStringLiteral("저장"), ButtonStyle::Filled);
    connect(save, &QPushButton::clicked, this, [this] {
        // Commits any input-method composition first, so a syllable still being composed is part
        // of the saved label.
        label_->commitComposition();
        finish(QVariant::fromValue(range()));
    });
    connect(startButton_, &QPushButton::clicked, this, [this] { pick(true); });
    connect(endButton_, &QPushButton::clicked, this, [this] { pick(false); });
    keepTypedText(this, {label_});
    showDates();
}

DateRange ExtraVacationEditDialog::range() const {
    // A label of only spaces trims to empty and is stored as no label.
    const QString label = label_->shownText().trimmed();
    return DateRange{localMidnight(start_), localMidnight(end_),
                     label.isEmpty() ? std::nullopt : std::optional(label)};
}

void ExtraVacationEditDialog::showDates() {
    startButton_->setDate(start_);
    endButton_->setDate(end_);
}

QCoro::Task<> ExtraVacationEditDialog::pick(bool start) {
    // The dialog may close while the picker is open; the guard and isFinished keep a late pick
    // from touching it, and a cancelled picker gives no day.
    QPointer<ExtraVacationEditDialog> self(this);
    auto picked = ui::pickDate(this, start ? start_ : end_);
    const std::optional<QDate> day = co_await picked;
    if (!self || isFinished() || !day)
        co_return;
    if (start)
        pickRangeStart(start_, end_, *day);
    else
        pickRangeEnd(start_, end_, *day);
    showDates();
}

QCoro::Task<std::optional<DateRange>> ExtraVacationEditDialog::edit(QWidget* context,
                                                                    std::optional<DateRange> vacation) {
    auto shown = ui::showDialog(context, new ExtraVacationEditDialog(vacation));
    const QVariant result = co_await shown;
    if (!result.canConvert<DateRange>())
        co_return std::nullopt;
    co_return result.value<DateRange>();
}

}  // namespace quillory
