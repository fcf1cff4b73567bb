/*
 * Runs the editor for one record as a modal dialog. show builds it over the current provider
 * scope's container and waits until it closes. The draft is seeded from the record or the preset
 * pupil and updated directly by the pupil drop-down, kind chips, date picker and text area;
 * showState pushes the draft and the busy flag back to the controls. save, remove and escape are
 * coroutines that check busy_ first. After every await they check whether the dialog still exists
 * and is unfinished before touching it.
 */
#include "app/features/anecdotal_record/widgets/anecdotal_record_edit_dialog.h"

#include "app/core/theme/app_colors_extension.h"
#include "app/core/theme/pastel_button.h"
#include "app/core/utils/error_text.h"
#include "app/data/providers/shared_data_providers.h"
#include "app/features/anecdotal_record/providers/anecdotal_record_providers.h"
#include "app/features/anecdotal_record/utils/anecdotal_kind_style.h"
#include "app/features/demo/services/demo_guard.h"
#include "app/shared/widgets/glyph_label.h"
#include "app/shared/widgets/message_durations.h"
#include "platform/core/clock.h"
#include "platform/intl/korean_date_format.h"
#include "platform/state/consumer.h"
#include "platform/state/provider_scope.h"
#include "platform/ui/busy_indicator.h"
#include "platform/ui/chip.h"
#include "platform/ui/date_picker_dialog.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/drop_down.h"
#include "platform/ui/flow_layout.h"
#include "platform/ui/icons.h"
#include "platform/ui/labelled_field.h"
#include "platform/ui/message_bar.h"
#include "platform/ui/text_area.h"
#include "platform/ui/theme.h"

#include <QBoxLayout>
#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>

#include <algorithm>

