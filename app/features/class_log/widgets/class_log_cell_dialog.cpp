/*
 * Dialog for one class-log cell: it chooses a subject, a start–end period range, a unit, an
 * activity and the specialist flag, then saves that content across the range. It can also erase
 * the range, mark the request's period as not taught, or undo that mark. The constructor seeds its
 * values from cellDialogStart, builds the title, notices, fields and actions in that order inside
 * a scroll area, and then creates a state::Consumer that calls refresh whenever a watched provider
 * changes. The chosen values live in subject_, start_, end_ and specialist_, and showSubjects and
 * showPeriods copy them into the boxes. Every write runs between setSaving(true) and
 * setSaving(false), which disable the buttons and the ways to dismiss.
 */
#include "app/features/class_log/widgets/class_log_cell_dialog.h"

#include "app/core/constants/subject_catalog.h"
#include "app/core/theme/app_colors_extension.h"
#include "app/core/theme/pastel_button.h"
#include "app/core/utils/error_text.h"
#include "app/core/utils/unicode_trim.h"
#include "app/data/providers/class_log_providers.h"
#include "app/features/class_log/providers/day_status_provider.h"
#include "app/features/class_log/widgets/cell_dialog_parts.h"
#include "app/features/class_log/widgets/specialist_time_toggle.h"
#include "app/features/class_management/providers/class_info_providers.h"
#include "app/features/class_management/utils/homeroom_subjects.h"
#include "app/features/demo/services/demo_guard.h"
#include "app/shared/widgets/message_durations.h"
#include "platform/intl/korean_date_format.h"
#include "platform/state/consumer.h"
#include "platform/state/provider_scope.h"
#include "platform/ui/busy_indicator.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/drop_down.h"
#include "platform/ui/icons.h"
#include "platform/ui/message_bar.h"
#include "platform/ui/scroll_page.h"
#include "platform/ui/text_area.h"
#include "platform/ui/text_field.h"
#include "platform/ui/theme.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QStandardItemModel>
#include <QVBoxLayout>

#include <algorithm>

