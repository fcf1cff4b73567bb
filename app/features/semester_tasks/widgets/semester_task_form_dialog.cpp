/*
 * Runs the add and edit dialog for a semester task. show opens the dialog and resolves to its
 * result as a bool. The constructor fills the fields from an existing task when one is given.
 * submit checks the title, builds a SemesterTaskInput and awaits the caller's save callback. On
 * success it closes with true; on failure it stays open and shows the error. While saving_ is set,
 * the controls are disabled and the dialog cannot be dismissed.
 */
#include "app/features/semester_tasks/widgets/semester_task_form_dialog.h"

#include "app/shared/widgets/failure_message.h"
#include "platform/core/clock.h"
#include "platform/ui/busy_indicator.h"
#include "platform/ui/date_picker_dialog.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/icons.h"
#include "platform/ui/labelled_field.h"
#include "platform/ui/text_area.h"
#include "platform/ui/text_field.h"
#include "platform/ui/theme.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

namespace quillory {

namespace {

constexpr int kMaxWidth = 480;
constexpr int kMemoLines = 3;

QString deadlineText(const std::optional<QDate>& deadline) {
    // With no deadline the button invites a pick instead of showing a date.
    return deadline ? deadline->toString(QStringLiteral("yyyy.MM.dd")) : QStringLiteral("날짜 선택");
}

}  // namespace

const QStringList SemesterTaskFormDialog::kCategories{QStringLiteral("평가"), QStringLiteral("생기부"),
                                                      QStringLiteral("학년말"), QStringLiteral("기타")};

QCoro::Task<bool> SemesterTaskFormDialog::show(QWidget* context, std::optional<SemesterTask> task,
                                               Save save) {
    auto shown = ui::showDialog(context, new SemesterTaskFormDialog(std::move(task), std::move(save)));
    const QVariant result = co_await shown;
    // The result is true after a successful save, which calls finish(true). Any other result that
    // does not convert to true gives false.
    co_return result.toBool();
}

SemesterTaskFormDialog::SemesterTaskFormDialog(std::optional<SemesterTask> task, Save save, QWidget* parent)
    : ui::Dialog(task ? QStringLiteral("업무 수정") : QStringLiteral("업무 추가"), parent),
      task_(std::move(task)),
      save_(std::move(save)) {
    contentLayout()->setSpacing(12);

    title_ = new ui::TextField(QString(), QStringLiteral("업무 제목 (필수)"), this);
    contentLayout()->addWidget(title_);
    titleError_ = new QLabel(QStringLiteral("제목을 입력해주세요"), this);
    ui::setTextRole(titleError_, ui::TextRole::BodySmall);
    ui::setTextColor(titleError_, ui::TextColor::Error);
    titleError_->hide();
    contentLayout()->addWidget(titleError_);

    auto* categoryBox = new QWidget(this);
    category_ = new QComboBox(categoryBox);
    category_->setPlaceholderText(QStringLiteral("카테고리 (선택)"));
    // "없음" carries no data, so currentData() is an invalid QVariant for it and submit saves no
    // category. Each listed category carries its own text as data.
    category_->addItem(QStringLiteral("없음"));
    for (const QString& category : kCategories)
        category_->addItem(category, category);
    ui::layOutLabelledField(categoryBox, category_, QStringLiteral("분류 (선택)"),
                            QStringLiteral("카테고리 (선택)"));
    contentLayout()->addWidget(categoryBox);

    auto* deadlineRow = new QHBoxLayout;
    deadlineRow->setSpacing(4);
    auto* deadlineCaption = new QLabel(QStringLiteral("마감일:"), this);
    ui::setTextColor(deadlineCaption, ui::TextColor::Secondary);
    deadlineRow->addWidget(deadlineCaption);
    deadlineButton_ = new QPushButton(this);
    deadlineButton_->setProperty("variant", QStringLiteral("text"));
    deadlineButton_->setCursor(Qt::PointingHandCursor);
    connect(deadlineButton_, &QPushButton::clicked, this, [this] { pickDeadline(); });
    deadlineRow->addWidget(deadlineButton_);
    clearDeadline_ = new ui::IconButton(ui::icons::close, QStringLiteral("마감일 제거"), this);
    clearDeadline_->setGlyphSize(16);
    connect(clearDeadline_, &QToolButton::clicked, this, [this] { setDeadline(std::nullopt); });
    deadlineRow->addWidget(clearDeadline_);
    deadlineRow->addStretch(1);
    contentLayout()->addLayout(deadlineRow);

    memo_ = new ui::TextArea(QString(), QStringLiteral("메모 (선택)"), this);
    const int lineHeight = memo_->edit()->fontMetrics().lineSpacing();
    // The memo is sized to three lines plus 24 pixels of padding: with an 18-pixel line spacing it
    // is 78 pixels tall.
    memo_->edit()->setFixedHeight(kMemoLines * lineHeight + 24);
    contentLayout()->addWidget(memo_);

    cancel_ = addClosingButton(QStringLiteral("취소"), ButtonStyle::Text, false);
    submit_ = addButton(task_ ? QStringLiteral("수정") : QStringLiteral("추가"), ButtonStyle::Filled);
    submitBusy_ = new ui::BusyIndicator(submit_, 16);
    connect(submit_, &QPushButton::clicked, this, [this] { submit(); });

    if (task_) {
        title_->setText(task_->title);
        if (task_->category) {
            // A category this version does not offer is kept as it is stored.
            if (category_->findData(*task_->category) < 0)
                category_->addItem(*task_->category, *task_->category);
            category_->setCurrentIndex(category_->findData(*task_->category));
        }
        memo_->setText(task_->memo.value_or(QString()));
    }
    // The stored deadline is an instant; the dialog shows and edits only its local date.
    setDeadline(task_ && task_->deadline ? std::optional<QDate>(task_->deadline->toLocalTime().date())
                                         : std::nullopt);

    // The keyboard's action key moves on from the title.
    connect(title_->edit(), &QLineEdit::returnPressed, this,
            [this] { category_->setFocus(Qt::TabFocusReason); });
    connect(title_, &ui::TextField::shownTextChanged, this, [this] { showState(); });
    connect(memo_->edit(), &QPlainTextEdit::textChanged, this, [this] { showState(); });
    // The focus proxy sends focus given to the dialog to the title field.
    setFocusProxy(title_->edit());
    // Sets the starting enabled and dismissible state before any edit.
    showState();
}

QSize SemesterTaskFormDialog::sizeHint() const {
    return {kMaxWidth, ui::Dialog::sizeHint().height()};
}

QCoro::Task<> SemesterTaskFormDialog::pickDeadline() {
    QPointer<SemesterTaskFormDialog> self(this);
    const ui::PickerRange range = ui::PickerRange::schoolDates();
    // The picker opens on the current deadline, or on today when there is none. clamp moves that
    // start into the school date range the picker allows.
    auto picking = ui::pickDate(this, range.clamp(deadline_.value_or(Clock::current().today())),
                                QStringLiteral("마감일 선택"), range);
    const std::optional<QDate> picked = co_await picking;
    // The pick is dropped if the dialog is gone, the picker was cancelled, or a save began while
    // it was open.
    if (self && picked && !saving_)
        setDeadline(picked);
}

void SemesterTaskFormDialog::setDeadline(std::optional<QDate> deadline) {
    deadline_ = deadline;
    deadlineButton_->setText(deadlineText(deadline_));
    deadlineButton_->setAccessibleName(QStringLiteral("마감일: ") + deadlineText(deadline_));
    clearDeadline_->setVisible(deadline_.has_value());
}

QCoro::Task<> SemesterTaskFormDialog::submit() {
    // A second submit while a save is pending, such as a double click, returns at once.
    if (saving_)
        co_return;
    // A syllable still being composed belongs to what was typed.
    title_->commitComposition();
    memo_->commitComposition();
    const QString title = title_->text().trimmed();
    // A title of only spaces counts as empty. When the title is valid, these lines clear an error
    // shown by an earlier attempt.
    titleError_->setVisible(title.isEmpty());
    title_->setError(title.isEmpty());
    if (title.isEmpty())
        co_return;
    const QString memo = memo_->text().trimmed();
    const QVariant category = category_->currentData();
    SemesterTaskInput input{
        .title = title,
        .category = category.isValid() ? std::optional<QString>(category.toString()) : std::nullopt,
        .deadline = deadline_,
        .memo = memo.isEmpty() ? std::nullopt : std::optional<QString>(memo),
    };
    QPointer<SemesterTaskFormDialog> self(this);
    // setSaving runs before the await, so the fields, both buttons and dismissal are locked while
    // the save is pending.
    setSaving(true);
    try {
        auto saving = save_(std::move(input));
        co_await saving;
    } catch (...) {
        // After a failure the dialog unlocks and stays open with everything typed still in place.
        if (self) {
            setSaving(false);
            showCurrentFailure(this, QStringLiteral("저장 실패: "), 4000);
        }
        co_return;
    }
    // After success the dialog closes and never unlocks.
    if (self)
        finish(true);
}

void SemesterTaskFormDialog::setSaving(bool saving) {
    saving_ = saving;
    submitBusy_->setBusy(saving);
    showState();
}

bool SemesterTaskFormDialog::holdsTypedText() const {
    // For a new task the baseline is empty text, so any typed title or memo counts as typed text.
    const QString title = task_ ? task_->title : QString();
    const QString memo = task_ ? task_->memo.value_or(QString()) : QString();
    // Compares the title the field shows and the memo with the stored values, and also counts a
    // memo syllable still being composed.
    return title_->shownText() != title || memo_->isComposing() || memo_->text() != memo;
}

void SemesterTaskFormDialog::showState() {
    for (QWidget* control : std::initializer_list<QWidget*>{title_, category_, deadlineButton_,
                                                            clearDeadline_, memo_, cancel_, submit_})
        control->setEnabled(!saving_);
    // Typed text or a save under way is not given up to a stray tap beside the dialog or Escape.
    setDismissible(!saving_ && !holdsTypedText());
}

}  // namespace quillory