namespace quillory {

namespace {

// Serves both as the dialog's maximum width and as the cap on its preferred height.
constexpr int kMaxSize = 640;
constexpr int kDateBoxWidth = 170;
constexpr int kNarrowWindow = 600;
// The placeholder of the text area; its first line doubles as the area's accessible name.
const QString kContentHint = QStringLiteral(
    "관찰/상담/행동 기록을 입력하세요.\n\n예: 수학 시간에 문제를 끝까지 푸는 집중력이 향상됨.");

QString dayText(const QDateTime& date) {
    return intl::formatDateTime(date, QStringLiteral("yyyy-MM-dd"));
}

// The days the picker offers: from 1 January two years before the value's year to 1 January after it.
ui::PickerRange pickerRangeAround(const QDate& day) {
    // For a day in year Y this gives 1 January of Y−2 up to 1 January of Y+1. The range moves with
    // the draft's day, not with today.
    return {QDate(day.year() - 2, 1, 1), QDate(day.year() + 1, 1, 1)};
}

// Resolves to the user's answer. The confirm button is tinted pastel pink.
QCoro::Task<bool> askToDelete(QWidget* context) {
    const AppColorsExtension& colors = AppColorsContext::colors(context);
    auto asked = ui::confirm(context, {.title = QStringLiteral("누가기록 삭제"),
                                       .message = QStringLiteral("이 기록을 삭제하시겠습니까?"),
                                       .confirmText = QStringLiteral("삭제"),
                                       .confirmStyleSheet = pastelButtonSheet(colors.pastelPink, colors)});
    co_return co_await asked;
}

// Same form as the delete question, with the cancel button labelled to keep writing.
QCoro::Task<bool> askToDiscard(QWidget* context) {
    const AppColorsExtension& colors = AppColorsContext::colors(context);
    auto asked = ui::confirm(context, {.title = QStringLiteral("저장하지 않고 닫을까요?"),
                                       .message = QStringLiteral("작성 중인 내용이 사라집니다."),
                                       .confirmText = QStringLiteral("닫기"),
                                       .cancelText = QStringLiteral("계속 작성"),
                                       .confirmStyleSheet = pastelButtonSheet(colors.pastelPink, colors)});
    co_return co_await asked;
}

}  // namespace

// The dialog reads and writes through the same container as the page that opened it. The task
// completes when showDialog's task does.
QCoro::Task<> AnecdotalRecordEditDialog::show(QWidget* context, Opening opening) {
    auto shown = ui::showDialog(
        context, new AnecdotalRecordEditDialog(std::move(opening), state::ProviderScope::container()));
    co_await shown;
}

// draft_ is built from initial_, so this relies on initial_ being declared before draft_ in the
// class, since members initialise in declaration order.
AnecdotalRecordEditDialog::AnecdotalRecordEditDialog(Opening opening, state::ProviderContainer& container,
                                                     QWidget* parent)
    : ui::Dialog(QString(), parent),
      container_(container),
      initial_(std::move(opening.initial)),
      draft_(AnecdotalRecordDraft::of(initial_, std::move(opening.presetStudentId), Clock::current().now())) {
    const QString title = isEditMode() ? QStringLiteral("누가기록 수정") : QStringLiteral("누가기록 작성");
    setAccessibleName(title);
    // Only its own buttons and Escape (with its question) close it.
    setBarrierDismissible(false);
    // Escape is instead handled in keyPressEvent, which may ask before closing.
    setEscapeDismisses(false);
    setMaximumDialogWidth(kMaxSize);

    auto* header = new QHBoxLayout;
    header->setSpacing(8);
    header->addWidget(new GlyphLabel(ui::icons::history, 22, kAnecdotalAccent, this));
    auto* titleLabel = new QLabel(title, this);
    ui::setTextRole(titleLabel, ui::TextRole::Subtitle);
    header->addWidget(titleLabel, 1);
    close_ = new ui::IconButton(ui::icons::close, QStringLiteral("닫기"), this);
    connect(close_, &QToolButton::clicked, this, &Dialog::dismiss);
    header->addWidget(close_);
    contentLayout()->addLayout(header);

    pupilAndDate_ = new QBoxLayout(QBoxLayout::LeftToRight);
    pupilAndDate_->setSpacing(12);
    auto* pupilField = new QWidget(this);
    pupils_ = new ui::DropDown(pupilField);
    ui::layOutLabelledField(pupilField, pupils_, QStringLiteral("학생"), QString());
    // QComboBox::activated fires only on a user's choice, not on the programmatic refill in
    // refreshPupils, so only a real pick rewrites the draft's pupil.
    connect(pupils_, &QComboBox::activated, this,
            [this](int index) { draft_.studentId = pupils_->itemData(index).toString(); });
    pupilAndDate_->addWidget(pupilField, 1);
    dateBox_ = new QPushButton(this);
    dateBox_->setAccessibleName(QStringLiteral("날짜"));
    dateBox_->setCursor(Qt::PointingHandCursor);
    connect(dateBox_, &QPushButton::clicked, this, [this] { pickDate(); });
    pupilAndDate_->addWidget(dateBox_, 0, Qt::AlignBottom);
    contentLayout()->addLayout(pupilAndDate_);

    auto* kinds = new QWidget(this);
    auto* flow = new ui::FlowLayout(kinds);
    flow->setContentsMargins(0, 0, 0, 0);
    for (const AnecdotalRecordKind kind : AnecdotalRecordKind::values()) {
        auto* chip = new ui::Chip(kind.label(), kinds);
        connect(chip, &QAbstractButton::clicked, this, [this, kind] { selectKind(kind); });
        flow->addWidget(chip);
        kindChips_.append(chip);
    }
    contentLayout()->addWidget(kinds);

    content_ = new ui::TextArea(QString(), kContentHint, this);
    content_->edit()->setAccessibleName(kContentHint.section(QLatin1Char('\n'), 0, 0));
    content_->edit()->setInputMethodHints(Qt::ImhNoPredictiveText | Qt::ImhNoAutoUppercase);
    // The text is set before textChanged is connected, so seeding does not write back into the
    // draft.
    content_->setText(draft_.content);
    connect(content_->edit(), &QPlainTextEdit::textChanged, this,
            [this] { draft_.content = content_->text(); });
    contentLayout()->addWidget(content_, 1);

    auto* actions = new QHBoxLayout;
    actions->setSpacing(8);
    // delete_ is created only for a stored record. Later code checks it before use.
    if (isEditMode()) {
        delete_ = new QPushButton(QStringLiteral("삭제"), this);
        delete_->setProperty("variant", QStringLiteral("text"));
        delete_->setCursor(Qt::PointingHandCursor);
        connect(delete_, &QPushButton::clicked, this, [this] { remove(); });
        actions->addWidget(delete_);
    }
    actions->addStretch(1);
    cancel_ = new QPushButton(QStringLiteral("취소"), this);
    cancel_->setProperty("variant", QStringLiteral("text"));
    cancel_->setCursor(Qt::PointingHandCursor);
    connect(cancel_, &QPushButton::clicked, this, &Dialog::dismiss);
    actions->addWidget(cancel_);
    main_ = new QPushButton(isEditMode() ? QStringLiteral("저장") : QStringLiteral("추가"), this);
    main_->setProperty("variant", QStringLiteral("filled"));
    main_->setCursor(Qt::PointingHandCursor);
    connect(main_, &QPushButton::clicked, this, [this] { save(); });
    // The spinner sits on the main button and is driven by setBusy.
    mainBusy_ = new ui::BusyIndicator(main_, 16);
    actions->addWidget(main_);
    contentLayout()->addLayout(actions);

    // The consumer reruns refreshPupils when the watched roster changes. The three calls after it
    // do the first fill, the theme colours and the controls' initial state.
    consumer_ = new state::Consumer(this, container_, [this] { refreshPupils(); });
    refreshPupils();
    restyle();
    showState();
}

QSize AnecdotalRecordEditDialog::sizeHint() const {
    // The width is always kMaxSize. The height is the layout's own wish, capped at kMaxSize.
    return {kMaxSize, std::min(kMaxSize, ui::Dialog::sizeHint().height())};
}

bool AnecdotalRecordEditDialog::showsPupilBesideDate() const {
    return pupilAndDate_->direction() == QBoxLayout::LeftToRight;
}

void AnecdotalRecordEditDialog::refreshPupils() {
    // Only the roster of the current school year: a kept one from before a change is not offered.
    QList<Student> students = consumer_->watch(studentsProvider).currentValue().value_or(QList<Student>());
    // Sorts by class number. The stable sort keeps roster order among equal numbers.
    std::stable_sort(students.begin(), students.end(),
                     [](const Student& a, const Student& b) { return a.number < b.number; });
    // Keeps the clear-and-refill from emitting the combo's change signals.
    const QSignalBlocker quiet(pupils_);
    pupils_->clear();
    for (const Student& student : std::as_const(students))
        pupils_->addItem(QStringLiteral("%1. %2").arg(student.number).arg(student.name), student.id);
    // An id not on the roster shows no pupil, and is kept unless another is chosen.
    pupils_->setCurrentIndex(draft_.studentId ? pupils_->findData(*draft_.studentId) : -1);
}

void AnecdotalRecordEditDialog::selectKind(AnecdotalRecordKind kind) {
    draft_.kind = kind;
    showState();
}

void AnecdotalRecordEditDialog::showState() {
    // Chips are indexed in values() order, the same order they were created in.
    for (std::size_t i = 0; i < AnecdotalRecordKind::values().size(); ++i) {
        ui::Chip* chip = kindChips_[static_cast<qsizetype>(i)];
        chip->setChecked(AnecdotalRecordKind::values()[i] == draft_.kind);
        // While busy, every control is disabled, so the draft cannot change under a running write
        // or delete.
        chip->setEnabled(!busy_);
    }
    // Only the day is shown; a new draft's time of opening never appears.
    dateBox_->setText(dayText(draft_.date));
    dateBox_->setEnabled(!busy_);
    pupils_->setEnabled(!busy_);
    content_->setEnabled(!busy_);
    close_->setEnabled(!busy_);
    cancel_->setEnabled(!busy_);
    main_->setEnabled(!busy_);
    if (delete_)
        delete_->setEnabled(!busy_);
}

void AnecdotalRecordEditDialog::restyle() {
    const AppColorsExtension& colors = AppColorsContext::colors(this);
    for (std::size_t i = 0; i < AnecdotalRecordKind::values().size(); ++i)
        kindChips_[static_cast<qsizetype>(i)]->setTint(
            anecdotalKindChipTint(this, AnecdotalRecordKind::values()[i]));
    dateBox_->setIcon(ui::glyphIcon(ui::icons::calendarToday, colors.textSecondary, 18));
    main_->setIcon(ui::glyphIcon(ui::icons::save, ui::themeOf(this).colors.onFilledButton, 18));
    if (delete_) {
        delete_->setIcon(ui::glyphIcon(ui::icons::deleteOutline, colors.pastelPink, 18));
        delete_->setStyleSheet(QStringLiteral("QPushButton { color: %1; }").arg(colors.pastelPink.name()));
    }
}

void AnecdotalRecordEditDialog::fitToWindow() {
    const QWidget* shell = window();
    // Judged by the window, not the dialog. At a width of 600 or less, pupil and date stack and
    // the date box spans the full width.
    const bool narrow = shell->width() <= kNarrowWindow;
    pupilAndDate_->setDirection(narrow ? QBoxLayout::TopToBottom : QBoxLayout::LeftToRight);
    dateBox_->setMinimumWidth(narrow ? 0 : kDateBoxWidth);
    dateBox_->setMaximumWidth(narrow ? QWIDGETSIZE_MAX : kDateBoxWidth);
    pupilAndDate_->setAlignment(dateBox_, narrow ? Qt::Alignment() : Qt::AlignBottom);
    // For example, a window 500 tall gives 250 as the tallest; narrow then gives a shortest of
    // min(140, 250) = 140. A window 300 tall gives 150, which is clamped to 180; wide then gives a
    // shortest of min(220, 180) = 180.
    const int tallest = std::clamp(shell->height() / 2, 180, 420);
    const int shortest = std::min(narrow ? 140 : 220, tallest);
    content_->setMinimumHeight(shortest);
    content_->setMaximumHeight(tallest);
}

void AnecdotalRecordEditDialog::resizeEvent(QResizeEvent* event) {
    ui::Dialog::resizeEvent(event);
    // The layout is refitted to the window size each time the dialog resizes.
    fitToWindow();
}

void AnecdotalRecordEditDialog::changeEvent(QEvent* event) {
    ui::Dialog::changeEvent(event);
    if (event->type() == QEvent::PaletteChange)
        restyle();
}

void AnecdotalRecordEditDialog::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) {
        // Accepted so the key does not reach the base dialog. Other keys pass through unchanged.
        event->accept();
        escape();
        return;
    }
    ui::Dialog::keyPressEvent(event);
}

