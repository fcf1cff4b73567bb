/*
 * Builds a calendar dialog for choosing one day and a coroutine that shows it and returns the
 * choice. The calendar uses the Korean locale, starts weeks on Sunday and is limited to a
 * PickerRange. It opens on the initial day clamped into that range. Cancel ends the dialog with an
 * invalid result, which pickDate turns into no date; Confirm or activating a day ends it with that
 * day.
 */
#include "platform/ui/date_picker_dialog.h"

#include "platform/ui/dialogs.h"

#include <QCalendarWidget>
#include <QPushButton>
#include <QTextCharFormat>
#include <QToolButton>
#include <QVBoxLayout>

namespace quillory::ui {
namespace {

constexpr int kLastSchoolYear = 2050;

// Qt leaves the month arrows without a name for screen readers.
void nameMonthArrows(QCalendarWidget* calendar) {
    // Object names pair with the labels given to the tool buttons that QCalendarWidget creates for
    // its month arrows.
    const struct {
        const char* objectName;
        QString name;
    } arrows[] = {{"qt_calendar_prevmonth", QStringLiteral("이전 달")},
                  {"qt_calendar_nextmonth", QStringLiteral("다음 달")}};
    for (const auto& arrow : arrows) {
        // An arrow that is not found is skipped and left unnamed.
        if (auto* button = calendar->findChild<QToolButton*>(QLatin1String(arrow.objectName))) {
            button->setToolTip(arrow.name);
            button->setAccessibleName(arrow.name);
        }
    }
}

}  // namespace

// A school year runs from March to the end of February of the next year.
PickerRange PickerRange::schoolDates() {
    // The last day is the day before 1 March of the following year, whatever February's length:
    // QDate(2051, 3, 1).addDays(-1) gives 2051-02-28.
    return {QDate(2020, 1, 1), QDate(kLastSchoolYear + 1, 3, 1).addDays(-1)};
}

QDate PickerRange::clamp(QDate day) const {
    // qBound expects first <= last. A null or invalid day gives first; 2019-05-01 gives
    // 2020-01-01.
    return day.isValid() ? qBound(first, day, last) : first;
}

DatePickerDialog::DatePickerDialog(QDate initial, const QString& title, PickerRange range, QWidget* parent)
    : Dialog(title, parent), calendar_(new QCalendarWidget(this)) {
    const QLocale korean(QLocale::Korean, QLocale::SouthKorea);
    calendar_->setLocale(korean);
    calendar_->setFirstDayOfWeek(Qt::Sunday);
    calendar_->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
    calendar_->setHorizontalHeaderFormat(QCalendarWidget::ShortDayNames);
    calendar_->setGridVisible(false);
    calendar_->setDateRange(range.first, range.last);
    // Clamping keeps the opening day inside the range just set, even when no initial day was
    // given.
    calendar_->setSelectedDate(range.clamp(initial));
    calendar_->setAccessibleName(title);
    QTextCharFormat weekend;
    weekend.setForeground(QColor(0xFFE11D48));
    calendar_->setWeekdayTextFormat(Qt::Sunday, weekend);
    calendar_->setMinimumSize(320, 260);
    // Runs after the calendar exists, because the arrow buttons are its children.
    nameMonthArrows(calendar_);
    contentLayout()->addWidget(calendar_);
    addClosingButton(QStringLiteral("취소"), ButtonStyle::Text, QVariant());
    QPushButton* choose = addButton(QStringLiteral("확인"), ButtonStyle::Filled);
    // Both the button and activation call finish; only the first call counts, so a double
    // activation yields one result.
    connect(choose, &QAbstractButton::clicked, this, [this] { finish(calendar_->selectedDate()); });
    connect(calendar_, &QCalendarWidget::activated, this, [this](QDate date) { finish(date); });
}

QCoro::Task<std::optional<QDate>> pickDate(QWidget* context, QDate initial, QString title,
                                           PickerRange range) {
    auto shown = showDialog(context, new DatePickerDialog(initial, title, range));
    const QVariant result = co_await shown;
    // The Cancel button's empty QVariant and a dismissal both arrive here as an invalid result.
    if (!result.isValid())
        co_return std::nullopt;
    co_return result.toDate();
}

}  // namespace quillory::ui
