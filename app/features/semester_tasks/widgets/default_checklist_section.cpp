/*
 * Shows the built-in end-of-term checklist for the page's semester and writes ticks back. A
 * Consumer watches the effective semester and that semester's tick state; whenever either changes,
 * refresh redoes the overall count and hands the state to every category card. Tile taps reach
 * setItem, which writes through the repository. The new tick then comes back through the watched
 * providers, so the rows change only when the store answers.
 */
#include "app/features/semester_tasks/widgets/default_checklist_section.h"

#include "app/features/demo/services/demo_guard.h"
#include "app/features/semester_tasks/data/end_term_checklist.h"
#include "app/features/semester_tasks/providers/semester_tasks_providers.h"
#include "app/features/semester_tasks/widgets/default_checklist_category_card.h"
#include "app/shared/widgets/failure_message.h"
#include "platform/state/consumer.h"
#include "platform/ui/theme.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QVBoxLayout>

namespace quillory {

DefaultChecklistSection::DefaultChecklistSection(state::ProviderContainer& container, QWidget* parent)
    : QWidget(parent), container_(container) {
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(8);
    auto* head = new QHBoxLayout;
    head->setSpacing(8);
    auto* title = new QLabel(QStringLiteral("기본 체크리스트"), this);
    ui::setTextRole(title, ui::TextRole::Subtitle);
    head->addWidget(title);
    count_ = new QLabel(this);
    ui::setTextRole(count_, ui::TextRole::Label);
    ui::setTextColor(count_, ui::TextColor::Secondary);
    head->addWidget(count_);
    head->addStretch(1);
    column->addLayout(head);

    // All cards share one lambda. It discards the task that setItem returns, so each write runs on
    // its own.
    const auto onToggle = [this](const QString& itemId, bool checked) { setItem(itemId, checked); };
    for (const EndTermChecklistCategory& category : kEndTermChecklist) {
        auto* card = new DefaultChecklistCategoryCard(category, onToggle, this);
        column->addWidget(card);
        cards_.append(card);
    }

    // The consumer is made after the cards exist, because its callback reaches them. The first
    // refresh is called directly.
    consumer_ = new state::Consumer(this, container_, [this] { refresh(); });
    refresh();
}

void DefaultChecklistSection::refresh() {
    shownSemester_ = consumer_->watch(effectiveEndTermSemesterProvider);
    const auto ticks = consumer_->watch(endTermChecklistStateProvider);
    // While the chosen semester's ticks load, or when they failed, no ticks are shown; a stale value (the
    // other semester's) is never shown as this one's.
    const std::optional<EndTermChecklistState> current =
        ticks.kind() == state::AsyncValue<EndTermChecklistState>::Kind::data ? ticks.value() : std::nullopt;
    // A load in progress blocks taps in setItem. After an error the empty state is shown, but taps
    // are still written.
    ticksAreCurrent_ = current.has_value() || ticks.hasError();
    const EndTermChecklistState state = current.value_or(EndTermChecklistState::empty());
    count_->setText(
        QStringLiteral("%1 / %2").arg(checkedChecklistItems(state)).arg(kEndTermChecklistTotalItems));
    for (DefaultChecklistCategoryCard* card : std::as_const(cards_))
        card->setState(state);
}

QCoro::Task<> DefaultChecklistSection::setItem(QString itemId, bool checked) {
    // A tap while the semester's ticks are still on their way would be judged against ticks not shown.
    if (!ticksAreCurrent_ || DemoGuard::blockWrite(this, container_))
        co_return;
    // The semester is copied before the await, so the write goes to the semester shown at the tap
    // even if the page switches meanwhile. self keeps the failure message off a section that was
    // destroyed during the write.
    QPointer<DefaultChecklistSection> self(this);
    const int semester = shownSemester_;
    try {
        auto write = container_.read(endTermChecklistRepositoryProvider)->setItem(checked, itemId, semester);
        co_await write;
    } catch (...) {
        if (self) {
            showCurrentFailure(this, QStringLiteral("저장 실패: "), 4000);
        }
    }
}

}  // namespace quillory