void AnecdotalRecordEditDialog::setBusy(bool busy) {
    busy_ = busy;
    mainBusy_->setBusy(busy);
    showState();
}

void AnecdotalRecordEditDialog::showMessage(const QString& text) {
    // Used for the validation hints, shown as information for the long duration.
    ui::MessageBar::show(this, ui::Message{text, ui::MessageKind::Information, kLongMessageMs});
}

QCoro::Task<> AnecdotalRecordEditDialog::pickDate() {
    // No picker opens while a write is running.
    if (busy_)
        co_return;
    // The dialog may be destroyed while the picker is open, so self is checked after the await.
    QPointer<AnecdotalRecordEditDialog> self(this);
    const QDate current = draft_.date.date();
    auto picked = ui::pickDate(this, current, QStringLiteral("날짜 선택"), pickerRangeAround(current));
    const std::optional<QDate> day = co_await picked;
    // A cancelled picker yields no day, and the draft's date stays as it was.
    if (!self || isFinished() || !day)
        co_return;
    // Midnight matches how stored days enter the draft, so only another day counts as a change in
    // hasUnsavedChanges.
    draft_.date = QDateTime(*day, QTime(0, 0));
    showState();
}

QCoro::Task<> AnecdotalRecordEditDialog::save() {
    if (busy_)
        co_return;
    // A syllable still being composed belongs to what is saved.
    content_->commitComposition();
    // Checked before validation, so a blocked session stops here even when the form is incomplete.
    if (DemoGuard::blockWrite(this, container_))
        co_return;
    if (!draft_.studentId) {
        showMessage(QStringLiteral("학생을 선택해주세요"));
        co_return;
    }
    // Content of only spaces is rejected as empty, and what is saved is the trimmed text.
    const QString content = content_->text().trimmed();
    if (content.isEmpty()) {
        showMessage(QStringLiteral("기록 내용을 입력해주세요"));
        co_return;
    }
    QPointer<AnecdotalRecordEditDialog> self(this);
    const auto repository = container_.read(anecdotalRecordRepositoryProvider);
    // Set before the write starts, so a second click, Escape or delete is ignored until it ends.
    setBusy(true);
    try {
        // An edit copies the stored record with the four edited fields replaced. A new record sets
        // only those four fields on a default record.
        if (initial_) {
            auto write = repository->update(initial_->copyWith({.content = content,
                                                                .date = draft_.date.date(),
                                                                .kind = draft_.kind,
                                                                .studentId = draft_.studentId}));
            co_await write;
        } else {
            AnecdotalRecord record;
            record.studentId = *draft_.studentId;
            record.date = draft_.date.date();
            record.content = content;
            record.kind = draft_.kind;
            auto write = repository->add(record);
            co_await write;
        }
        // The dialog may be gone or already finished by now. finish(true) runs only when it is
        // still open.
        if (!self || isFinished())
            co_return;
        finish(true);
    } catch (...) {
        if (!self || isFinished())
            co_return;
        setBusy(false);
        ui::MessageBar::show(this,
                             ui::Message{QStringLiteral("저장 실패: ") + errorText(std::current_exception()),
                                         ui::MessageKind::Failure});
    }
}

