/*
 * Implements the dialog that writes a new work-log entry, or edits the one it was given. The
 * constructor builds a scrolling column row by row: header and title, category chips, deadline and
 * completion, edit/preview toggle, then the body box. It adds the action buttons and subscribes to
 * the category list so the chips follow it. Edits live in the widgets plus category_ and deadline_
 * until save() turns them into an entry and awaits the repository. Meanwhile saving_ disables the
 * buttons, and each coroutine holds a QPointer so it stops if the dialog was destroyed while
 * waiting.
 */
#include "app/features/work_log/widgets/work_log_edit_dialog.h"

#include "app/core/theme/app_colors_extension.h"
#include "app/core/theme/app_typography.h"
#include "app/core/theme/pastel_button.h"
#include "app/core/utils/error_text.h"
#include "app/core/utils/unicode_trim.h"
#include "app/data/providers/shared_data_providers.h"
#include "app/features/demo/services/demo_guard.h"
#include "app/features/work_log/providers/work_log_providers.h"
#include "app/features/work_log/widgets/category_name_dialog.h"
#include "app/features/work_log/widgets/simple_markdown.h"
#include "app/features/work_log/widgets/work_log_chips.h"
#include "app/shared/widgets/glyph_label.h"
#include "platform/core/clock.h"
#include "platform/intl/korean_date_format.h"
#include "platform/state/consumer.h"
#include "platform/state/provider_scope.h"
#include "platform/ui/busy_indicator.h"
#include "platform/ui/date_picker_dialog.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/flow_layout.h"
#include "platform/ui/icons.h"
#include "platform/ui/message_bar.h"
#include "platform/ui/plain_text.h"
#include "platform/ui/scroll_page.h"
#include "platform/ui/segmented_toggle.h"
#include "platform/ui/text_area.h"
#include "platform/ui/text_field.h"
#include "platform/ui/theme.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace quillory {

namespace {

// These are the toggle's segment values and also the body stack's page indexes: the editor is page
// 0, the preview page 1.
enum Mode { editMode, previewMode };

constexpr int kHelpTooltipMs = 6000;
const QString kHelp = QStringLiteral(
    "글꼴 꾸미기(선택)\n• 줄 맨 앞에 \"# \" → 큰 제목\n• 줄 맨 앞에 \"- \" → 목록\n"
    "• 글자 양쪽에 ** → 굵게  (예: **중요**)\n• 글자 양쪽에 * → 기울임\n\"미리보기\"를 누르면 꾸민 모습을 볼 "
    "수 있어요.");
const QString kBodyHint = QStringLiteral(
    "본문을 입력하세요.\n\n줄 앞에 \"- \"를 쓰면 목록이 돼요. 더 많은 꾸미기는 오른쪽 위 ? 를 눌러 보세요.");

QLabel* metaLabel(const QString& text, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setTextFormat(Qt::PlainText);
    ui::setTextRole(label, ui::TextRole::BodySmall);
    ui::setTextColor(label, ui::TextColor::Secondary);
    return label;
}

// The editor's category chips look like the page's, with a slightly stronger resting outline.
WorkLogChip* selectChip(WorkLogChip* chip) {
    chip->setRestingOutlineWidth(0.8);
    return chip;
}

// The days the deadline picker offers: 1 January of last year to 1 January of the year after next.
ui::PickerRange deadlineRange(QDate today) {
    // For example, any day in 2025 gives a range from 2024-01-01 to 2027-01-01.
    return {QDate(today.year() - 1, 1, 1), QDate(today.year() + 2, 1, 1)};
}

// The repository and entry are held by value in the coroutine frame, so they outlive the caller
// across the await. isNew chooses add over update.
QCoro::Task<> writeEntry(std::shared_ptr<WorkLogRepository> repository, WorkLogEntry entry, bool isNew) {
    if (isNew) {
        auto adding = repository->add(entry);
        co_await adding;
    } else {
        auto updating = repository->update(entry);
        co_await updating;
    }
}

QCoro::Task<> deleteStored(std::shared_ptr<WorkLogRepository> repository, QString id) {
    auto removing = repository->remove(id);
    co_await removing;
}

void showFailure(QWidget* context, const QString& text) {
    ui::MessageBar::show(context, {.text = text, .kind = ui::MessageKind::Failure, .durationMs = 4000});
}

// The body box asks for its least height and takes whatever room the dialog has beyond it, up to its
// greatest; the dialog asks for that room (see heightForWidth).
class BodyBox : public QFrame {
public:
    using QFrame::QFrame;
    // Because the preferred height reports the least height, the dialog's natural height counts
    // the body at its least, and fitted() then adds the room the body can still take.
    QSize sizeHint() const override { return {QFrame::sizeHint().width(), minimumHeight()}; }
};

// The most the dialog grows to: the window's height less 48, from 400 to 720.
int mostHeightIn(const QWidget* dialog) {
    const QWidget* window = dialog->parentWidget() ? dialog->parentWidget()->window() : nullptr;
    // Examples: a 900 px window gives 852, capped to 720. A 420 px window gives 372, raised to
    // 400. With no parent window 800 is assumed, giving 752, which is capped to 720.
    return qBound(400, (window ? window->height() : 800) - 48, 720);
}

}  // namespace

