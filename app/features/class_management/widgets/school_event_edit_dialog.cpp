/*
 * A dialog for adding or editing a school event. It holds the day, a title, an all-day or
 * by-period scope, and a subject and content line for each period up to kEventPeriodSlots. A
 * Consumer reruns refresh when watched providers change; refresh reloads the active maximum period
 * count, the subject choices and the timetable of the day's semester. When that timetable changes,
 * or a new day is pending, an all-day event gets each period ticked with the timetable's subject,
 * except periods whose subject was picked by hand. showPeriods copies inputs_ to the lines after
 * every change, and edit returns the built event, or nothing when the dialog is closed without
 * saving.
 */
#include "app/features/class_management/widgets/school_event_edit_dialog.h"

#include "app/core/utils/local_days.h"
#include "app/data/models/semester_of_date.h"
#include "app/data/providers/semester_providers.h"
#include "app/data/providers/shared_data_providers.h"
#include "app/features/class_management/providers/class_info_providers.h"
#include "app/features/class_management/widgets/choice_chip.h"
#include "app/features/class_management/widgets/date_button.h"
#include "app/features/class_management/widgets/dialog_rows.h"
#include "app/features/class_management/widgets/event_editor_pieces.h"
#include "app/features/class_management/widgets/event_period_line.h"
#include "app/features/settings/providers/settings_providers.h"
#include "app/shared/widgets/message_durations.h"
#include "platform/core/clock.h"
#include "platform/state/consumer.h"
#include "platform/state/provider_scope.h"
#include "platform/ui/date_picker_dialog.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/message_bar.h"
#include "platform/ui/scroll_page.h"
#include "platform/ui/text_field.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

// Registering SchoolEvent lets the dialog's result travel in a QVariant and be checked with
// canConvert in edit.
Q_DECLARE_METATYPE(quillory::SchoolEvent)

