#pragma once

#include "platform/ui/dialog.h"

#include <QCoroTask>
#include <QTime>

#include <optional>

class QTimeEdit;

namespace quillory::ui {

// An hour and a minute, "HH:mm", opened on `initial`.
class TimePickerDialog : public Dialog {
    Q_OBJECT
public:
    explicit TimePickerDialog(QTime initial, const QString& title = QStringLiteral("시간 선택"),
                              QWidget* parent = nullptr);
    QTimeEdit* timeEdit() const { return edit_; }

private:
    QTimeEdit* edit_;
};

// The chosen time, or none when the dialog was cancelled or dismissed.
QCoro::Task<std::optional<QTime>> pickTime(QWidget* context, QTime initial,
                                           QString title = QStringLiteral("시간 선택"));

}  // namespace quillory::ui