QCoro::Task<> WorkLogEditDialog::show(QWidget* context, std::optional<WorkLogEntry> initial) {
    auto shown =
        ui::showDialog(context, new WorkLogEditDialog(std::move(initial), state::ProviderScope::container()));
    co_await shown;
}

WorkLogEditDialog::WorkLogEditDialog(std::optional<WorkLogEntry> initial, state::ProviderContainer& container)
    : ui::Dialog(QString()), initial_(std::move(initial)), container_(container) {
    setAccessibleName(initial_ ? QStringLiteral("업무일지 수정") : QStringLiteral("업무일지 작성"));
    setMaximumDialogWidth(kMaxWidth);
    setDismissible(false);
    // Category and deadline start from the edited entry; a new entry starts with neither.
    if (initial_) {
        category_ = initial_->category;
        // Only the date of the stored deadline is kept here; save() turns it back into the start
        // of that day.
        if (initial_->deadline)
            deadline_ = initial_->deadline->date();
    }

    // Everything above the buttons, as tall as it wants up to the dialog's limit; it scrolls only when
    // the window is too low for the body box's least height.
    content_ = new QWidget;
    auto* column = new QVBoxLayout(content_);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(12);
    auto* scroll = new ui::FittingScrollArea(this);
    ui::makeScrollPage(scroll, content_);
    contentLayout()->addWidget(scroll, 1);

    buildHeader();
    buildCategoryRow();
    buildDeadlineRow();
    buildModeRow();
    buildBody();
    buildActions();
    // The consumer is created after the category row exists, because refreshCategories fills that
    // row. The direct call shows the current list before any change arrives.
    consumer_ = new state::Consumer(this, container_, [this] { refreshCategories(); });
    refreshCategories();
    showDeadline();
    setPreview(false);
}

void WorkLogEditDialog::buildHeader() {
    auto* row = new QHBoxLayout;
    row->addWidget(new GlyphLabel(ui::icons::stickyNote, 22, &AppColorsExtension::pastelPink, content_));
    auto* heading = new QLabel(accessibleName(), content_);
    heading->setTextFormat(Qt::PlainText);
    ui::setTextRole(heading, ui::TextRole::Subtitle);
    row->addWidget(heading, 1);
    close_ = new ui::IconButton(ui::icons::close, QStringLiteral("닫기"), content_);
    connect(close_, &QToolButton::clicked, this, &Dialog::dismiss);
    row->addWidget(close_);
    // content_'s layout is the QVBoxLayout made in the constructor, so this cast holds. The build
    // calls' order fixes the rows' order.
    static_cast<QVBoxLayout*>(content_->layout())->addLayout(row);

    title_ = new ui::TextField(QString(), QStringLiteral("제목"), content_);
    title_->setText(initial_ ? initial_->title : QString());
    title_->edit()->setFont(AppTypography::notionBodyLarge().font(ui::themeOf(this).textScale));
    // Enter moves on to the next field.
    connect(title_->edit(), &QLineEdit::returnPressed, this, [this] { focusNextChild(); });
    content_->layout()->addWidget(title_);
}

