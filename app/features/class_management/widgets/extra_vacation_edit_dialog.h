#pragma once

#include "app/data/models/date_range.h"
#include "platform/ui/dialog.h"

#include <QCoroTask>
#include <QDate>

#include <optional>

namespace quillory {

namespace ui {
class TextField;
}
class DateButton;

// One extra vacation, new or a copy of a stored one: its first and last day and an optional label.
// It writes nothing; "저장" ends it with the range. A typed label is not lost to a tap beside it.
class ExtraVacationEditDialog : public ui::Dialog {
    Q_OBJECT
public:
    explicit ExtraVacationEditDialog(const std::optional<DateRange>& vacation);

    // The vacation as it would be saved now.
    DateRange range() const;
    ui::TextField* labelField() const { return label_; }

    // The edited vacation, or none when cancelled or dismissed.
    static QCoro::Task<std::optional<DateRange>> edit(QWidget* context, std::optional<DateRange> vacation);

private:
    QCoro::Task<> pick(bool start);
    void showDates();

    QDate start_;
    QDate end_;
    DateButton* startButton_;
    DateButton* endButton_;
    ui::TextField* label_;
};

}  // namespace quillory
