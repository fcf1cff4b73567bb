/*
 * A modal dialog that adds a to-do, or edits one when an initial item is given. The title field
 * grows as lines are typed, and the deadline is picked as a date and kept in deadline_. save
 * writes through the to-do repository while setSaving disables every control. updateEscape runs
 * again after each text change and each change of the saving state, so whether Escape may close
 * the dialog always follows the current input.
 */
#include "app/features/todo/widgets/todo_edit_dialog.h"

#include "app/core/theme/app_colors_extension.h"
#include "app/core/utils/error_text.h"
#include "app/features/demo/services/demo_guard.h"
#include "app/features/todo/providers/todo_providers.h"
#include "app/features/todo/utils/todo_order.h"
#include "app/shared/widgets/glyph_label.h"
#include "platform/core/clock.h"
#include "platform/state/provider_scope.h"
#include "platform/ui/busy_indicator.h"
#include "platform/ui/date_picker_dialog.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/icons.h"
#include "platform/ui/message_bar.h"
#include "platform/ui/text_area.h"
#include "platform/ui/theme.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace quillory {

namespace {

constexpr int kMaxWidth = 480;
constexpr int kMaxTitleLines = 8;

void showFailure(QWidget* context, const QString& text) {
    ui::MessageBar::show(context, ui::Message{text, ui::MessageKind::Failure, 4000});
}

}  // namespace

QCoro::Task<> TodoEditDialog::show(QWidget* context, std::optional<TodoItem> initial) {
    // The task finishes when showDialog's task does.
    auto shown = ui::showDialog(context, new TodoEditDialog(std::move(initial)));
    co_await shown;
}

TodoEditDialog::TodoEditDialog(std::optional<TodoItem> initial, QWidget* parent)
    : ui::Dialog(QString(), parent), initial_(std::move(initial)) {
    const QString heading = initial_ ? QStringLiteral("할 일 수정") : QStringLiteral("할 일 추가");
    setAccessibleName(heading);
    // A click outside the dialog does not close it, so a half-typed to-do is not dropped by
    // accident.
    setBarrierDismissible(false);
    setMaximumDialogWidth(kMaxWidth);
    contentLayout()->setSpacing(12);

    auto* titleRow = new QHBoxLayout;
    titleRow->setSpacing(8);
    titleRow->addWidget(new GlyphLabel(ui::icons::checkCircle, 20, &AppColorsExtension::pastelMint, this));
    auto* headingLabel = new QLabel(heading, this);
    ui::setTextRole(headingLabel, ui::TextRole::Subtitle);
    titleRow->addWidget(headingLabel, 1);
    close_ = new ui::IconButton(ui::icons::close, QStringLiteral("닫기"), this);
    connect(close_, &QToolButton::clicked, this, [this] { dismiss(); });
    titleRow->addWidget(close_);
    contentLayout()->addLayout(titleRow);

    title_ = new ui::TextArea(QString(), QStringLiteral("할 일 내용"), this);
    title_->edit()->setInputMethodHints(Qt::ImhNoPredictiveText | Qt::ImhNoAutoUppercase);
    title_->setVisibleLines(1);
    // One line at first, growing with the lines typed.
    connect(title_->edit(), &QPlainTextEdit::textChanged, this, [this] {
        // The visible line count follows the document's lines, clamped to 1..8; e.g. 12 typed
        // lines show 8.
        const int lines = title_->edit()->document()->lineCount();
        title_->setVisibleLines(std::clamp(lines, 1, kMaxTitleLines));
        updateEscape();
    });
    contentLayout()->addWidget(title_);

    auto* deadlineRow = new QHBoxLayout;
    deadlineRow->setSpacing(4);
    deadlineButton_ = new QPushButton(this);
    deadlineButton_->setProperty("variant", QStringLiteral("text"));
    deadlineButton_->setCursor(Qt::PointingHandCursor);
    deadlineButton_->setIcon(
        ui::glyphIcon(ui::icons::calendarToday, AppColorsContext::colors(this).pastelBlue, 18));
    connect(deadlineButton_, &QPushButton::clicked, this, [this] { pickDeadline(); });
    deadlineRow->addWidget(deadlineButton_);
    clearDeadline_ = new ui::IconButton(ui::icons::close, QStringLiteral("기한 제거"), this);
    clearDeadline_->setGlyphSize(16);
    connect(clearDeadline_, &QToolButton::clicked, this, [this] { setDeadline(std::nullopt); });
    deadlineRow->addWidget(clearDeadline_);
    deadlineRow->addStretch(1);
    contentLayout()->addLayout(deadlineRow);

    cancel_ = addClosingButton(QStringLiteral("취소"), ButtonStyle::Text, QVariant());
    submit_ = addButton(initial_ ? QStringLiteral("저장") : QStringLiteral("추가"), ButtonStyle::Filled);
    // The busy indicator sits on the submit button and is switched on by setSaving.
    submitBusy_ = new ui::BusyIndicator(submit_, 16);
    connect(submit_, &QPushButton::clicked, this, [this] { save(); });

    if (initial_)
        title_->setText(initial_->title);
    // An existing deadline is shown as its local calendar date; the time part is dropped here, and
    // save later sends midnight of the chosen date.
    setDeadline(initial_ && initial_->deadline
                    ? std::optional<QDate>(initial_->deadline->toLocalTime().date())
                    : std::nullopt);
    setFocusProxy(title_->edit());
    updateEscape();
}

