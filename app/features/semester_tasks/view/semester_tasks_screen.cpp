/*
 * Builds the end-of-term page inside one scroll page. It has a header with the school year,
 * semester toggle, guide button and add button, then the default checklist, then the user's task
 * list under a filter bar. A state consumer calls refresh whenever a watched provider changes.
 * Refresh updates the header and sets which of four list states is visible: loading, failed, empty
 * or cards. Cards are kept per task id and reused across refreshes. Writes start from button and
 * card signals as coroutines that first ask the demo guard, then run a dialog or the task service,
 * and report back in a message bar only while the screen still exists.
 */
#include "app/features/semester_tasks/view/semester_tasks_screen.h"

#include "app/core/theme/app_colors_extension.h"
#include "app/core/utils/error_text.h"
#include "app/features/demo/services/demo_guard.h"
#include "app/features/semester_tasks/providers/semester_tasks_providers.h"
#include "app/features/semester_tasks/services/semester_task_service.h"
#include "app/features/semester_tasks/widgets/default_checklist_section.h"
#include "app/features/semester_tasks/widgets/pdf_download_button.h"
#include "app/features/semester_tasks/widgets/semester_task_card.h"
#include "app/features/semester_tasks/widgets/semester_task_filter_bar.h"
#include "app/features/semester_tasks/widgets/semester_task_form_dialog.h"
#include "app/features/settings/providers/settings_providers.h"
#include "app/shared/widgets/semester_toggle.h"
#include "platform/state/consumer.h"
#include "platform/state/provider_scope.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/flow_layout.h"
#include "platform/ui/message_bar.h"
#include "platform/ui/scroll_page.h"
#include "platform/ui/spinner.h"
#include "platform/ui/theme.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

