/*
 * Shows a dialog holding one TimeField and turns its outcome into an optional time. The filled
 * button finishes the dialog with the field's time. The closing button passes an invalid QVariant,
 * which pickTime, like any result that is not valid, reads as no choice.
 */
#include "platform/ui/time_picker_dialog.h"

#include "platform/ui/dialogs.h"
#include "platform/ui/time_field.h"

#include <QPushButton>
#include <QVBoxLayout>

namespace quillory::ui {

TimePickerDialog::TimePickerDialog(QTime initial, const QString& title, QWidget* parent)
    : Dialog(title, parent), edit_(new TimeField(initial, this)) {
    edit_->setAccessibleName(title);
    edit_->setMinimumWidth(160);
    contentLayout()->addWidget(edit_);
    addClosingButton(QStringLiteral("취소"), ButtonStyle::Text, QVariant());
    QPushButton* choose = addButton(QStringLiteral("확인"), ButtonStyle::Filled);
    connect(choose, &QAbstractButton::clicked, this, [this] { finish(edit_->time()); });
    // Focus given to the dialog passes to the field, where TimeField selects the hour.
    setFocusProxy(edit_);
}

QCoro::Task<std::optional<QTime>> pickTime(QWidget* context, QTime initial, QString title) {
    auto shown = showDialog(context, new TimePickerDialog(initial, title));
    const QVariant result = co_await shown;
    if (!result.isValid())
        co_return std::nullopt;
    co_return result.toTime();
}

}  // namespace quillory::ui
