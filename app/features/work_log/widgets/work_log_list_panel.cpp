/*
 * A fixed-width side panel with a search field, category filter chips, a toggle for including
 * completed entries, and the list area, all tied to shared providers through one Consumer. Each
 * control writes its provider's state. The Consumer's callback runs refresh(), which watches every
 * provider again and brings the chip checks, the toggle icon and the list area in line with them.
 * The user category chips are rebuilt only when the delivered names change, and they are placed
 * between "미지정" and the add chip.
 */
#include "app/features/work_log/widgets/work_log_list_panel.h"

#include "app/core/theme/app_colors_extension.h"
#include "app/features/work_log/providers/work_log_providers.h"
#include "app/features/work_log/widgets/work_log_actions.h"
#include "app/features/work_log/widgets/work_log_chips.h"
#include "app/features/work_log/widgets/work_log_list_area.h"
#include "app/features/work_log/widgets/work_log_panel_frame.h"
#include "app/shared/widgets/debounced_search_field.h"
#include "platform/state/consumer.h"
#include "platform/ui/flow_layout.h"
#include "platform/ui/icons.h"
#include "platform/ui/theme.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QToolButton>
#include <QVBoxLayout>

namespace quillory {

namespace {

const QString kRemovalTip = QStringLiteral("길게 누르거나 오른쪽 클릭하면 이 분류를 지울 수 있어요");

}  // namespace

WorkLogListPanel::WorkLogListPanel(QWidget* parent) : QWidget(parent) {
    setFixedWidth(kWidth);
    // The callback runs refresh() on changes to watched providers, and the constructor also calls
    // refresh() at its end so the first state shows at once.
    consumer_ = new state::Consumer(this, [this] { refresh(); });
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(14, 14, 14, 14);
    column->setSpacing(10);

    state::ProviderContainer& container = consumer_->container();
    // The field starts from the current query and writes each text it delivers back to the query
    // provider.
    search_ = new DebouncedSearchField(
        QStringLiteral("제목/본문 검색"), container.read(workLogSearchQueryProvider),
        [&container](const QString& text) {
            container.read(workLogSearchQueryProvider.notifier).setState(text);
        },
        this);
    column->addWidget(search_);

    // The chips wrap onto more lines rather than run out of the panel's width, so every one stays in view.
    auto* chips = new QWidget(this);
    chipRow_ = new ui::FlowLayout(chips, 6, 6);
    chipRow_->setContentsMargins(0, 0, 0, 0);
    all_ = makeWorkLogChip(QStringLiteral("전체"), &AppColorsExtension::pastelPink, chips);
    connect(all_, &QAbstractButton::clicked, this, [this] {
        // "전체" always clears the filter to nullopt, which means no category filter; unlike
        // tapChip, it never toggles.
        consumer_->read(workLogCategoryFilterProvider.notifier).setState(std::nullopt);
        refresh();
    });
    chipRow_->addWidget(all_);
    uncategorised_ = makeWorkLogChip(QStringLiteral("미지정"), &AppColorsExtension::textSecondary, chips);
    // An empty QString stands for entries with no category, which is kept apart from nullopt
    // ("전체"); refresh() checks this chip when the filter equals QString().
    connect(uncategorised_, &QAbstractButton::clicked, this, [this] { tapChip(QString()); });
    chipRow_->addWidget(uncategorised_);
    add_ = makeAddChip(QStringLiteral("추가"), chips);
    add_->setAccessibleName(QStringLiteral("카테고리 추가"));
    connect(add_, &QAbstractButton::clicked, this, [this] { promptAddWorkLogCategory(this); });
    chipRow_->addWidget(add_);
    column->addWidget(chips);

    auto* switchRow = new QHBoxLayout;
    switchRow->addStretch(1);
    includeCompleted_ = new QToolButton(this);
    includeCompleted_->setText(QStringLiteral("완료 포함"));
    includeCompleted_->setCheckable(true);
    includeCompleted_->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    includeCompleted_->setAutoRaise(true);
    ui::setTextRole(includeCompleted_, ui::TextRole::BodySmall);
    ui::setTextColor(includeCompleted_, ui::TextColor::Secondary);
    connect(includeCompleted_, &QToolButton::clicked, this, [this] {
        // The handler flips the provider's state instead of using the button's own checked flag,
        // and refresh() then sets the check and the icon to match.
        auto& controller = consumer_->read(workLogIncludeCompletedProvider.notifier);
        controller.setState(!controller.state());
    });
    switchRow->addWidget(includeCompleted_);
    column->addLayout(switchRow);

    column->addWidget(panelDivider(this));

    area_ = new WorkLogListArea({.failurePrefix = QStringLiteral("로드 실패: "), .richHint = true}, this);
    connect(area_, &WorkLogListArea::entryTapped, this,
            [this](const QString& id) { consumer_->read(selectedWorkLogIdProvider.notifier).setState(id); });
    column->addWidget(area_, 1);
    refresh();
}

QList<WorkLogChip*> WorkLogListPanel::chips() const {
    // The list follows the order on screen: the two fixed chips, then the user categories, then
    // the add chip.
    return QList<WorkLogChip*>{all_, uncategorised_} + userChips_ + QList<WorkLogChip*>{add_};
}

void WorkLogListPanel::tapChip(const std::optional<QString>& category) {
    auto& filter = consumer_->read(workLogCategoryFilterProvider.notifier);
    // Tapping the active chip clears the filter. For example, with the filter at "회의", tapping
    // "회의" gives nullopt and tapping "보고" gives "보고".
    filter.setState(filter.state() == category ? std::nullopt : category);
    refresh();
}

void WorkLogListPanel::showCategoryChips(const QStringList& names) {
    // Because of namesDelivered_, the first delivery rebuilds even when it equals the initially
    // empty shownNames_, so the tab order gets set up once.
    if (names == shownNames_ && namesDelivered_)
        return;
    namesDelivered_ = true;
    shownNames_ = names;
    for (WorkLogChip* chip : userChips_) {
        chipRow_->removeWidget(chip);
        // deleteLater defers destruction to the event loop, so a chip whose own signal led here is
        // not destroyed during that signal.
        chip->deleteLater();
    }
    userChips_.clear();
    // The add chip is taken out and added again so it stays after the new user chips.
    chipRow_->removeWidget(add_);
    QWidget* before = uncategorised_;
    for (const QString& name : names) {
        WorkLogChip* chip = makeWorkLogChip(name, &AppColorsExtension::pastelLavender, add_->parentWidget());
        chip->setRemovable(true);
        chip->setToolTip(kRemovalTip);
        // The name is captured by value, so each chip keeps its own category even after the list
        // is rebuilt.
        connect(chip, &QAbstractButton::clicked, this, [this, name] { tapChip(name); });
        connect(chip, &WorkLogChip::removalRequested, this,
                [this, name] { confirmDeleteWorkLogCategory(this, name); });
        chipRow_->addWidget(chip);
        // A widget added to a parent that is already visible stays hidden until it is shown.
        chip->show();
        userChips_.append(chip);
        // Tab goes through the chips in the order they are shown.
        QWidget::setTabOrder(before, chip);
        before = chip;
    }
    chipRow_->addWidget(add_);
    QWidget::setTabOrder(before, add_);
}

void WorkLogListPanel::refresh() {
    const state::AsyncValue<QStringList> names = consumer_->watch(workLogCategoriesProvider);
    // A list that failed keeps the chips of the last one delivered.
    if (names.hasValue())
        showCategoryChips(*names.value());
    const std::optional<QString> filter = consumer_->watch(workLogCategoryFilterProvider);
    // The chips compare against the filter: nullopt checks "전체", an empty string checks "미지정", and
    // a user chip is checked when its text equals the filter.
    all_->setChecked(!filter);
    uncategorised_->setChecked(filter == QString());
    for (WorkLogChip* chip : userChips_)
        chip->setChecked(filter == chip->text());

    const bool includeCompleted = consumer_->watch(workLogIncludeCompletedProvider);
    const AppColorsExtension& colors = AppColorsContext::colors(this);
    includeCompleted_->setChecked(includeCompleted);
    includeCompleted_->setIcon(
        includeCompleted ? ui::glyphIcon(ui::icons::checkBox, colors.pastelMint, 18)
                         : ui::glyphIcon(ui::icons::checkBoxOutlineBlank, colors.textSecondary, 18));

    const auto all = consumer_->watch(allWorkLogsProvider);
    const QList<WorkLogEntry> listed = consumer_->watch(filteredWorkLogsProvider);
    const QString search = consumer_->watch(workLogSearchQueryProvider);
    // hidden holds when a filter or search is set or when any entry exists at all; valueOr treats
    // a list that is loading or failed as empty, and area_->show() handles those cases before
    // reading hidden.
    const bool hidden = filter.has_value() || !search.isEmpty() || !all.valueOr({}).isEmpty();
    area_->show(all, listed, hidden, consumer_->watch(selectedWorkLogIdProvider));
}

void WorkLogListPanel::paintEvent(QPaintEvent*) {
    // All of the panel's painting is done by paintPanelFrame.
    paintPanelFrame(this);
}

}  // namespace quillory