QSize TodoEditDialog::sizeHint() const {
    // Always asks for the maximum width, keeping only the base class's height.
    return {kMaxWidth, ui::Dialog::sizeHint().height()};
}

QCoro::Task<> TodoEditDialog::pickDeadline() {
    QPointer<TodoEditDialog> self(this);
    const QDate today = Clock::current().today();
    // A deadline held from long ago (or far ahead) opens the picker at the nearest end of its range.
    const ui::PickerRange range = todoDeadlineRange(today);
    auto picking =
        ui::pickDate(this, range.clamp(deadline_.value_or(today)), QStringLiteral("기한 설정"), range);
    const std::optional<QDate> picked = co_await picking;
    // Applies the result only if the dialog still exists, a date was chosen rather than cancelled,
    // and no save began while the picker was open.
    if (self && picked && !saving_)
        setDeadline(picked);
}

// Keeps deadline_, the button's text and accessible name, and the clear button in step; the clear
// button is shown only when a deadline is set.
void TodoEditDialog::setDeadline(std::optional<QDate> deadline) {
    deadline_ = deadline;
    const QString text =
        deadline ? deadline->toString(QStringLiteral("yyyy-MM-dd")) : QStringLiteral("기한 설정");
    deadlineButton_->setText(text);
    deadlineButton_->setAccessibleName(deadline ? QStringLiteral("기한 ") + text : text);
    clearDeadline_->setVisible(deadline.has_value());
}

QCoro::Task<> TodoEditDialog::save() {
    // Further clicks while a write is in flight do nothing.
    if (saving_)
        co_return;
    state::ProviderContainer& container = state::ProviderScope::container();
    if (DemoGuard::blockWrite(this, container))
        co_return;
    // A syllable still being composed belongs to the title.
    title_->commitComposition();
    const QString title = title_->text().trimmed();
    if (title.isEmpty()) {
        showFailure(this, QStringLiteral("할 일 내용을 입력해주세요"));
        co_return;
    }
    // A chosen date becomes midnight of that day; no deadline stays nullopt.
    const std::optional<QDateTime> deadline =
        deadline_ ? std::optional<QDateTime>(QDateTime(*deadline_, QTime(0, 0))) : std::nullopt;
    const std::shared_ptr<TodoRepository> repository = container.read(todoRepositoryProvider);
    QPointer<TodoEditDialog> self(this);
    setSaving(true);
    try {
        if (initial_) {
            // The fourth argument is true exactly when no deadline is set.
            auto update = repository->updateTodo(initial_->id, title, deadline, !deadline.has_value());
            co_await update;
        } else {
            auto add = repository->addTodo(title, deadline);
            co_await add;
        }
    } catch (...) {
        // If the dialog closed during the write, nothing is touched; otherwise the controls are
        // re-enabled and the error is shown so the user can try again.
        if (self) {
            setSaving(false);
            showFailure(this, QStringLiteral("저장 실패: ") + errorText(std::current_exception()));
        }
        co_return;
    }
    // Dismisses only after a successful write, and only if the dialog still exists.
    if (self)
        dismiss();
}

void TodoEditDialog::setSaving(bool saving) {
    saving_ = saving;
    submitBusy_->setBusy(saving);
    // The close button, the title, both deadline controls and both action buttons are disabled
    // together, so nothing can change during the write.
    for (QWidget* control :
         std::initializer_list<QWidget*>{close_, title_, deadlineButton_, clearDeadline_, cancel_, submit_})
        control->setEnabled(!saving);
    updateEscape();
}

bool TodoEditDialog::holdsTypedText() const {
    // An uncommitted input-method composition counts as typed text; otherwise the text is compared
    // with the starting title, which is empty when adding.
    return title_->isComposing() || title_->text() != (initial_ ? initial_->title : QString());
}

// Escape closes the dialog only while nothing typed would be lost and no save is under way.
void TodoEditDialog::updateEscape() {
    setEscapeDismisses(!saving_ && !holdsTypedText());
}

}  // namespace quillory