namespace quillory {

namespace {

constexpr int kMargin = 16;
constexpr int kListPadding = 24;

QLabel* centredText(const QString& text, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setAlignment(Qt::AlignCenter);
    ui::setTextColor(label, ui::TextColor::Secondary);
    return label;
}

// The task as the list holds it now; none while the list is loading for new inputs (another school year)
// or the task is gone, so that no write starts from what an earlier list said.
std::optional<SemesterTask> currentTask(state::ProviderContainer& container, const QString& taskId) {
    const auto tasks = container.read(allSemesterTasksProvider).currentValue();
    if (!tasks)
        return std::nullopt;
    for (const SemesterTask& task : *tasks) {
        if (task.id == taskId)
            return task;
    }
    return std::nullopt;
}

}  // namespace

// container_ comes from the surrounding ProviderScope; every read, watch and write on this page
// goes through it.
SemesterTasksScreen::SemesterTasksScreen(QWidget* parent)
    : QWidget(parent), container_(state::ProviderScope::container()) {
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    auto* page = new QWidget;
    auto* column = new QVBoxLayout(page);
    column->setContentsMargins(kMargin, kMargin, kMargin, kMargin);
    column->setSpacing(0);
    column->addWidget(buildHeader());
    column->addSpacing(12);
    checklist_ = new DefaultChecklistSection(container_, page);
    column->addWidget(checklist_);
    column->addSpacing(16);
    auto* tasksHead = new QHBoxLayout;
    auto* tasksTitle = new QLabel(QStringLiteral("내 업무"), page);
    ui::setTextRole(tasksTitle, ui::TextRole::Subtitle);
    tasksHead->addWidget(tasksTitle);
    tasksHead->addStretch(1);
    tasksHead->addWidget(new SemesterTaskFilterBar(container_, page), 0, Qt::AlignVCenter);
    column->addLayout(tasksHead);
    column->addWidget(buildTaskList());
    column->addStretch(1);
    outer->addWidget(ui::scrollPage(page, this));

    // The consumer is created only after every widget that refresh touches exists. Refresh is then
    // called once by hand, so the page is filled before the first change arrives.
    consumer_ = new state::Consumer(this, container_, [this] { refresh(); });
    refresh();
}

QWidget* SemesterTasksScreen::buildHeader() {
    auto* header = new QWidget;
    auto* flow = new ui::FlowLayout(header, 12, 8);
    flow->setContentsMargins(0, 0, 0, 0);
    auto* title = new QLabel(QStringLiteral("학기말 업무"), header);
    ui::setTextRole(title, ui::TextRole::Title);
    year_ = new QLabel(header);
    ui::setTextColor(year_, ui::TextColor::Secondary);
    // Starts at 1 until the first refresh sets the effective semester. Picking a semester stores
    // it as the hand choice, which changes the effective semester and so updates the toggle and
    // the checklist on the next refresh.
    semesterToggle_ = new SemesterToggle(1, [this](int semester) {
        container_.read(selectedEndTermSemesterProvider.notifier).setState(semester);
    });
    semesterToggle_->setFilled(true);
    auto* guide = new PdfDownloadButton(container_, header);
    auto* add = new QPushButton(QStringLiteral("+ 추가"), header);
    add->setProperty("variant", QStringLiteral("filled"));
    add->setCursor(Qt::PointingHandCursor);
    connect(add, &QPushButton::clicked, this, [this] { addTask(); });
    // Every header item is vertically centred in its row of the flow layout, so the title, labels
    // and buttons line up when the header wraps.
    for (QWidget* item : std::initializer_list<QWidget*>{title, year_, semesterToggle_, guide, add}) {
        flow->addWidget(item);
        flow->setAlignment(item, Qt::AlignVCenter);
    }
    return header;
}

// Stacks the loading, failed, empty and card views in one column; refresh decides which of them
// are visible.
QWidget* SemesterTasksScreen::buildTaskList() {
    auto* list = new QWidget;
    auto* column = new QVBoxLayout(list);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    loading_ = new QWidget(list);
    auto* spinnerBox = new QVBoxLayout(loading_);
    spinnerBox->setContentsMargins(0, kListPadding, 0, kListPadding);
    spinnerBox->addWidget(new ui::Spinner(24, loading_), 0, Qt::AlignHCenter);
    column->addWidget(loading_);

    failed_ = centredText(QStringLiteral("불러오기 실패"), list);
    failed_->setContentsMargins(0, kListPadding, 0, kListPadding);
    column->addWidget(failed_);

    empty_ = new QWidget(list);
    auto* emptyColumn = new QVBoxLayout(empty_);
    emptyColumn->setContentsMargins(0, kListPadding, 0, kListPadding);
    auto* symbol = new QLabel(QStringLiteral("📋"), empty_);
    symbol->setAlignment(Qt::AlignCenter);
    symbol->setStyleSheet(QStringLiteral("font-size: 40px;"));
    emptyColumn->addWidget(symbol);
    emptyText_ = centredText(QString(), empty_);
    emptyColumn->addWidget(emptyText_);
    column->addWidget(empty_);

    cardsBox_ = new QWidget(list);
    cards_ = new QVBoxLayout(cardsBox_);
    cards_->setContentsMargins(0, 4, 0, 4);
    cards_->setSpacing(8);
    column->addWidget(cardsBox_);
    return list;
}

void SemesterTasksScreen::refresh() {
    year_->setText(QStringLiteral("%1학년도").arg(consumer_->watch(activeSchoolYearProvider)));
    semesterToggle_->setSemester(consumer_->watch(effectiveEndTermSemesterProvider));

    const auto all = consumer_->watch(allSemesterTasksProvider);
    const QList<SemesterTask> shown = consumer_->watch(filteredSemesterTasksProvider);
    const bool loading = all.isLoading();
    const bool failed = all.hasError();
    loading_->setVisible(loading);
    failed_->setVisible(failed);
    // The empty view shows only when the tasks have arrived and the filter leaves none of them.
    empty_->setVisible(!loading && !failed && shown.isEmpty());
    // The text tells the two empty cases apart: no tasks at all, or tasks the filter hides. With
    // three open tasks and the "완료" filter, the second text shows.
    emptyText_->setText(all.valueOr({}).isEmpty() ? QStringLiteral("내 업무를 추가해 보세요")
                                                  : QStringLiteral("조건에 맞는 업무가 없어요"));
    // While loading or failed, an empty list is passed, which removes every card.
    showTasks(loading || failed ? QList<SemesterTask>() : shown);
}

// Cards are reused by task id. Removing and re-adding each card moves it to the end of the layout,
// so after the loop the layout order follows the order of tasks.
void SemesterTasksScreen::showTasks(const QList<SemesterTask>& tasks) {
    QHash<QString, SemesterTaskCard*> kept;
    for (const SemesterTask& task : tasks) {
        SemesterTaskCard* card = cardFor(task);
        cards_->removeWidget(card);
        cards_->addWidget(card);
        card->setTask(task);
        card->show();
        kept.insert(task.id, card);
    }
    // Cards whose id is not in the new list are scheduled for deletion with deleteLater before the
    // map is replaced.
    for (auto card = cardsById_.cbegin(); card != cardsById_.cend(); ++card) {
        if (!kept.contains(card.key()))
            card.value()->deleteLater();
    }
    cardsById_ = kept;
    cardsBox_->setVisible(!tasks.isEmpty());
}

SemesterTaskCard* SemesterTasksScreen::cardFor(const SemesterTask& task) {
    // value() gives null for an id with no card, so a new card is made only in that case.
    if (SemesterTaskCard* card = cardsById_.value(task.id))
        return card;
    auto* card = new SemesterTaskCard(task, cardsBox_);
    const QString id = task.id;
    // Signals are connected once, when the card is made. Toggle passes only the id, so toggleTask
    // reads the current task, while edit and delete take the task the card shows.
    connect(card, &SemesterTaskCard::toggleRequested, this, [this, id] { toggleTask(id); });
    connect(card, &SemesterTaskCard::editRequested, this,
            [this](const SemesterTask& shown) { editTask(shown); });
    connect(card, &SemesterTaskCard::deleteRequested, this,
            [this](const SemesterTask& shown) { deleteTask(shown); });
    return card;
}

// Collects the cards in layout order, which is the shown order, and skips any layout item that is
// not a card.
QList<SemesterTaskCard*> SemesterTasksScreen::taskCards() const {
    QList<SemesterTaskCard*> shown;
    for (int index = 0; index < cards_->count(); ++index) {
        if (auto* card = qobject_cast<SemesterTaskCard*>(cards_->itemAt(index)->widget()))
            shown.append(card);
    }
    return shown;
}

void SemesterTasksScreen::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // Fills the whole widget with the theme's background colour on every paint.
    painter.fillRect(rect(), AppColorsContext::colors(this).background);
}

