#pragma once

#include "app/data/models/school_event.h"
#include "app/features/class_management/utils/event_editor_rules.h"
#include "platform/ui/dialog.h"

#include <QCoroTask>
#include <QSet>

#include <optional>

namespace quillory {

namespace state {
class Consumer;
class ProviderContainer;
}  // namespace state
namespace ui {
class TextField;
}
class ChoiceChip;
class DateButton;
class EventPeriodLine;

// A school event, new or edited: its day, title, whole day or chosen periods, and per period a subject
// and what happens. The subjects start from the timetable of the day's semester (a whole-day event is
// filled with the day's subjects, keeping those chosen by hand). It writes nothing: "저장" ends it with
// the event. Typed text is not lost to a tap beside it.
class SchoolEventEditDialog : public ui::Dialog {
    Q_OBJECT
public:
    static constexpr int kMaxWidth = 560;

    SchoolEventEditDialog(std::optional<SchoolEvent> event, std::optional<QDate> initialDay,
                          state::ProviderContainer& container);

    QDate day() const { return day_; }
    QString scope() const { return scope_; }
    const EventPeriodInputs& inputs() const { return inputs_; }
    ui::TextField* titleField() const { return title_; }
    EventPeriodLine* line(int period) const { return lines_[period - 1]; }
    QSize sizeHint() const override;

    // The event, or none when cancelled or dismissed.
    static QCoro::Task<std::optional<SchoolEvent>> edit(QWidget* context, std::optional<SchoolEvent> event,
                                                        std::optional<QDate> initialDay = std::nullopt);

private:
    void refresh();
    void fillWholeDay();
    void chooseScope(const QString& scope);
    void tick(int period, bool ticked);
    void showPeriods();
    std::optional<QString> plannedSubject(int period) const;
    QCoro::Task<> pickDay();
    void submit();

    std::optional<SchoolEvent> edited_;
    state::ProviderContainer& container_;
    state::Consumer* consumer_;
    DateButton* dayButton_;
    ui::TextField* title_;
    ChoiceChip* allDay_;
    ChoiceChip* periods_;
    QList<EventPeriodLine*> lines_;

    QDate day_;
    QString scope_;
    EventPeriodInputs inputs_;
    int maxPeriod_ = 6;
    EventTimetableMap timetable_;
    QStringList extraSubjects_;
    QSet<int> handPicked_;
    bool pending_ = false;
    std::optional<int> applied_;
};

}  // namespace quillory
