/*
 * Lists one day's holidays, school events and own schedules as tiles with edit and delete buttons,
 * plus a button to add a schedule, and reports what the user picked instead of acting on it. Each
 * button or tap calls choose, which finishes the dialog with a DayPickerAction wrapped in a
 * QVariant. show awaits that result and unwraps it, giving none when the dialog closes any other
 * way. Tiles are built once in the constructor from the lists passed in.
 */
#include "app/features/calendar/widgets/day_events_picker_dialog.h"

#include "app/core/theme/pastel_button.h"
#include "app/features/calendar/utils/day_lists.h"
#include "app/features/calendar/utils/event_color_palette.h"
#include "app/features/calendar/widgets/day_dialog_parts.h"
#include "platform/intl/korean_date_format.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/icons.h"
#include "platform/ui/scroll_page.h"
#include "platform/ui/theme.h"

#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

// Registers DayPickerAction with the meta-type system, so it can travel in the QVariant passed to
// finish and be checked with canConvert in show.
Q_DECLARE_METATYPE(quillory::DayPickerAction)

namespace quillory {

namespace {

constexpr int kPickerWidth = 460;
constexpr int kPickerHeight = 560;

}  // namespace

QCoro::Task<std::optional<DayPickerAction>> DayEventsPickerDialog::show(QWidget* context, QColor accent,
                                                                        QDate date,
                                                                        QList<CustomHoliday> holidays,
                                                                        QList<LocalSchedule> schedules,
                                                                        QList<SchoolEvent> events) {
    auto shown =
        ui::showDialog(context, new DayEventsPickerDialog(accent, date, holidays, schedules, events));
    const QVariant result = co_await shown;
    // A result that is not a DayPickerAction, as when the dialog is dismissed, becomes nullopt.
    if (!result.canConvert<DayPickerAction>())
        co_return std::nullopt;
    co_return result.value<DayPickerAction>();
}

DayEventsPickerDialog::DayEventsPickerDialog(QColor accent, QDate date, const QList<CustomHoliday>& holidays,
                                             const QList<LocalSchedule>& schedules,
                                             const QList<SchoolEvent>& events, QWidget* parent)
    : ui::Dialog(QString(), parent) {
    const QString title = intl::formatDate(date, QStringLiteral("M월 d일 (E)"));
    setAccessibleName(title);
    setMaximumSize(kPickerWidth, kPickerHeight);
    contentLayout()->setSpacing(12);
    contentLayout()->addWidget(dayDialogHeader(this, ui::icons::eventNote, fixedTone(accent), title));

    // When all three lists are empty, a centred label takes the space and no scroll area is
    // created.
    if (holidays.isEmpty() && schedules.isEmpty() && events.isEmpty()) {
        auto* empty = new QLabel(QStringLiteral("등록된 일정이 없어요"), this);
        empty->setAlignment(Qt::AlignCenter);
        ui::setTextColor(empty, ui::TextColor::Secondary);
        contentLayout()->addWidget(empty, 1);
    } else {
        auto* list = new QWidget;
        auto* rows = new QVBoxLayout(list);
        rows->setContentsMargins(0, 0, 0, 0);
        rows->setSpacing(8);
        for (const CustomHoliday& holiday : holidays) {
            // Custom holidays get only a delete button and no tap action.
            auto* tile = new DayEntryTile(toneOf(&AppColorsExtension::pastelPink), 0.5, list);
            tile->setTitle(holiday.name);
            tile->addLine(QStringLiteral("학교 지정 공휴일"));
            tile->addAction(ui::icons::deleteOutline, QStringLiteral("삭제"), [this, holiday] {
                // Each action carries a copy of its item in the matching optional field and leaves
                // the others empty.
                choose({DayPickerActionKind::deleteHoliday, std::nullopt, std::nullopt, holiday});
            });
            rows->addWidget(tile);
        }
        for (const SchoolEvent& event : events) {
            auto* tile = new DayEntryTile(toneOf(&AppColorsExtension::pastelPeach), 0.5, list);
            tile->setTitle(event.title);
            tile->addLine(QStringLiteral("행사 · ") + event.category);
            const auto edit = [this, event] {
                choose({DayPickerActionKind::editSchoolEvent, std::nullopt, event, std::nullopt});
            };
            tile->addAction(ui::icons::edit, QStringLiteral("수정"), edit);
            tile->addAction(ui::icons::deleteOutline, QStringLiteral("삭제"), [this, event] {
                choose({DayPickerActionKind::deleteSchoolEvent, std::nullopt, event, std::nullopt});
            });
            // Tapping a school-event or schedule row does the same as its edit button.
            tile->setTapAction(edit);
            rows->addWidget(tile);
        }
        for (const LocalSchedule& schedule : schedules) {
            auto* tile = new DayEntryTile(
                fixedTone(EventColorPalette::parse(schedule.colorHex).value_or(accent)), 0.5, list);
            tile->setTitle(schedule.title);
            tile->addLine(scheduleSubtitle(schedule));
            const auto edit = [this, schedule] {
                choose({DayPickerActionKind::editSchedule, schedule, std::nullopt, std::nullopt});
            };
            tile->addAction(ui::icons::edit, QStringLiteral("수정"), edit);
            tile->addAction(ui::icons::deleteOutline, QStringLiteral("삭제"), [this, schedule] {
                choose({DayPickerActionKind::deleteSchedule, schedule, std::nullopt, std::nullopt});
            });
            tile->setTapAction(edit);
            rows->addWidget(tile);
        }
        rows->addStretch(1);
        auto* scroll = new ui::FittingScrollArea(this);
        ui::makeScrollPage(scroll, list);
        contentLayout()->addWidget(scroll, 1);
    }

    auto* add = new QPushButton(QStringLiteral("+  내 일정 추가"), this);
    add->setAccessibleName(QStringLiteral("내 일정 추가"));
    add->setCursor(Qt::PointingHandCursor);
    add->setMinimumHeight(40);
    add->setStyleSheet(pastelButtonSheet(accent, AppColorsContext::colors(this)));
    // An empty brace list gives the default action: kind addNew with no item.
    connect(add, &QPushButton::clicked, this, [this] { choose({}); });
    contentLayout()->addWidget(add);
}

QSize DayEventsPickerDialog::sizeHint() const {
    // Height follows the content but is capped at 560; unlike DayEventsDialog, there is no
    // minimum.
    return {kPickerWidth, std::min(kPickerHeight, ui::Dialog::sizeHint().height())};
}

void DayEventsPickerDialog::choose(DayPickerAction action) {
    finish(QVariant::fromValue(action));
}

}  // namespace quillory
