/*
 * The own-schedule editor: show() opens it through ui::showDialog and turns the QVariant it closes
 * with into an AddLocalScheduleResult, or into none when that value is not one. The constructor
 * builds the title, the fixed day with start and end time buttons, the location, the description
 * and the colour picker, then fills them from an existing schedule. times_ changes only in
 * pickTime, and showTimes puts it on the buttons. submit checks the title and finishes with the
 * trimmed fields. updateDismissal reruns on every text change, so the dialog can be dismissed only
 * while the fields still hold their starting text.
 */
#include "app/features/calendar/widgets/add_local_schedule_dialog.h"

#include "app/features/calendar/utils/event_color_palette.h"
#include "app/features/calendar/widgets/event_color_picker.h"
#include "platform/intl/korean_date_format.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/message_bar.h"
#include "platform/ui/text_area.h"
#include "platform/ui/text_field.h"
#include "platform/ui/theme.h"
#include "platform/ui/time_picker_dialog.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

Q_DECLARE_METATYPE(quillory::AddLocalScheduleResult)

namespace quillory {

namespace {

// The width sizeHint always asks for, whatever the content needs.
constexpr int kMaxWidth = 480;
constexpr int kDescriptionLines = 3;
// Turns off prediction, auto-capitals and text handles and marks the text sensitive; it is set on
// the title, location and description editors.
const Qt::InputMethodHints kNoLearning =
    Qt::ImhNoPredictiveText | Qt::ImhNoAutoUppercase | Qt::ImhNoTextHandles | Qt::ImhSensitiveData;

// Gives none for empty or all-whitespace text, so "" and "  " both give nullopt, while " room "
// gives "room".
std::optional<QString> trimmedOrNone(const QString& text) {
    const QString trimmed = text.trimmed();
    return trimmed.isEmpty() ? std::nullopt : std::optional<QString>(trimmed);
}

// Its text is filled in later by showTimes.
QPushButton* timeButton(QWidget* parent) {
    auto* button = new QPushButton(parent);
    button->setProperty("variant", QStringLiteral("outlined"));
    button->setCursor(Qt::PointingHandCursor);
    return button;
}

}  // namespace

QCoro::Task<std::optional<AddLocalScheduleResult>> AddLocalScheduleDialog::show(
    QWidget* context, QDate date, std::optional<LocalSchedule> existing) {
    // co_await yields the value the dialog closed with: the result from finish(), or the cancel
    // button's empty QVariant.
    auto shown = ui::showDialog(context, new AddLocalScheduleDialog(date, std::move(existing)));
    const QVariant result = co_await shown;
    // An empty QVariant cannot convert, so cancelling becomes nullopt.
    if (!result.canConvert<AddLocalScheduleResult>())
        co_return std::nullopt;
    co_return result.value<AddLocalScheduleResult>();
}

// existing_ is declared before times_ and colorHex_, so both may read it here. The colour falls
// back to the palette default when there is no schedule or it has no colour.
AddLocalScheduleDialog::AddLocalScheduleDialog(QDate date, std::optional<LocalSchedule> existing,
                                               QWidget* parent)
    : ui::Dialog(existing ? QStringLiteral("내 일정 수정") : QStringLiteral("내 일정 추가"), parent),
      existing_(std::move(existing)),
      times_(ScheduleTimes::initial(date, existing_)),
      colorHex_(existing_ ? existing_->colorHex.value_or(EventColorPalette::kDefaultHex)
                          : EventColorPalette::kDefaultHex) {
    contentLayout()->setSpacing(12);

    title_ = new ui::TextField(QStringLiteral("제목"), QStringLiteral("예: 학부모 상담 주간"), this);
    title_->edit()->setInputMethodHints(kNoLearning);
    contentLayout()->addWidget(title_);
    titleError_ = new QLabel(QStringLiteral("제목을 입력해주세요"), this);
    ui::setTextRole(titleError_, ui::TextRole::BodySmall);
    ui::setTextColor(titleError_, ui::TextColor::Error);
    titleError_->hide();
    contentLayout()->addWidget(titleError_);

    auto* timeBox = new QWidget(this);
    auto* timeColumn = new QVBoxLayout(timeBox);
    timeColumn->setContentsMargins(0, 0, 0, 0);
    // Set once from the start time's date; showTimes never touches it. PlainText keeps the
    // formatted day from being read as rich text.
    auto* day = new QLabel(intl::formatDate(times_.start.date(), QStringLiteral("M월 d일 (E)")), timeBox);
    day->setTextFormat(Qt::PlainText);
    ui::setTextRole(day, ui::TextRole::LabelStrong);
    timeColumn->addWidget(day);
    auto* timeRow = new QHBoxLayout;
    startButton_ = timeButton(timeBox);
    endButton_ = timeButton(timeBox);
    // Equal stretch makes the two buttons share the row evenly.
    timeRow->addWidget(startButton_, 1);
    timeRow->addWidget(endButton_, 1);
    timeColumn->addLayout(timeRow);
    contentLayout()->addWidget(timeBox);
    connect(startButton_, &QPushButton::clicked, this, [this] { pickTime(true); });
    connect(endButton_, &QPushButton::clicked, this, [this] { pickTime(false); });

    location_ = new ui::TextField(QStringLiteral("장소 (선택)"), QStringLiteral("예: 교무실"), this);
    location_->edit()->setInputMethodHints(kNoLearning);
    contentLayout()->addWidget(location_);
    description_ = new ui::TextArea(QStringLiteral("설명 (선택)"), QString(), this);
    description_->edit()->setInputMethodHints(kNoLearning);
    // Three line spacings plus 24 px, e.g. a line spacing of 20 gives 84 px.
    description_->edit()->setFixedHeight(
        kDescriptionLines * description_->edit()->fontMetrics().lineSpacing() + 24);
    contentLayout()->addWidget(description_);

    // The callback stores the picked hex and hands the selection back to the picker, which is told
    // its selection explicitly.
    colors_ = new EventColorPicker(
        colorHex_,
        [this](const QString& hex) {
            colorHex_ = hex;
            colors_->setSelected(hex);
        },
        QStringLiteral("색상"), this);
    contentLayout()->addWidget(colors_);

    // Closes with an empty QVariant, which show() reads as none.
    addClosingButton(QStringLiteral("취소"), ButtonStyle::Text, QVariant());
    QPushButton* submitButton =
        addButton(existing_ ? QStringLiteral("수정") : QStringLiteral("추가"), ButtonStyle::Filled);
    // This button does not close the dialog itself; submit() calls finish only once the title is
    // valid.
    connect(submitButton, &QPushButton::clicked, this, [this] { submit(); });

    // These fields are filled before the change connections below exist, so they trigger no
    // validation; updateDismissal runs once at the end instead.
    if (existing_) {
        title_->setText(existing_->title);
        location_->setText(existing_->location.value_or(QString()));
        description_->setText(existing_->memo.value_or(QString()));
    }
    connect(title_->edit(), &QLineEdit::returnPressed, this,
            [this] { location_->edit()->setFocus(Qt::TabFocusReason); });
    connect(location_->edit(), &QLineEdit::returnPressed, this,
            [this] { description_->edit()->setFocus(Qt::TabFocusReason); });
    // Only user edits mark the title touched, so an empty title shows no error until it is typed
    // in or submitted.
    connect(title_, &ui::TextField::textEdited, this, [this] {
        titleTouched_ = true;
        validateTitle();
    });
    for (ui::TextField* field : {title_, location_})
        connect(field, &ui::TextField::shownTextChanged, this, [this] { updateDismissal(); });
    connect(description_->edit(), &QPlainTextEdit::textChanged, this, [this] { updateDismissal(); });
    // Focusing the dialog focuses the title editor.
    setFocusProxy(title_->edit());
    showTimes();
    // A new schedule with all fields empty starts out dismissible.
    updateDismissal();
}

QSize AddLocalScheduleDialog::sizeHint() const {
    return {kMaxWidth, ui::Dialog::sizeHint().height()};
}

// The QPointer lets the code detect that the dialog was destroyed while the picker was open, in
// which case nothing is touched after the await.
QCoro::Task<> AddLocalScheduleDialog::pickTime(bool start) {
    QPointer<AddLocalScheduleDialog> self(this);
    const QDateTime current = start ? times_.start : times_.end;
    auto picking =
        ui::pickTime(this, current.time(), start ? QStringLiteral("시작 시각") : QStringLiteral("종료 시각"));
    const std::optional<QTime> picked = co_await picking;
    if (!self || !picked)
        co_return;
    // A start time is always taken. An end time is taken only when withEndTime gives a value;
    // otherwise the failure message shows, times_ stays as it was and the buttons are not redrawn.
    if (start) {
        times_ = times_.withStartTime(*picked);
    } else if (const auto next = times_.withEndTime(*picked)) {
        times_ = *next;
    } else {
        ui::MessageBar::show(this, {ScheduleTimes::kEndBeforeStart, ui::MessageKind::Failure, std::nullopt});
        co_return;
    }
    showTimes();
}

// The button text reads e.g. "시작  09:30". The accessible name stays the bare word and the
// description carries the time, so both are read out.
void AddLocalScheduleDialog::showTimes() {
    const QString start = times_.start.toString(QStringLiteral("HH:mm"));
    const QString end = times_.end.toString(QStringLiteral("HH:mm"));
    startButton_->setText(QStringLiteral("시작  ") + start);
    startButton_->setAccessibleName(QStringLiteral("시작"));
    startButton_->setAccessibleDescription(start);
    endButton_->setText(QStringLiteral("종료  ") + end);
    endButton_->setAccessibleName(QStringLiteral("종료"));
    endButton_->setAccessibleDescription(end);
}

// Whitespace-only counts as empty. Nothing shows until the title is touched.
void AddLocalScheduleDialog::validateTitle() {
    const bool empty = title_->shownText().trimmed().isEmpty();
    titleError_->setVisible(titleTouched_ && empty);
    title_->setError(titleTouched_ && empty);
}

void AddLocalScheduleDialog::submit() {
    // A syllable still being composed belongs to what was typed.
    title_->commitComposition();
    location_->commitComposition();
    description_->commitComposition();
    // Submitting counts as touching, so a never-typed blank title shows its error now.
    titleTouched_ = true;
    validateTitle();
    const QString title = title_->text().trimmed();
    if (title.isEmpty()) {
        // The dialog stays open with the caret back in the title.
        title_->edit()->setFocus(Qt::OtherFocusReason);
        return;
    }
    // A blank location or description becomes none through trimmedOrNone.
    finish(QVariant::fromValue(AddLocalScheduleResult{title, times_.start, times_.end,
                                                      trimmedOrNone(location_->text()),
                                                      trimmedOrNone(description_->text()), colorHex_}));
}

// A tap beside the editor or Escape closes it only while nothing typed would be lost.
void AddLocalScheduleDialog::updateDismissal() {
    // Each field is compared with the existing schedule's value, or with empty text for a new one;
    // e.g. a new schedule with the title "a" is not dismissible. Colour and time changes are not
    // compared.
    const QString title = existing_ ? existing_->title : QString();
    const QString location = existing_ ? existing_->location.value_or(QString()) : QString();
    const QString memo = existing_ ? existing_->memo.value_or(QString()) : QString();
    // The description has no shownText, so a composition in progress counts as a change on its
    // own.
    const bool dismissible = title_->shownText() == title && location_->shownText() == location &&
                             !description_->isComposing() && description_->text() == memo;
    setDismissible(dismissible);
}

}  // namespace quillory
