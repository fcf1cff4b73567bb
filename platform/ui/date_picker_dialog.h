#pragma once

#include "platform/ui/dialog.h"

#include <QCoroTask>
#include <QDate>

#include <optional>

class QCalendarWidget;

namespace quillory::ui {

// A Korean month calendar limited to [first, last], opened on the current value.
class DatePickerDialog : public Dialog {
    Q_OBJECT
public:
    DatePickerDialog(QDate initial, QDate first, QDate last,
                     const QString& title = QStringLiteral("날짜 선택"), QWidget* parent = nullptr);
    QCalendarWidget* calendar() const { return calendar_; }

private:
    QCalendarWidget* calendar_;
};

// The chosen day, or none when the dialog was cancelled or dismissed.
QCoro::Task<std::optional<QDate>> pickDate(QWidget* context, QDate initial, QDate first, QDate last,
                                           QString title = QStringLiteral("날짜 선택"));

}  // namespace quillory::ui