QCoro::Task<> AnecdotalRecordEditDialog::remove() {
    // Delete is only possible on a stored record and never during another write.
    if (busy_ || !initial_)
        co_return;
    QPointer<AnecdotalRecordEditDialog> self(this);
    // The id is copied before the await, so the delete does not depend on the dialog surviving the
    // question.
    const QString id = initial_->id;
    auto asked = askToDelete(this);
    const bool yes = co_await asked;
    // Stops if the user declined, or the dialog is gone or finished. It also stops if the dialog
    // turned busy while the question was up, or the demo guard blocks the write.
    if (!yes || !self || isFinished() || busy_ || DemoGuard::blockWrite(this, container_))
        co_return;
    const auto repository = container_.read(anecdotalRecordRepositoryProvider);
    // Busy like a save: "저장" must not write the record back while it is being deleted.
    setBusy(true);
    try {
        auto write = repository->remove(id);
        co_await write;
        if (!self || isFinished())
            co_return;
        finish(true);
    } catch (...) {
        if (!self || isFinished())
            co_return;
        setBusy(false);
        ui::MessageBar::show(this,
                             ui::Message{QStringLiteral("삭제 실패: ") + errorText(std::current_exception()),
                                         ui::MessageKind::Failure});
    }
}

QCoro::Task<> AnecdotalRecordEditDialog::escape() {
    // questionOpen_ keeps a second Escape from stacking another question.
    if (busy_ || questionOpen_)
        co_return;
    // Text still being composed counts as unsaved, even when the draft matches its start.
    if (!content_->isComposing() && !hasUnsavedChanges(initial_, draft_)) {
        dismiss();
        co_return;
    }
    QPointer<AnecdotalRecordEditDialog> self(this);
    questionOpen_ = true;
    auto asked = askToDiscard(this);
    const bool discard = co_await asked;
    // If the dialog is gone, its members are not touched.
    if (!self)
        co_return;
    questionOpen_ = false;
    // Closes only on "닫기", and only while the dialog is still open and not busy.
    if (discard && !isFinished() && !busy_)
        dismiss();
}

}  // namespace quillory