void WorkLogEditDialog::buildCategoryRow() {
    auto* holder = new QWidget(content_);
    categoryRow_ = new ui::FlowLayout(holder, 8, 8);
    categoryRow_->setContentsMargins(0, 0, 0, 0);
    categoryRow_->addWidget(metaLabel(QStringLiteral("카테고리"), holder));
    // The "없음" chip stands for an empty category_. refreshCategories inserts the stored categories
    // between it and the add chip.
    noCategory_ =
        selectChip(makeWorkLogChip(QStringLiteral("없음"), &AppColorsExtension::textSecondary, holder));
    connect(noCategory_, &QAbstractButton::clicked, this, [this] {
        category_.clear();
        showCategory();
    });
    categoryRow_->addWidget(noCategory_);
    newCategory_ = selectChip(makeAddChip(QStringLiteral("새 카테고리"), holder));
    connect(newCategory_, &QAbstractButton::clicked, this, [this] { addCategory(); });
    categoryRow_->addWidget(newCategory_);
    content_->layout()->addWidget(holder);
}

void WorkLogEditDialog::buildDeadlineRow() {
    auto* row = new QHBoxLayout;
    row->setSpacing(4);
    deadlineButton_ = new QPushButton(content_);
    deadlineButton_->setProperty("variant", QStringLiteral("text"));
    deadlineButton_->setIcon(ui::glyphIcon(ui::icons::event, AppColorsContext::colors(this).pastelBlue, 18));
    connect(deadlineButton_, &QPushButton::clicked, this, [this] { pickDeadline(); });
    row->addWidget(deadlineButton_);
    clearDeadline_ = new ui::IconButton(ui::icons::close, QStringLiteral("마감일 제거"), content_);
    clearDeadline_->setGlyphSize(16);
    // Clearing only resets the local value. save() then passes clearDeadline, so an edited entry
    // loses its stored deadline.
    connect(clearDeadline_, &QToolButton::clicked, this, [this] {
        deadline_.reset();
        showDeadline();
    });
    row->addWidget(clearDeadline_);
    row->addStretch(1);
    completed_ = new QCheckBox(content_);
    completed_->setAccessibleName(QStringLiteral("완료"));
    completed_->setChecked(initial_ && initial_->isCompleted);
    row->addWidget(completed_);
    row->addWidget(metaLabel(QStringLiteral("완료"), content_));
    static_cast<QVBoxLayout*>(content_->layout())->addLayout(row);
}

void WorkLogEditDialog::buildModeRow() {
    auto* row = new QHBoxLayout;
    mode_ = new ui::SegmentedToggle({{QStringLiteral("편집"), editMode, ui::icons::edit},
                                     {QStringLiteral("미리보기"), previewMode, ui::icons::visibility}},
                                    content_);
    connect(mode_, &ui::SegmentedToggle::segmentClicked, this,
            [this](int value) { setPreview(value == previewMode); });
    row->addWidget(mode_);
    row->addStretch(1);
    auto* help = new ui::IconButton(ui::icons::helpOutline, kHelp, content_);
    help->setAccessibleName(QStringLiteral("꾸미기 도움말"));
    help->setGlyphSize(20);
    // Clicking shows the help text under the button for kHelpTooltipMs, without waiting for a
    // hover tooltip.
    connect(help, &QToolButton::clicked, this, [help] {
        ui::showPlainToolTip(help->mapToGlobal(QPoint(0, help->height())), kHelp, help, kHelpTooltipMs);
    });
    row->addWidget(help);
    static_cast<QVBoxLayout*>(content_->layout())->addLayout(row);
}