void SemesterTasksScreen::showFailure(const QString& text) {
    ui::MessageBar::show(this, ui::Message{text, ui::MessageKind::Failure, 4000});
}

QCoro::Task<> SemesterTasksScreen::addTask() {
    if (DemoGuard::blockWrite(this, container_))
        co_return;
    // self turns null if the screen is destroyed while the dialog is open, and the code after the
    // await then stops. The dialog's callback captures the container pointer, not the screen.
    QPointer<SemesterTasksScreen> self(this);
    state::ProviderContainer* container = &container_;
    auto dialog = SemesterTaskFormDialog::show(this, std::nullopt, [container](SemesterTaskInput input) {
        return SemesterTaskService(*container)
            .addTask(input.title, input.category, input.deadline, input.memo);
    });
    const bool added = co_await dialog;
    if (!added || !self)
        co_return;
    // A new task is open, so under the "완료" filter it does not appear in the list; the message
    // says so and tells how to show it.
    const bool hidden = container_.read(taskFilterProvider) == kTaskFilterDone;
    ui::MessageBar::show(
        this, ui::Message{
                  hidden ? QStringLiteral(
                               "추가했어요. 지금 \"완료\" 필터라 목록에 안 보여요 (\"전체\"를 누르면 보여요)")
                         : QStringLiteral("맨 아래 \"내 업무\" 목록에 추가했어요"),
                  ui::MessageKind::Success, 4000});
}

QCoro::Task<> SemesterTasksScreen::editTask(SemesterTask task) {
    if (DemoGuard::blockWrite(this, container_))
        co_return;
    state::ProviderContainer* container = &container_;
    // The card's task is captured for updateTask, which uses only its id. Each optional from the
    // dialog becomes an engaged FieldChange, so every field is sent, and a none from the dialog
    // removes the stored value.
    auto dialog = SemesterTaskFormDialog::show(this, task, [container, task](SemesterTaskInput input) {
        return SemesterTaskService(*container)
            .updateTask(task, input.title, input.category, input.deadline, input.memo);
    });
    // Nothing follows the await, so this method needs no check that the screen still exists.
    co_await dialog;
}

QCoro::Task<> SemesterTasksScreen::deleteTask(SemesterTask task) {
    if (DemoGuard::blockWrite(this, container_))
        co_return;
    QPointer<SemesterTasksScreen> self(this);
    auto asked = ui::confirm(this, {.title = QStringLiteral("업무 삭제"),
                                    .message = QStringLiteral("\"%1\"을 삭제하시겠어요?").arg(task.title),
                                    .confirmText = QStringLiteral("삭제")});
    const bool yes = co_await asked;
    if (!yes || !self)
        co_return;
    // A failed delete is caught here and goes no further. It is shown as a message only if the
    // screen still exists.
    try {
        auto removal = SemesterTaskService(container_).deleteTask(task.id);
        co_await removal;
    } catch (...) {
        if (self)
            showFailure(QStringLiteral("삭제 실패: ") + errorText(std::current_exception()));
    }
}

QCoro::Task<> SemesterTasksScreen::toggleTask(QString taskId) {
    if (DemoGuard::blockWrite(this, container_))
        co_return;
    // Completed or not as the store says now, not as an older list said.
    const std::optional<SemesterTask> task = currentTask(container_, taskId);
    // A task no longer in the list, or a list still loading for new inputs, ends the toggle
    // without any message.
    if (!task)
        co_return;
    QPointer<SemesterTasksScreen> self(this);
    try {
        auto toggle = SemesterTaskService(container_).toggleComplete(*task);
        co_await toggle;
    } catch (...) {
        if (self)
            showFailure(QStringLiteral("저장 실패: ") + errorText(std::current_exception()));
    }
}

}  // namespace quillory
