#pragma once

#include "app/data/models/local_schedule.h"
#include "app/features/calendar/utils/schedule_times.h"
#include "platform/ui/dialog.h"

#include <QCoroTask>
#include <QDate>

#include <optional>

class QLabel;
class QPushButton;

namespace quillory {

namespace ui {
class TextArea;
class TextField;
}  // namespace ui

class EventColorPicker;

// What the editor hands back: the title trimmed (never empty), the times, the location and the
// description trimmed (none when nothing is left) and the colour text.
struct AddLocalScheduleResult {
    QString title;
    QDateTime start;
    QDateTime end;
    std::optional<QString> location;
    std::optional<QString> memo;
    QString colorHex;
};

// The own-schedule editor: a new schedule on a day, or the given one. It writes nothing: it closes with
// its input and the caller writes. The day itself is fixed; the times are picked. While it holds typed
// text neither a tap beside it nor Escape closes it, so nothing typed is lost by a stray tap or key.
class AddLocalScheduleDialog : public ui::Dialog {
    Q_OBJECT
public:
    static QCoro::Task<std::optional<AddLocalScheduleResult>> show(QWidget* context, QDate date,
                                                                   std::optional<LocalSchedule> existing);

    AddLocalScheduleDialog(QDate date, std::optional<LocalSchedule> existing, QWidget* parent = nullptr);

    QSize sizeHint() const override;
    ui::TextField* titleField() const { return title_; }
    ui::TextField* locationField() const { return location_; }
    ui::TextArea* descriptionField() const { return description_; }
    EventColorPicker* colorPicker() const { return colors_; }
    QPushButton* startButton() const { return startButton_; }
    QPushButton* endButton() const { return endButton_; }
    QLabel* titleError() const { return titleError_; }
    const ScheduleTimes& times() const { return times_; }
    QString colorHex() const { return colorHex_; }

private:
    QCoro::Task<> pickTime(bool start);
    void showTimes();
    void validateTitle();
    void submit();
    void updateDismissal();

    std::optional<LocalSchedule> existing_;
    ScheduleTimes times_;
    QString colorHex_;
    bool titleTouched_ = false;
    ui::TextField* title_;
    QLabel* titleError_;
    QPushButton* startButton_;
    QPushButton* endButton_;
    ui::TextField* location_;
    ui::TextArea* description_;
    EventColorPicker* colors_;
};

}  // namespace quillory