void WorkLogEditDialog::buildBody() {
    const AppColorsExtension& colors = AppColorsContext::colors(this);
    bodyBox_ = new BodyBox(content_);
    bodyBox_->setObjectName(QStringLiteral("workLogBodyBox"));
    QColor fill = colors.surfaceAlt;
    fill.setAlphaF(0.35F);
    // The id selector limits the fill and border to the box itself, so its children do not inherit
    // them.
    bodyBox_->setStyleSheet(QStringLiteral("#workLogBodyBox { background: %1; border: 1px solid %2; "
                                           "border-radius: 10px; }")
                                .arg(fill.name(QColor::HexArgb), colors.border.name()));
    auto* boxLayout = new QVBoxLayout(bodyBox_);
    // The 1 px margin keeps the stack inside the style sheet's 1 px border.
    boxLayout->setContentsMargins(1, 1, 1, 1);
    bodyStack_ = new QStackedWidget(bodyBox_);
    boxLayout->addWidget(bodyStack_);

    body_ = new ui::TextArea(QString(), kBodyHint, bodyStack_);
    body_->setAccessibleName(QStringLiteral("업무일지 본문"));
    body_->edit()->setFrameShape(QFrame::NoFrame);
    body_->edit()->setInputMethodHints(Qt::ImhNoPredictiveText | Qt::ImhNoAutoUppercase);
    body_->edit()->setFont(AppTypography::notionBody().font(ui::themeOf(this).textScale));
    body_->setText(initial_ ? initial_->content : QString());
    bodyStack_->addWidget(body_);

    auto* previewPage = new QWidget(bodyStack_);
    auto* previewLayout = new QVBoxLayout(previewPage);
    previewLayout->setContentsMargins(12, 10, 12, 10);
    emptyPreview_ = metaLabel(QStringLiteral("미리볼 내용이 없습니다"), previewPage);
    ui::setTextRole(emptyPreview_, ui::TextRole::Body);
    previewLayout->addWidget(emptyPreview_);
    auto* previewHolder = new QWidget;
    auto* holderLayout = new QVBoxLayout(previewHolder);
    holderLayout->setContentsMargins(0, 0, 0, 0);
    preview_ = new SimpleMarkdown(QString(), previewHolder);
    preview_->setAccessibleName(QStringLiteral("미리보기"));
    holderLayout->addWidget(preview_);
    holderLayout->addStretch(1);
    // setPreview hides this scroll page, and shows the empty label instead, whenever the body text
    // is empty.
    previewArea_ = ui::scrollPage(previewHolder, previewPage);
    previewLayout->addWidget(previewArea_, 1);
    bodyStack_->addWidget(previewPage);
    // Stretch 1 makes the body box the part of the column that takes extra height.
    static_cast<QVBoxLayout*>(content_->layout())->addWidget(bodyBox_, 1);
    // The box gets its least and greatest heights before the dialog first asks for a size, since
    // fitted() reads them.
    fitBodyToWindow();
}

void WorkLogEditDialog::buildActions() {
    const AppColorsExtension& colors = AppColorsContext::colors(this);
    // Delete exists only when editing; setSaving checks for null before touching it.
    if (initial_) {
        delete_ = addLeadingButton(QStringLiteral("삭제"), ButtonStyle::Text);
        delete_->setIcon(ui::glyphIcon(ui::icons::deleteOutline, colors.pastelPink, 18));
        delete_->setStyleSheet(QStringLiteral("color: %1;").arg(colors.pastelPink.name()));
        connect(delete_, &QPushButton::clicked, this, [this] { deleteEntry(); });
    }
    cancel_ = addClosingButton(QStringLiteral("취소"), ButtonStyle::Text, QVariant());
    save_ = addButton(initial_ ? QStringLiteral("저장") : QStringLiteral("작성"), ButtonStyle::Filled);
    save_->setIcon(ui::glyphIcon(ui::icons::save, kDarkOnPastel, 18));
    save_->setStyleSheet(pastelButtonSheet(colors.pastelPink, colors));
    // The busy indicator sits on the save button, and setSaving switches it.
    saveBusy_ = new ui::BusyIndicator(save_, 16);
    connect(save_, &QPushButton::clicked, this, [this] { save(); });
}

QSize WorkLogEditDialog::sizeHint() const {
    // The width is always kMaxWidth; only the height is fitted.
    return {kMaxWidth, fitted(ui::Dialog::sizeHint().height())};
}

int WorkLogEditDialog::heightForWidth(int width) const {
    return fitted(ui::Dialog::heightForWidth(width));
}

// The height with the body box at its least, grown by the room the box can still take, up to the limit.
int WorkLogEditDialog::fitted(int heightWithLeastBody) const {
    // Before the body box exists, no room is added. Example: least 220, most 400 and a natural
    // height of 500 give min(500 + 180, 720) = 680 in an 800 px window.
    const int room = bodyBox_ ? bodyBox_->maximumHeight() - bodyBox_->minimumHeight() : 0;
    return qMin(heightWithLeastBody + room, mostHeightIn(this));
}

