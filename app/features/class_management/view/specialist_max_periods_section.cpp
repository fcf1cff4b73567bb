/*
 * Shows the specialist's daily period limit as a card holding a title, a MaxPeriodsSelector and a
 * caption. The selector gets two coroutines: one saves a new maximum, and one loads both
 * semesters' specialist timetable cells. Each reads its repository from the provider container
 * when called. refresh copies the stored maximum into the selector and allows a choice only while
 * the specialist settings are loaded.
 */
#include "app/features/class_management/view/specialist_max_periods_section.h"

#include "app/features/class_management/providers/specialist_providers.h"
#include "app/features/class_management/widgets/max_periods_selector.h"
#include "app/features/class_management/widgets/number_drop_down.h"
#include "app/features/class_management/widgets/setup_card.h"
#include "app/features/class_management/widgets/setup_labels.h"
#include "app/shared/widgets/glyph_label.h"
#include "platform/state/consumer.h"
#include "platform/state/provider_scope.h"
#include "platform/ui/flow_layout.h"
#include "platform/ui/icons.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>

namespace quillory {

namespace {

// The specialist timetable of semesters 1 and 2, from the repository of the moment the load starts.
QCoro::Task<CellsBySemester> loadSpecialistCells(std::shared_ptr<SpecialistTimetableRepository> repository) {
    CellsBySemester cells;
    // Semester 1 is fetched and awaited before semester 2 starts. The repository is a by-value
    // parameter, so the coroutine frame keeps it alive across the awaits.
    for (const int semester : {1, 2}) {
        auto fetch = repository->fetchAll(semester);
        const QList<SpecialistTimetableEntry> entries = co_await fetch;
        // operator[] creates the semester's list, so a semester without entries still appears,
        // empty.
        QList<PeriodCell>& list = cells[semester];
        for (const SpecialistTimetableEntry& entry : entries)
            list.append({entry.period, entry.subject});
    }
    co_return cells;
}

QCoro::Task<> saveSpecialistMaxPeriods(std::shared_ptr<SpecialistSettingsRepository> repository,
                                       int maximum) {
    auto saving = repository->saveMaxPeriods(maximum);
    co_await saving;
}

}  // namespace

SpecialistMaxPeriodsSelector::SpecialistMaxPeriodsSelector(QWidget* parent) : QWidget(parent) {
    state::ProviderContainer& container = state::ProviderScope::container();
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    selector_ = new MaxPeriodsSelector(
        [&container](int maximum) {
            return saveSpecialistMaxPeriods(container.read(specialistSettingsRepositoryProvider), maximum);
        },
        [&container] { return loadSpecialistCells(container.read(specialistTimetableRepositoryProvider)); },
        this);
    selector_->dropDown()->setAccessibleName(QStringLiteral("하루 최대 교시"));
    layout->addWidget(selector_);
    consumer_ = new state::Consumer(this, container, [this] { refresh(); });
    refresh();
}

void SpecialistMaxPeriodsSelector::refresh() {
    selector_->setCurrent(consumer_->watch(specialistMaxPeriodsProvider));
    const auto settings = consumer_->watch(specialistSettingsProvider);
    // While the settings are loading or have failed, the selector shows the value but cannot be
    // changed.
    selector_->setSelectable(settings.kind() ==
                             state::AsyncValue<std::optional<SpecialistSettings>>::Kind::data);
}

SpecialistMaxPeriodsSection::SpecialistMaxPeriodsSection(QWidget* parent) : ui::Card(parent) {
    setAccessibleName(QStringLiteral("하루 최대 교시"));
    auto* flow = new ui::FlowLayout(this, 8, 8);
    flow->setContentsMargins(16, 12, 16, 12);
    auto* title = new QWidget(this);
    auto* titleRow = new QHBoxLayout(title);
    titleRow->setContentsMargins(0, 0, 0, 0);
    titleRow->setSpacing(8);
    titleRow->addWidget(new GlyphLabel(ui::icons::viewAgenda, 16, &AppColorsExtension::pastelBlue, title));
    titleRow->addWidget(setupLabel(QStringLiteral("하루 최대 교시"), ui::TextRole::Subtitle,
                                   ui::TextColor::Primary, title, LabelSize{13, 600}));
    flow->addWidget(title);
    selector_ = new SpecialistMaxPeriodsSelector(this);
    flow->addWidget(selector_);
    flow->addWidget(setupLabel(QStringLiteral("시간표·수업일지 줄 수"), ui::TextRole::Caption,
                               ui::TextColor::Secondary, this));
    // Centres each item vertically so items of different heights line up within a flow row.
    for (int index = 0; index < flow->count(); ++index)
        flow->setAlignment(flow->itemAt(index)->widget(), Qt::AlignVCenter);
}

void SpecialistMaxPeriodsSection::paintEvent(QPaintEvent* event) {
    ui::Card::paintEvent(event);
    QPainter painter(this);
    // The outline is painted after the card's own painting, so it lies on top.
    drawSetupCardOutline(painter, this);
}

}  // namespace quillory
