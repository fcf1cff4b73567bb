/*
 * Collects one day and a name for a custom holiday and ends with a CustomHoliday value without
 * writing it anywhere. The date button opens a picker whose answer replaces day_. submit refuses a
 * blank name or a conflicting day, leaving the dialog open. The conflict check reads school events
 * and custom holidays from the providers. add shows the dialog and unwraps the finished value.
 */
#include "app/features/class_management/widgets/custom_holiday_dialog.h"

#include "app/core/utils/calendar_conflict.h"
#include "app/core/utils/local_days.h"
#include "app/features/class_management/providers/school_event_providers.h"
#include "app/features/class_management/widgets/date_button.h"
#include "app/features/class_management/widgets/dialog_rows.h"
#include "app/shared/widgets/message_durations.h"
#include "platform/core/clock.h"
#include "platform/state/provider_scope.h"
#include "platform/ui/date_picker_dialog.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/message_bar.h"
#include "platform/ui/text_field.h"

#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

// Lets a CustomHoliday travel in the QVariant that finish() carries and add() unpacks.
Q_DECLARE_METATYPE(quillory::CustomHoliday)

namespace quillory {

namespace {}  // namespace

// Without an initial day the dialog opens on today's date from the app clock.
CustomHolidayDialog::CustomHolidayDialog(std::optional<QDate> initialDay, state::ProviderContainer& container)
    : ui::Dialog(QStringLiteral("공휴일 추가")),
      container_(container),
      day_(initialDay.value_or(Clock::current().today())) {
    setMaximumWidth(kMaxWidth);
    contentLayout()->setSpacing(12);
    dayButton_ = new DateButton(QStringLiteral("날짜"), this);
    dayButton_->setDate(day_);
    contentLayout()->addWidget(dialogRow(QStringLiteral("날짜"), dayButton_, this));
    name_ = new ui::TextField({}, QStringLiteral("예: 개교기념일"), this);
    name_->edit()->setAccessibleName(QStringLiteral("이름"));
    contentLayout()->addWidget(dialogRow(QStringLiteral("이름"), name_, this));
    addClosingButton(QStringLiteral("취소"), ButtonStyle::Text, QVariant());
    QPushButton* save = addButton(QStringLiteral("저장"), ButtonStyle::Filled);
    connect(save, &QPushButton::clicked, this, &CustomHolidayDialog::submit);
    connect(name_->edit(), &QLineEdit::returnPressed, this, &CustomHolidayDialog::submit);
    connect(dayButton_, &QPushButton::clicked, this, [this] { pickDay(); });
    keepTypedText(this, {name_});
}

QSize CustomHolidayDialog::sizeHint() const {
    return {kMaxWidth, ui::Dialog::sizeHint().height()};
}

QCoro::Task<> CustomHolidayDialog::pickDay() {
    QPointer<CustomHolidayDialog> self(this);
    auto picked = ui::pickDate(this, day_);
    const std::optional<QDate> chosen = co_await picked;
    // A pick that comes back after the dialog was deleted or finished, or a cancelled pick,
    // changes nothing.
    if (!self || isFinished() || !chosen)
        co_return;
    day_ = *chosen;
    dayButton_->setDate(day_);
}

void CustomHolidayDialog::submit() {
    // Commits a syllable still being composed, so it counts as part of the name.
    name_->commitComposition();
    const QString name = name_->text().trimmed();
    const auto refuse = [this](const QString& message) {
        ui::MessageBar::show(this, {message, ui::MessageKind::Failure, kLongMessageMs});
    };
    if (name.isEmpty()) {
        refuse(QStringLiteral("공휴일 이름을 입력해주세요"));
        return;
    }
    // Lists not yet loaded count as empty, so the conflict check then only sees what has arrived.
    const QList<SchoolEvent> events =
        container_.read(allSchoolEventsProvider).value().value_or(QList<SchoolEvent>());
    const QList<CustomHoliday> holidays =
        container_.read(allCustomHolidaysProvider).value().value_or(QList<CustomHoliday>());
    if (const std::optional<QString> conflict = checkCustomHolidayConflict(day_, events, holidays)) {
        refuse(*conflict);
        return;
    }
    CustomHoliday holiday;
    // The id is built from the day alone.
    holiday.id = CustomHoliday::buildId(day_);
    holiday.name = name;
    holiday.date = day_;
    holiday.createdAt = Clock::current().now();
    finish(QVariant::fromValue(holiday));
}

QCoro::Task<std::optional<CustomHoliday>> CustomHolidayDialog::add(QWidget* context,
                                                                   std::optional<QDate> initialDay) {
    auto shown =
        ui::showDialog(context, new CustomHolidayDialog(initialDay, state::ProviderScope::container()));
    const QVariant result = co_await shown;
    // Cancel's empty QVariant and any dismissal cannot convert, so they give none.
    if (!result.canConvert<CustomHoliday>())
        co_return std::nullopt;
    co_return result.value<CustomHoliday>();
}

}  // namespace quillory