void WorkLogEditDialog::resizeEvent(QResizeEvent* event) {
    ui::Dialog::resizeEvent(event);
    fitBodyToWindow();
}

void WorkLogEditDialog::fitBodyToWindow() {
    const QWidget* window = parentWidget() ? parentWidget()->window() : nullptr;
    // Without a parent window, a 1280×800 window is assumed.
    const QSize size = window ? window->size() : QSize(1280, 800);
    const int most = qBound(180, size.height() / 2, 420);
    // Examples: a 1280×800 window gives most 400 and least 220. A 500×300 window gives most 180
    // (150 raised) and least min(180, 140) = 140.
    const int least = qMin(most, size.width() > 600 ? 220 : 140);
    bodyBox_->setMinimumHeight(least);
    bodyBox_->setMaximumHeight(most);
}

void WorkLogEditDialog::refreshCategories() {
    // A list that is not available is treated as empty, leaving only the "없음" and add chips.
    const QStringList names = consumer_->watch(workLogCategoriesProvider).valueOr({});
    // Chips are rebuilt only when the names changed; the selection is reapplied either way.
    if (names != shownCategories_) {
        shownCategories_ = names;
        for (ui::Chip* chip : categoryChips_) {
            categoryRow_->removeWidget(chip);
            chip->deleteLater();
        }
        categoryChips_.clear();
        QWidget* holder = noCategory_->parentWidget();
        // The add chip is taken out and appended again after the new chips, so it always stays
        // last.
        categoryRow_->removeWidget(newCategory_);
        for (const QString& name : names) {
            ui::Chip* chip = selectChip(makeWorkLogChip(name, &AppColorsExtension::pastelLavender, holder));
            connect(chip, &QAbstractButton::clicked, this, [this, name] {
                category_ = name;
                showCategory();
            });
            categoryRow_->addWidget(chip);
            // A widget created under a parent that is already shown stays hidden until it is
            // shown, so chips from later refreshes need this.
            chip->show();
            categoryChips_.append(chip);
        }
        categoryRow_->addWidget(newCategory_);
    }
    // If category_ names a category no longer in the list, no chip is checked, and "없음" stays
    // unchecked because category_ is not empty.
    showCategory();
}

void WorkLogEditDialog::showCategory() {
    noCategory_->setChecked(category_.isEmpty());
    for (ui::Chip* chip : categoryChips_)
        chip->setChecked(chip->text() == category_);
}

void WorkLogEditDialog::showDeadline() {
    deadlineButton_->setText(deadline_ ? intl::formatDate(*deadline_, QStringLiteral("yyyy-MM-dd"))
                                       : QStringLiteral("마감일 설정"));
    deadlineButton_->setAccessibleName(deadline_ ? QStringLiteral("마감일 ") + deadlineButton_->text()
                                                 : deadlineButton_->text());
    clearDeadline_->setVisible(deadline_.has_value());
}

void WorkLogEditDialog::setPreview(bool preview) {
    mode_->setSelectedValue(preview ? previewMode : editMode);
    if (preview) {
        body_->commitComposition();
        const QString text = body_->text();
        // The preview is rebuilt from the body only when preview is entered. While editing, it
        // keeps the last text shown.
        preview_->setText(text);
        emptyPreview_->setVisible(text.isEmpty());
        previewArea_->setVisible(!text.isEmpty());
    }
    // Page 0 is the editor and page 1 the preview, in the order buildBody added them.
    bodyStack_->setCurrentIndex(preview ? 1 : 0);
}

void WorkLogEditDialog::setSaving(bool saving) {
    saving_ = saving;
    close_->setEnabled(!saving);
    cancel_->setEnabled(!saving);
    save_->setEnabled(!saving);
    if (delete_)
        delete_->setEnabled(!saving);
    saveBusy_->setBusy(saving);
}

