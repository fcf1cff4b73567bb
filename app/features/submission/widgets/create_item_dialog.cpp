/*
 * Runs the dialog that adds or edits a submission item. show() opens it with the current provider
 * container and turns the dialog's result into an optional id. Every edit, busy change or due-date
 * change ends in showState(). showState() updates the due-date row, enables or disables the
 * controls, and decides whether a tap beside the dialog or Escape may close it. save() commits any
 * text still being composed, checks the title, then adds or updates through the repository. On
 * success it finishes with the item's id; on failure it keeps the dialog open and shows a failure
 * bar.
 */
#include "app/features/submission/widgets/create_item_dialog.h"

#include "app/core/utils/error_text.h"
#include "app/features/demo/services/demo_guard.h"
#include "app/features/submission/providers/submission_providers.h"
#include "platform/core/clock.h"
#include "platform/state/provider_scope.h"
#include "platform/ui/busy_indicator.h"
#include "platform/ui/date_picker_dialog.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/icons.h"
#include "platform/ui/message_bar.h"
#include "platform/ui/text_area.h"
#include "platform/ui/text_field.h"
#include "platform/ui/theme.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>

#include <algorithm>

namespace quillory {

namespace {

constexpr int kCreateDialogMaxWidth = 480;
constexpr int kDescriptionLines = 2;
const QString kTitleMissing = QStringLiteral("제목을 입력해주세요");

// The days the due-date picker offers: from a day ago (or an earlier due date) to 1 January two years on.
ui::PickerRange dueDateRange(const QDateTime& now, const std::optional<QDateTime>& chosen) {
    // The first pickable day is the date 24 hours before now. A due date that is earlier still
    // moves that first day back to it.
    QDate first = now.addSecs(-24 * 3600).date();
    if (chosen && chosen->date() < first)
        first = chosen->date();
    return {first, QDate(now.date().year() + 2, 1, 1)};
}

}  // namespace

// Cancel closes with an invalid QVariant, which becomes nullopt. A successful save finishes with
// the id string.
QCoro::Task<std::optional<QString>> CreateItemDialog::show(QWidget* context,
                                                           std::optional<SubmissionItem> item) {
    auto shown =
        ui::showDialog(context, new CreateItemDialog(std::move(item), state::ProviderScope::container()));
    const QVariant result = co_await shown;
    co_return result.isValid() ? std::optional(result.toString()) : std::nullopt;
}

// The window title shows whether an item is being changed or added.
CreateItemDialog::CreateItemDialog(std::optional<SubmissionItem> item, state::ProviderContainer& container,
                                   QWidget* parent)
    : ui::Dialog(item ? QStringLiteral("제출 항목 수정") : QStringLiteral("제출 항목 추가"), parent),
      container_(container),
      item_(std::move(item)),
      dueDate_(item_ ? item_->dueDate : std::nullopt) {
    title_ = new ui::TextField(QStringLiteral("제목"), QStringLiteral("예: 과학 보고서"), this);
    title_->setText(item_ ? item_->title : QString());
    contentLayout()->addWidget(title_);
    titleError_ = new QLabel(this);
    titleError_->setTextFormat(Qt::PlainText);
    ui::setTextRole(titleError_, ui::TextRole::Caption);
    ui::setTextColor(titleError_, ui::TextColor::Error);
    titleError_->hide();
    contentLayout()->addWidget(titleError_);
    // Any edit to the title hides an earlier "blank title" error. It also rechecks whether the
    // dialog may be dismissed.
    connect(title_, &ui::TextField::shownTextChanged, this, [this] {
        title_->setError(false);
        titleError_->hide();
        showState();
    });

    description_ = new ui::TextArea(QStringLiteral("설명 (선택)"), QString(), this);
    description_->setText(item_ ? item_->description.value_or(QString()) : QString());
    connect(description_->edit(), &QPlainTextEdit::textChanged, this, [this] { showState(); });
    // The action key of the title moves on to the description.
    connect(title_->edit(), &QLineEdit::returnPressed, this, [this] { description_->edit()->setFocus(); });
    description_->setVisibleLines(kDescriptionLines);
    contentLayout()->addWidget(description_);

    auto* due = new QHBoxLayout;
    due->setSpacing(8);
    dueText_ = new QLabel(this);
    dueText_->setTextFormat(Qt::PlainText);
    ui::setTextRole(dueText_, ui::TextRole::Body);
    due->addWidget(dueText_, 1);
    pickDue_ = new QPushButton(this);
    pickDue_->setProperty("variant", QStringLiteral("text"));
    pickDue_->setCursor(Qt::PointingHandCursor);
    pickDue_->setIcon(ui::glyphIcon(ui::icons::calendarToday, ui::themeOf(this).colors.textSecondary, 18));
    connect(pickDue_, &QPushButton::clicked, this, [this] { pickDate(); });
    due->addWidget(pickDue_);
    clearDue_ = new ui::IconButton(ui::icons::close, QStringLiteral("마감일 제거"), this);
    clearDue_->setGlyphSize(18);
    connect(clearDue_, &QAbstractButton::clicked, this, [this] {
        dueDate_.reset();
        showState();
    });
    due->addWidget(clearDue_);
    contentLayout()->addLayout(due);

    // The Cancel button closes the dialog with an invalid QVariant, which show() turns into no id.
    cancel_ = addClosingButton(QStringLiteral("취소"), ButtonStyle::Outlined, QVariant());
    save_ = addButton(QStringLiteral("저장"), ButtonStyle::Filled);
    for (QPushButton* button : {cancel_, save_})
        button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    connect(save_, &QPushButton::clicked, this, [this] { save(); });
    // While a save is running, the spinner shows on the Save button.
    saveBusy_ = new ui::BusyIndicator(save_, 16);
    // When the dialog takes focus, the focus goes to the title field.
    setFocusProxy(title_->edit());
    showState();
}

QSize CreateItemDialog::sizeHint() const {
    return {kCreateDialogMaxWidth, ui::Dialog::sizeHint().height()};
}

// Returns an empty string while the error label is hidden, even if the label still holds old text.
QString CreateItemDialog::titleError() const {
    return titleError_->isVisible() ? titleError_->text() : QString();
}

// Text counts as typed when either field is still composing, or when it differs from the item's
// stored values. For a new item, those stored values are empty.
bool CreateItemDialog::holdsTypedText() const {
    const QString title = item_ ? item_->title : QString();
    const QString description = item_ ? item_->description.value_or(QString()) : QString();
    return title_->isComposing() || description_->isComposing() || title_->text() != title ||
           description_->text() != description;
}

void CreateItemDialog::showState() {
    dueText_->setText(dueDate_ ? QStringLiteral("마감일: ") + dueDate_->toString(QStringLiteral("yyyy-MM-dd"))
                               : QStringLiteral("마감일 없음"));
    pickDue_->setText(dueDate_ ? QStringLiteral("변경") : QStringLiteral("마감일 선택"));
    clearDue_->setVisible(dueDate_.has_value());
    for (QWidget* control :
         std::initializer_list<QWidget*>{title_, description_, pickDue_, clearDue_, cancel_})
        control->setEnabled(!busy_);
    // Save is enabled separately from the other controls, but it follows the same busy flag.
    save_->setEnabled(!busy_);
    // Typed text or a save under way is not given up to a stray tap beside the dialog or Escape.
    const bool dismissible = !busy_ && !holdsTypedText();
    setBarrierDismissible(dismissible);
    setEscapeDismisses(dismissible);
}

void CreateItemDialog::setBusy(bool busy) {
    busy_ = busy;
    saveBusy_->setBusy(busy, QStringLiteral("저장 중..."));
    showState();
}

QCoro::Task<> CreateItemDialog::pickDate() {
    // No date can be picked while a save is running.
    if (busy_)
        co_return;
    QPointer<CreateItemDialog> self(this);
    const QDateTime now = Clock::current().now();
    auto picked = ui::pickDate(this, dueDate_ ? dueDate_->date() : now.date(), QStringLiteral("날짜 선택"),
                               dueDateRange(now, dueDate_));
    const std::optional<QDate> day = co_await picked;
    // The dialog may have been closed, or finished by a save, while the picker was open.
    if (!self || isFinished() || !day)
        co_return;
    // The picked day is stored at midnight.
    dueDate_ = QDateTime(*day, QTime(0, 0));
    showState();
}

QCoro::Task<> CreateItemDialog::save() {
    if (busy_)
        co_return;
    // Syllables still being composed belong to what is saved.
    title_->commitComposition();
    description_->commitComposition();
    // The demo guard runs after the commit, so text typed so far stays in the fields when it
    // blocks the save.
    if (DemoGuard::blockWrite(this, container_))
        co_return;
    const QString title = title_->text().trimmed();
    // Only spaces, for example "   ", trim to empty and are refused in the field, with focus sent
    // back to it.
    if (title.isEmpty()) {
        title_->setError(true);
        titleError_->setText(kTitleMissing);
        titleError_->show();
        title_->edit()->setFocus();
        co_return;
    }
    const QString description = description_->text().trimmed();
    // The values are copied before the await; the code after it reads only these copies.
    const std::optional<QDateTime> dueDate = dueDate_;
    const std::optional<SubmissionItem> item = item_;
    QPointer<CreateItemDialog> self(this);
    const auto repository = container_.read(submissionRepositoryProvider);
    setBusy(true);
    try {
        QString id;
        if (item) {
            auto write = repository->updateItemFields(item->id, title, description, dueDate);
            co_await write;
            id = item->id;
        } else {
            // When adding, an empty description is sent as none. When changing an item, the
            // trimmed text is passed on even if it is empty.
            auto write = repository->addItem(
                title, description.isEmpty() ? std::nullopt : std::optional(description), dueDate);
            id = co_await write;
        }
        // If the dialog was closed during the write, nothing more is done.
        if (!self || isFinished())
            co_return;
        // Busy is cleared before finish, so the controls are enabled again when the dialog hands
        // back the id.
        setBusy(false);
        finish(id);
    } catch (...) {
        // After a failed write the dialog stays open, with the fields enabled again, so the user
        // can retry.
        if (!self || isFinished())
            co_return;
        setBusy(false);
        ui::MessageBar::show(this,
                             ui::Message{QStringLiteral("저장 실패: ") + errorText(std::current_exception()),
                                         ui::MessageKind::Failure});
    }
}

}  // namespace quillory