namespace quillory {

namespace {

// The scope values as stored on an event; a stored scope other than kPeriods opens as all-day.
const QString kAllDay = QStringLiteral("allDay");
const QString kPeriods = QStringLiteral("periods");

}  // namespace

SchoolEventEditDialog::SchoolEventEditDialog(std::optional<SchoolEvent> event,
                                             std::optional<QDate> initialDay,
                                             state::ProviderContainer& container)
    : ui::Dialog(event ? QStringLiteral("행사 편집") : QStringLiteral("행사 추가")),
      edited_(std::move(event)),
      container_(container) {
    // A new event starts on the given day, or on today when none is given.
    day_ = edited_ ? edited_->date : initialDay.value_or(Clock::current().today());
    scope_ = edited_ && edited_->scope == kPeriods ? kPeriods : kAllDay;
    maxPeriod_ = container_.read(activeMaxPeriodsProvider);
    setMaximumWidth(kMaxWidth);

    auto* body = new QWidget;
    auto* column = new QVBoxLayout(body);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(8);
    column->addWidget(fieldLabel(QStringLiteral("행사일"), body));
    dayButton_ = new DateButton(QStringLiteral("행사일"), body);
    column->addWidget(dayButton_, 0, Qt::AlignLeft);
    column->addWidget(fieldLabel(QStringLiteral("제목"), body));
    title_ = new ui::TextField({}, QStringLiteral("예: 운동회"), body);
    title_->edit()->setAccessibleName(QStringLiteral("제목"));
    column->addWidget(title_);
    column->addWidget(fieldLabel(QStringLiteral("행사 종류"), body));
    auto* scopes = new QHBoxLayout;
    allDay_ = scopeChip(QStringLiteral("전일제"), body);
    periods_ = scopeChip(QStringLiteral("시간제"), body);
    scopes->addWidget(allDay_);
    scopes->addWidget(periods_);
    scopes->addStretch(1);
    column->addLayout(scopes);
    column->addWidget(fieldLabel(QStringLiteral("교시별 입력"), body));
    QList<ui::TextField*> typed{title_};
    // A line is made for every slot, even past the current maximum; showPeriods hides the lines
    // past maxPeriod_, so a raised maximum needs no new widgets.
    for (int period = 1; period <= kEventPeriodSlots; ++period) {
        auto* line = new EventPeriodLine(period, body);
        lines_.append(line);
        typed.append(line->contentField());
        column->addWidget(line);
        connect(line, &EventPeriodLine::tickChanged, this, &SchoolEventEditDialog::tick);
        connect(line, &EventPeriodLine::subjectChosen, this,
                [this](int chosen, const std::optional<QString>& subject) {
                    // A subject chosen in a line is recorded in handPicked_, so a later whole-day
                    // filling does not replace it with the timetable's subject.
                    inputs_.subjects[chosen - 1] = subject;
                    handPicked_.insert(chosen);
                    showPeriods();
                });
    }
    column->addStretch(1);

    if (edited_) {
        title_->setText(edited_->title);
        for (const EventPeriodDetail& detail : edited_->periodDetails) {
            // Details whose period lies outside 1 to kEventPeriodSlots are skipped, as no line can
            // show them.
            if (detail.period < 1 || detail.period > kEventPeriodSlots)
                continue;
            const int slot = detail.period - 1;
            inputs_.ticked[slot] = true;
            inputs_.subjects[slot] = detail.subject;
            lines_[slot]->contentField()->setText(detail.activityContent.value_or(QString()));
        }
    }

    auto* scroll = new ui::FittingScrollArea(this);
    ui::makeScrollPage(scroll, body);
    contentLayout()->addWidget(scroll, 1);
    // Cancel closes with an empty QVariant, which edit turns into no event.
    addClosingButton(QStringLiteral("취소"), ButtonStyle::Text, QVariant());
    QPushButton* save = addButton(QStringLiteral("저장"), ButtonStyle::Filled);

    connect(dayButton_, &QPushButton::clicked, this, [this] { pickDay(); });
    connect(allDay_, &QAbstractButton::clicked, this, [this] { chooseScope(kAllDay); });
    connect(periods_, &QAbstractButton::clicked, this, [this] { chooseScope(kPeriods); });
    connect(save, &QPushButton::clicked, this, &SchoolEventEditDialog::submit);
    keepTypedText(this, typed);

    // The consumer reruns refresh whenever a watched provider changes; refresh is also called at
    // once to build the first state.
    consumer_ = new state::Consumer(this, container_, [this] { refresh(); });
    refresh();
}

QSize SchoolEventEditDialog::sizeHint() const {
    return {kMaxWidth, ui::Dialog::sizeHint().height()};
}

std::optional<QString> SchoolEventEditDialog::plannedSubject(int period) const {
    return timetableSubjectAt(timetable_, day_.dayOfWeek(), period);
}

void SchoolEventEditDialog::refresh() {
    // A specialist teacher gets no extra subjects; every other mode gets the homeroom subjects as
    // extra choices.
    maxPeriod_ = consumer_->watch(activeMaxPeriodsProvider);
    extraSubjects_ = consumer_->watch(teacherModeProvider) == TeacherMode::specialist
                         ? QStringList()
                         : consumer_->watch(homeroomSubjectsProvider);
    const std::optional<SemesterSettings> settings =
        consumer_->watch(semesterSettingsProvider).value().value_or(std::nullopt);
    const int semester = autoCurrentSemester(settings, localMidnight(day_));
    const state::AsyncValue<QList<TimetableEntry>> cells =
        consumer_->watch(timetableForSemesterProvider(semester));
    const int limit = consumer_->watch(homeroomMaxPeriodsProvider);
    // Only the cells of the day's semester as they are now: a timetable kept from before a change of
    // day or of its inputs fills nothing.
    if (const std::optional<QList<TimetableEntry>> current = cells.currentValue()) {
        const EventTimetableMap map = eventTimetableMap(*current, limit);
        // periodsGrew covers a new all-day event filled for fewer periods than the maximum now
        // allows. For example, with applied_ 6 and maxPeriod_ 7, period 7 still has to be filled.
        const bool periodsGrew = !edited_ && scope_ == kAllDay && applied_ && *applied_ < maxPeriod_;
        if (map != timetable_ || pending_ || periodsGrew) {
            timetable_ = map;
            // A pending day change always refills. Otherwise only a new all-day event follows
            // timetable changes, so an edited event keeps its saved periods.
            const bool apply = pending_ || (!edited_ && scope_ == kAllDay);
            if (periodsGrew)
                applied_ = maxPeriod_;
            // In by-period scope the day stays pending; switching to all-day later runs refresh,
            // which then fills from the new day's timetable.
            if (scope_ == kAllDay)
                pending_ = false;
            if (apply && scope_ == kAllDay)
                QTimer::singleShot(0, this, &SchoolEventEditDialog::fillWholeDay);
        }
    }
    showPeriods();
}

void SchoolEventEditDialog::fillWholeDay() {
    // applied_ records how many periods were filled; the next refresh compares it with the
    // maximum.
    applied_ = maxPeriod_;
    for (int period = 1; period <= maxPeriod_; ++period) {
        inputs_.ticked[period - 1] = true;
        // Example: if period 3's subject was picked by hand, it stays, while periods 1, 2 and 4
        // onward take the timetable's subjects.
        if (!handPicked_.contains(period))
            inputs_.subjects[period - 1] = plannedSubject(period);
    }
    showPeriods();
}

void SchoolEventEditDialog::chooseScope(const QString& scope) {
    scope_ = scope;
    for (int period = 1; period <= maxPeriod_; ++period) {
        const int slot = period - 1;
        // All-day ticks every shown period and by-period clears them all; slots past the maximum
        // keep their state.
        inputs_.ticked[slot] = scope == kAllDay;
        // A pending change of day fills the subjects in the whole-day filling that follows.
        if (scope == kAllDay && !pending_ && !inputs_.subjects[slot])
            inputs_.subjects[slot] = plannedSubject(period);
    }
    // With a day change pending, refresh does the whole-day filling for the new day.
    if (scope == kAllDay && pending_)
        refresh();
    showPeriods();
}

void SchoolEventEditDialog::tick(int period, bool ticked) {
    const int slot = period - 1;
    inputs_.ticked[slot] = ticked;
    if (ticked) {
        // Ticking takes the timetable's subject when there is one and drops any hand pick; with
        // nothing planned, the current subject stays. Unticking leaves the subject as it is.
        if (const std::optional<QString> planned = plannedSubject(period)) {
            inputs_.subjects[slot] = planned;
            handPicked_.remove(period);
        }
    }
    showPeriods();
}

void SchoolEventEditDialog::showPeriods() {
    dayButton_->setDate(day_);
    allDay_->setSelected(scope_ == kAllDay);
    periods_->setSelected(scope_ == kPeriods);
    // The timetable's subjects up to the maximum are offered among each line's choices.
    const QStringList planned = timetableSubjects(timetable_, maxPeriod_);
    for (EventPeriodLine* line : lines_) {
        const int slot = line->period() - 1;
        line->setVisible(line->period() <= maxPeriod_);
        line->showScope(scope_ == kAllDay, inputs_.ticked[slot]);
        line->setSubjects(eventSubjectOptions(extraSubjects_, inputs_.subjects[slot], planned),
                          inputs_.subjects[slot]);
    }
}

QCoro::Task<> SchoolEventEditDialog::pickDay() {
    QPointer<SchoolEventEditDialog> self(this);
    auto picked = ui::pickDate(this, day_);
    const std::optional<QDate> chosen = co_await picked;
    // The dialog may have been destroyed or closed while the picker was open, and a cancelled
    // picker gives no date.
    if (!self || isFinished() || !chosen)
        co_return;
    day_ = *chosen;
    // pending_ makes the next refresh refill from the new day's timetable even when it equals the
    // old one.
    pending_ = true;
    refresh();
}

void SchoolEventEditDialog::submit() {
    title_->commitComposition();
    for (EventPeriodLine* line : lines_) {
        line->contentField()->commitComposition();
        inputs_.contents[line->period() - 1] = line->contentField()->text();
    }
    const QString title = title_->text().trimmed();
    // An empty or whitespace-only title keeps the dialog open and shows an error message.
    if (title.isEmpty()) {
        ui::MessageBar::show(
            this, {QStringLiteral("제목을 입력해주세요"), ui::MessageKind::Failure, kLongMessageMs});
        return;
    }
    // maxPeriod_ and the timetable are passed along with the inputs, so the event is built against
    // the periods shown now.
    finish(QVariant::fromValue(
        editedSchoolEvent(edited_, day_, title, scope_, inputs_, maxPeriod_, timetable_)));
}

QCoro::Task<std::optional<SchoolEvent>> SchoolEventEditDialog::edit(QWidget* context,
                                                                    std::optional<SchoolEvent> event,
                                                                    std::optional<QDate> initialDay) {
    auto shown = ui::showDialog(
        context, new SchoolEventEditDialog(std::move(event), initialDay, state::ProviderScope::container()));
    const QVariant result = co_await shown;
    // Any result not holding a SchoolEvent, such as the cancel button's empty QVariant, means
    // nothing was saved.
    if (!result.canConvert<SchoolEvent>())
        co_return std::nullopt;
    co_return result.value<SchoolEvent>();
}

}  // namespace quillory