namespace quillory {

namespace {

// A short-lived message bar shown over `context`.
void showMessage(QWidget* context, const QString& text, ui::MessageKind kind) {
    ui::MessageBar::show(context, {.text = text, .kind = kind, .durationMs = kShortMessageMs});
}

// The glyph is put only into the visible text, and the accessible name is the bare text. Callers
// that change the text later (refresh, showPeriods) set both again in the same form.
QLabel* noteLabel(char16_t glyph, const QString& text, QWidget* parent) {
    auto* label = new QLabel(QString(QChar(glyph)) + QStringLiteral("  ") + text, parent);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    label->setAccessibleName(text);
    ui::setTextRole(label, ui::TextRole::BodySmall);
    return label;
}

// Keeps the first occurrence of each name in its original order. For example, [국어, 수학, 국어] becomes
// [국어, 수학].
QStringList withoutRepeats(const QStringList& names) {
    QStringList result;
    for (const QString& name : names) {
        if (!result.contains(name))
            result.append(name);
    }
    return result;
}

}  // namespace

// The dialog uses the container of the current ProviderScope, and the task completes when
// showDialog's task does.
QCoro::Task<> ClassLogCellDialog::show(QWidget* context, ClassLogCellRequest request) {
    auto shown = ui::showDialog(
        context, new ClassLogCellDialog(std::move(request), state::ProviderScope::container()));
    co_await shown;
}

// The subject list is only read here, to work out the starting values; refresh is what watches it.
// The consumer is created after every build step because refresh uses subjectBox_, banner_ and
// notTaught_. updateDismissal runs last so the starting texts do not count as typed.
ClassLogCellDialog::ClassLogCellDialog(ClassLogCellRequest request, state::ProviderContainer& container)
    : ui::Dialog(QString()), request_(std::move(request)), container_(container) {
    setMaximumDialogWidth(kMaxWidth);
    const QStringList subjects =
        withoutRepeats(homeroomSubjectsFor(request_.classInfo, container_.read(customSubjectListProvider)));
    const CellDialogStart start = cellDialogStart(request_, subjects);
    subject_ = start.subject;
    start_ = start.startPeriod;
    end_ = start.endPeriod;
    specialist_ = start.isSpecialistTime;
    subjectFollowsList_ = start.subjectFromList;
    initialUnit_ = start.unit;
    initialActivity_ = start.activity;

    content_ = new QWidget;
    auto* column = new QVBoxLayout(content_);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(12);
    // As tall as its fields; it scrolls only when the window is shorter.
    auto* scroll = new ui::FittingScrollArea(this);
    ui::makeScrollPage(scroll, content_);
    contentLayout()->addWidget(scroll, 1);
    buildTitle();
    buildNotices();
    buildFields();
    buildActions();
    consumer_ = new state::Consumer(this, container_, [this] { refresh(); });
    refresh();
    updateDismissal();
}

QSize ClassLogCellDialog::sizeHint() const {
    return {kMaxWidth, ui::Dialog::sizeHint().height()};
}

// The request date at midnight: the day argument of every repository call here.
QDateTime ClassLogCellDialog::day() const {
    return QDateTime(request_.date, QTime(0, 0));
}

// The title carries the date, and the dialog's accessible name is that title. The icon is "edit"
// when a record exists and "add" otherwise.
void ClassLogCellDialog::buildTitle() {
    const QString title =
        intl::formatDate(request_.date, QStringLiteral("M월 d일 (E)")) + QStringLiteral(" 수업일지");
    setAccessibleName(title);
    static_cast<QVBoxLayout*>(content_->layout())
        ->addLayout(cell_dialog_parts::titleRow(request_.hasRecord() ? ui::icons::edit : ui::icons::add,
                                                &AppColorsExtension::accent, title, content_));
}

// banner_ starts hidden with no text, and refresh fills it in and shows it when dayBannerText
// returns one. The note about a cleared cell is fixed and is added only for a cleared request.
void ClassLogCellDialog::buildNotices() {
    const AppColorsExtension& colors = AppColorsContext::colors(this);
    banner_ = noteLabel(ui::icons::info, QString(), content_);
    banner_->setStyleSheet(QStringLiteral("background: %1; color: %2; border-radius: 8px; padding: 8px;")
                               .arg(colors.pastelYellow.name(), kDarkOnPastel.name()));
    banner_->hide();
    content_->layout()->addWidget(banner_);
    if (request_.isCleared()) {
        content_->layout()->addWidget(noteLabel(
            ui::icons::block,
            QStringLiteral("이 칸은 \"수업 안 함\"으로 표시돼 있어요. 아래 [수업 안 함 취소]를 누르면 시간표 "
                           "과목으로 돌아가요."),
            content_));
    }
}

void ClassLogCellDialog::buildFields() {
    subjectBox_ = new ui::DropDown(content_);
    // Choosing a subject sets subjectTouched_, which stops refresh from replacing the choice with
    // the list's first subject.
    connect(subjectBox_, qOverload<int>(&QComboBox::activated), this, [this](int index) {
        subject_ = subjectBox_->itemData(index).toString();
        subjectTouched_ = true;
    });
    content_->layout()->addWidget(cell_dialog_parts::labelled(subjectBox_, QStringLiteral("과목"), content_));

    auto* periods = new QHBoxLayout;
    periods->setSpacing(12);
    // Each box goes under its caption before the next box is made: the caption's holder hands the focus to
    // its box, so a holder made after the next box would send Tab back to its own box.
    startBox_ = new ui::DropDown(content_);
    periods->addWidget(cell_dialog_parts::labelled(startBox_, QStringLiteral("시작 교시"), content_), 1);
    endBox_ = new ui::DropDown(content_);
    periods->addWidget(cell_dialog_parts::labelled(endBox_, QStringLiteral("종료 교시"), content_), 1);
    // For an ad hoc period, the request's period is the only choice and both boxes are disabled.
    // Otherwise the choices are 1 to maxPeriods; for example, 6 gives 1교시 to 6교시.
    const int first = request_.isAdhocPeriod() ? request_.period : 1;
    const int last = request_.isAdhocPeriod() ? request_.period : request_.maxPeriods();
    for (int period = first; period <= last; ++period) {
        startBox_->addItem(QStringLiteral("%1교시").arg(period), period);
        endBox_->addItem(QStringLiteral("%1교시").arg(period), period);
    }
    startBox_->setEnabled(!request_.isAdhocPeriod());
    endBox_->setEnabled(!request_.isAdhocPeriod());
    // A start past the current end pulls the end up with it: start 4 with end 2 makes the end 4.
    // An earlier start leaves the end as it was.
    connect(startBox_, qOverload<int>(&QComboBox::activated), this, [this](int index) {
        start_ = startBox_->itemData(index).toInt();
        end_ = std::max(end_, start_);
        showPeriods();
    });
    // An end before start_ is ignored, and showPeriods then puts the box back on end_.
    connect(endBox_, qOverload<int>(&QComboBox::activated), this, [this](int index) {
        const int chosen = endBox_->itemData(index).toInt();
        if (chosen >= start_)
            end_ = chosen;
        showPeriods();
    });
    static_cast<QVBoxLayout*>(content_->layout())->addLayout(periods);
    rangeNote_ = noteLabel(ui::icons::info, QString(), content_);
    ui::setTextColor(rangeNote_, ui::TextColor::Secondary);
    content_->layout()->addWidget(rangeNote_);
    showPeriods();

    unit_ = cell_dialog_parts::unitField(initialUnit_, content_);
    // Enter in the unit field moves the focus to the activity field.
    connect(unit_->edit(), &QLineEdit::returnPressed, this, [this] { activity_->edit()->setFocus(); });
    // Each edit rechecks dismissal, so once something is typed a tap outside no longer closes the
    // dialog.
    connect(unit_->edit(), &QLineEdit::textChanged, this, [this] { updateDismissal(); });
    content_->layout()->addWidget(unit_);

    activity_ = cell_dialog_parts::lessonField(QStringLiteral("학습활동"), initialActivity_, content_);
    connect(activity_->edit(), &QPlainTextEdit::textChanged, this, [this] { updateDismissal(); });
    content_->layout()->addWidget(activity_);

    toggle_ = new SpecialistTimeToggle(specialist_, content_);
    // The toggle only records the flag, and save sends it.
    connect(toggle_, &SpecialistTimeToggle::changed, this, [this](bool value) { specialist_ = value; });
    content_->layout()->addWidget(toggle_);
}

void ClassLogCellDialog::buildActions() {
    const AppColorsExtension& colors = AppColorsContext::colors(this);
    // "일지 지우기" exists only when a record exists, and "수업 안 함 취소" only for a cleared cell. Either
    // may be null later.
    if (request_.hasRecord()) {
        erase_ = addLeadingButton(QStringLiteral("일지 지우기"), ButtonStyle::Text);
        cell_dialog_parts::styleDeleteButton(erase_, colors);
        connect(erase_, &QPushButton::clicked, this, [this] { erase(); });
    }
    // Whether it is offered depends on the day's status; refresh shows or hides it.
    notTaught_ = addLeadingButton(QStringLiteral("수업 안 함"), ButtonStyle::Text);
    notTaught_->setIcon(ui::glyphIcon(ui::icons::block, colors.textSecondary, 18));
    notTaught_->hide();
    connect(notTaught_, &QPushButton::clicked, this, [this] { markNotTaught(); });
    if (request_.isCleared()) {
        undo_ = addLeadingButton(QStringLiteral("수업 안 함 취소"), ButtonStyle::Text);
        undo_->setIcon(ui::glyphIcon(ui::icons::undo, colors.textSecondary, 18));
        connect(undo_, &QPushButton::clicked, this, [this] { undoNotTaught(); });
    }
    cancel_ = addClosingButton(QStringLiteral("취소"), ButtonStyle::Text, false);
    save_ = addButton(QStringLiteral("저장"), ButtonStyle::Filled);
    cell_dialog_parts::styleSaveButton(save_, colors);
    // The busy indicator sits on the save button and turns on only while a write is running.
    saveBusy_ = new ui::BusyIndicator(save_, 16);
    connect(save_, &QPushButton::clicked, this, [this] { save(); });
    setLeadingWrapWidth(kActionsWrapWidth);
}

// Runs at construction and on every change of a watched provider. If the subject came from the
// list and the user has not picked one, it follows the list's first entry. For example, when [국어,
// 수학] becomes [수학, 국어], subject_ becomes 수학. "수업 안 함" is shown only when offersNotTaught allows it
// for this day's status.
void ClassLogCellDialog::refresh() {
    const QStringList subjects =
        withoutRepeats(homeroomSubjectsFor(request_.classInfo, consumer_->watch(customSubjectListProvider)));
    if (subjectFollowsList_ && !subjectTouched_ && !subjects.isEmpty() && subjects.first() != subject_)
        subject_ = subjects.first();
    showSubjects(subjects);

    const DayStatusInfo status = consumer_->watch(dayStatusProvider(request_.date));
    const std::optional<QString> banner = dayBannerText(request_, status);
    banner_->setVisible(banner.has_value());
    if (banner) {
        banner_->setText(QString(QChar(ui::icons::info)) + QStringLiteral("  ") + *banner);
        banner_->setAccessibleName(*banner);
    }
    notTaught_->setVisible(offersNotTaught(request_, status));
}

// The current subject is appended when it is missing from the list, so a saved subject that has
// left the list can still be shown. The box is rebuilt only when its item data differ from the
// wanted list. setCurrentIndex then selects subject_; when subject_ is empty, findData gives -1
// and the selection is cleared.
void ClassLogCellDialog::showSubjects(const QStringList& subjects) {
    QStringList items = subjects;
    if (!subject_.isEmpty() && !items.contains(subject_))
        items.append(subject_);
    QStringList shown;
    for (int index = 0; index < subjectBox_->count(); ++index)
        shown.append(subjectBox_->itemData(index).toString());
    // Only the list changes; the typed texts are never touched here.
    if (shown != items) {
        subjectBox_->clear();
        for (const QString& name : items)
            subjectBox_->addItem(SubjectCatalog::displayFull(name), name);
    }
    subjectBox_->setCurrentIndex(subjectBox_->findData(subject_));
}

// Both boxes are set from start_ and end_, and end items below the start are disabled and greyed.
// That only happens when the model is a QStandardItemModel, which is the QComboBox default. The
// range note appears only for more than one period; for example, start 2 and end 4 read "2~4교시
// 전체에…".
void ClassLogCellDialog::showPeriods() {
    startBox_->setCurrentIndex(startBox_->findData(start_));
    endBox_->setCurrentIndex(endBox_->findData(end_));
    // End periods before the start cannot be chosen.
    if (auto* model = qobject_cast<QStandardItemModel*>(endBox_->model())) {
        for (int index = 0; index < endBox_->count(); ++index) {
            QStandardItem* item = model->item(index);
            const bool allowed = endBox_->itemData(index).toInt() >= start_;
            item->setEnabled(allowed);
            item->setForeground(allowed ? QBrush() : QBrush(AppColorsContext::colors(this).textTertiary));
        }
    }
    rangeNote_->setVisible(start_ < end_);
    const QString note = QStringLiteral("%1~%2교시 전체에 동일한 내용이 저장됩니다").arg(start_).arg(end_);
    rangeNote_->setText(QString(QChar(ui::icons::info)) + QStringLiteral("  ") + note);
    rangeNote_->setAccessibleName(note);
}

// Counts as typed when either text differs from its starting value, or when the activity field
// reports an input-method composition still in progress.
bool ClassLogCellDialog::hasTypedText() const {
    return unit_->text() != initialUnit_ || activity_->text() != initialActivity_ || activity_->isComposing();
}

// A tap outside closes the dialog only when no write is running and nothing is typed. Escape
// closes it whenever no write is running.
void ClassLogCellDialog::updateDismissal() {
    const bool closable = !saving_ && !hasTypedText();
    setBarrierDismissible(closable);
    setEscapeDismisses(!saving_);
}

// erase_ and undo_ are null when they were never made, and the loop skips them.
void ClassLogCellDialog::setSaving(bool saving) {
    saving_ = saving;
    for (QPushButton* button : {erase_, notTaught_, undo_, cancel_, save_}) {
        if (button)
            button->setEnabled(!saving);
    }
    saveBusy_->setBusy(saving);
    updateDismissal();
}

// Checks run in order: a write already running or the demo guard, then an end before the start,
// then an empty subject. Compositions are committed before the texts are read, so a half-typed
// syllable is saved too. The lambda captures every value at this point, so edits made during the
// write do not change what is written. closeAfterWrite closes the dialog on success, or shows "저장
// 실패: " with the reason.
QCoro::Task<> ClassLogCellDialog::save() {
    if (saving_ || DemoGuard::blockWrite(this, container_))
        co_return;
    if (end_ < start_) {
        showMessage(this, QStringLiteral("종료 교시는 시작 교시보다 커야 합니다"), ui::MessageKind::Failure);
        co_return;
    }
    if (subject_.isEmpty()) {
        showMessage(this, QStringLiteral("과목을 선택해 주세요"), ui::MessageKind::Failure);
        co_return;
    }
    unit_->commitComposition();
    activity_->commitComposition();
    const auto repository = container_.read(classLogRepositoryProvider);
    setSaving(true);
    auto writing = cell_dialog_parts::closeAfterWrite(
        this,
        [repository, day = day(), start = start_, end = end_, subject = subject_,
         unit = unicodeTrimmed(unit_->text()), activity = unicodeTrimmed(activity_->text()),
         specialist = specialist_] {
            return repository->saveRange(day, start, end, subject, unit, activity, specialist);
        },
        [this] { setSaving(false); }, QStringLiteral("저장 실패: "));
    co_await writing;
}

// The guards run before the prompt and again after it, because the dialog may have been closed,
// finished or started another write while the prompt was open. Only the request's own period is
// cleared, not the chosen range. On success the message appears over this dialog, which then
// finishes.
QCoro::Task<> ClassLogCellDialog::markNotTaught() {
    if (saving_ || DemoGuard::blockWrite(this, container_))
        co_return;
    QPointer<ClassLogCellDialog> self(this);
    const int period = request_.period;
    auto asked = ui::confirm(
        this, {.title = QStringLiteral("이 시간 수업 안 함"),
               .message = QStringLiteral(
                              "%1교시를 \"수업 안 함\"으로 표시할까요?\n시간표 과목도 이 칸에서는 안 보이고 "
                              "시수에서 빠져요.\n나중에 이 칸을 다시 누르면 되돌릴 수 있어요.")
                              .arg(period),
               .confirmText = QStringLiteral("수업 안 함")});
    const bool yes = co_await asked;
    if (!yes || !self || isFinished() || saving_ || DemoGuard::blockWrite(this, container_))
        co_return;
    const auto repository = container_.read(classLogRepositoryProvider);
    setSaving(true);
    try {
        auto clearing = repository->clearCell(day(), period);
        co_await clearing;
        if (!self)
            co_return;
        setSaving(false);
        showMessage(this, QStringLiteral("%1교시를 \"수업 안 함\"으로 표시했어요").arg(period),
                    ui::MessageKind::Success);
        finish(true);
    } catch (...) {
        if (!self)
            co_return;
        setSaving(false);
        showMessage(this, QStringLiteral("저장 실패: ") + errorText(std::current_exception()),
                    ui::MessageKind::Failure);
    }
}

// Runs without a confirmation and deletes the cell for the request's period. Success closes the
// dialog, and failure keeps it open with "되돌리기 실패: " and the reason.
QCoro::Task<> ClassLogCellDialog::undoNotTaught() {
    if (saving_ || DemoGuard::blockWrite(this, container_))
        co_return;
    const auto repository = container_.read(classLogRepositoryProvider);
    setSaving(true);
    QPointer<ClassLogCellDialog> self(this);
    try {
        auto deleting = repository->deleteCell(day(), request_.period);
        co_await deleting;
        if (!self)
            co_return;
        setSaving(false);
        showMessage(this, QStringLiteral("\"수업 안 함\"을 취소했어요. 시간표 과목으로 돌아가요"),
                    ui::MessageKind::Success);
        finish(true);
    } catch (...) {
        if (!self)
            co_return;
        setSaving(false);
        showMessage(this, QStringLiteral("되돌리기 실패: ") + errorText(std::current_exception()),
                    ui::MessageKind::Failure);
    }
}

// The range is taken before the prompt, so the deletion covers exactly the periods named in it.
// The demo guard is checked only after the user confirms. The confirm button uses the pink pastel,
// the same colour as the erase button.
QCoro::Task<> ClassLogCellDialog::erase() {
    if (saving_)
        co_return;
    const AppColorsExtension& colors = AppColorsContext::colors(this);
    QPointer<ClassLogCellDialog> self(this);
    const int start = start_;
    const int end = end_;
    auto asked = ui::confirm(
        this, {.title = QStringLiteral("수업일지 지우기"),
               .message = periodsText(start, end) +
                          QStringLiteral(" 수업일지를 지울까요? 적은 단원·학습활동도 함께 지워져요."),
               .confirmText = QStringLiteral("지우기"),
               .confirmStyleSheet = pastelButtonSheet(colors.pastelPink, colors)});
    const bool yes = co_await asked;
    if (!yes || !self || isFinished() || saving_ || DemoGuard::blockWrite(this, container_))
        co_return;
    const auto repository = container_.read(classLogRepositoryProvider);
    // Busy like the other writes, so "저장" cannot run beside the deletion.
    setSaving(true);
    auto writing = cell_dialog_parts::closeAfterWrite(
        this, [repository, day = day(), start, end] { return repository->deleteRange(day, start, end); },
        [this] { setSaving(false); }, QStringLiteral("삭제 실패: "));
    co_await writing;
}

}  // namespace quillory