QCoro::Task<> WorkLogEditDialog::save() {
    // saving_ stops a second save while one is awaited, and the demo guard stops every write.
    if (saving_ || DemoGuard::blockWrite(this, container_))
        co_return;
    title_->commitComposition();
    body_->commitComposition();
    // An empty title after trimming is rejected before anything changes; the buttons stay enabled.
    const QString title = unicodeTrimmed(title_->text());
    if (title.isEmpty()) {
        showFailure(this, QStringLiteral("제목을 입력해주세요"));
        co_return;
    }
    const auto repository = container_.read(workLogRepositoryProvider);
    const QDateTime now = Clock::current().now();
    const std::optional<QDateTime> deadline =
        deadline_ ? std::optional<QDateTime>(deadline_->startOfDay()) : std::nullopt;
    // An edit copies the stored entry via copyWith(now, …), passing clearDeadline when no date is
    // set. A new entry gets now as both its creation and its edit time.
    const WorkLogEntry entry = initial_ ? initial_->copyWith(now, {.title = title,
                                                                   .content = body_->text(),
                                                                   .deadline = deadline,
                                                                   .isCompleted = completed_->isChecked(),
                                                                   .category = category_,
                                                                   .clearDeadline = !deadline})
                                        : WorkLogEntry{.title = title,
                                                       .content = body_->text(),
                                                       .createdAt = now,
                                                       .updatedAt = now,
                                                       .deadline = deadline,
                                                       .isCompleted = completed_->isChecked(),
                                                       .category = category_};
    setSaving(true);
    // This pointer tells whether the dialog still exists once the write has finished.
    QPointer<WorkLogEditDialog> self(this);
    try {
        auto writing = writeEntry(repository, entry, !initial_);
        co_await writing;
        if (self)
            finish(true);
    } catch (...) {
        // If the dialog is gone, nothing is touched. Otherwise the buttons are re-enabled and the
        // error shown.
        if (!self)
            co_return;
        setSaving(false);
        showFailure(this, QStringLiteral("저장 실패: ") + errorText(std::current_exception()));
    }
}

QCoro::Task<> WorkLogEditDialog::deleteEntry() {
    if (!initial_ || saving_)
        co_return;
    const AppColorsExtension& colors = AppColorsContext::colors(this);
    QPointer<WorkLogEditDialog> self(this);
    auto asked = ui::confirm(this, {.title = QStringLiteral("업무일지 삭제"),
                                    .message = QStringLiteral("이 업무일지를 삭제하시겠습니까?"),
                                    .confirmText = QStringLiteral("삭제"),
                                    .confirmStyleSheet = pastelButtonSheet(colors.pastelPink, colors)});
    const bool yes = co_await asked;
    // After the question, the dialog may be gone or already finished. The demo guard is asked only
    // once the user has agreed.
    if (!yes || !self || isFinished() || DemoGuard::blockWrite(this, container_))
        co_return;
    const auto repository = container_.read(workLogRepositoryProvider);
    try {
        auto removing = deleteStored(repository, initial_->id);
        co_await removing;
        if (self)
            finish(true);
    } catch (...) {
        if (self)
            showFailure(this, QStringLiteral("삭제 실패: ") + errorText(std::current_exception()));
    }
}

QCoro::Task<> WorkLogEditDialog::pickDeadline() {
    QPointer<WorkLogEditDialog> self(this);
    const QDate today = Clock::current().now().date();
    // The picker opens on the current deadline, or on today when none is set.
    auto picking =
        ui::pickDate(this, deadline_.value_or(today), QStringLiteral("마감일"), deadlineRange(today));
    const std::optional<QDate> picked = co_await picking;
    // A cancelled pick leaves the deadline as it was.
    if (!self || !picked)
        co_return;
    deadline_ = *picked;
    showDeadline();
}

QCoro::Task<> WorkLogEditDialog::addCategory() {
    if (DemoGuard::blockWrite(this, container_))
        co_return;
    QPointer<WorkLogEditDialog> self(this);
    // addWorkLogCategory is handed to askCategoryName; the name it returns becomes this entry's
    // category.
    auto asked = askCategoryName(this, QStringLiteral("새 카테고리"), &addWorkLogCategory);
    const std::optional<QString> name = co_await asked;
    if (!self || !name)
        co_return;
    // category_ can name a category whose chip does not exist yet. refreshCategories checks that
    // chip when the new list arrives.
    category_ = *name;
    showCategory();
}

}  // namespace quillory
