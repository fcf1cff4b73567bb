/*
 * Edits the active school year's semester dates and extra vacations in a working copy, made of
 * dates_ and vacations_. The copy is shown in two SemesterRows, two automatic-vacation chips and a
 * list of ExtraVacationTiles. refresh runs at construction and whenever the Consumer's watched
 * providers change. It fills the copy once per year, then sets the notice, error, form, summary
 * and save button. Date picks and vacation edits change only the copy. save validates it and
 * writes it through the repository, with busy_ preventing a second write. Each coroutine holds a
 * QPointer and stops touching members if the section is destroyed while it waits.
 */
#include "app/features/class_management/widgets/semester_settings_section.h"

#include "app/core/utils/error_text.h"
#include "app/data/providers/semester_providers.h"
#include "app/features/class_management/widgets/discard_items.h"
#include "app/features/class_management/widgets/extra_vacation_edit_dialog.h"
#include "app/features/class_management/widgets/school_event_tiles.h"
#include "app/features/class_management/widgets/semester_pieces.h"
#include "app/features/class_management/widgets/setup_labels.h"
#include "app/features/class_management/widgets/tone_pill.h"
#include "app/features/demo/services/demo_guard.h"
#include "app/shared/widgets/glyph_label.h"
#include "app/shared/widgets/message_durations.h"
#include "platform/core/clock.h"
#include "platform/state/consumer.h"
#include "platform/state/provider_scope.h"
#include "platform/ui/busy_indicator.h"
#include "platform/ui/date_picker_dialog.h"
#include "platform/ui/flow_layout.h"
#include "platform/ui/icons.h"
#include "platform/ui/message_bar.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>

namespace quillory {

namespace {

// Sets word wrap and returns the same label, so it can wrap a setupLabel call inline.
QLabel* wrapped(QLabel* label) {
    label->setWordWrap(true);
    return label;
}

}  // namespace

SemesterSettingsSection::SemesterSettingsSection(QWidget* parent)
    : ui::CollapsibleCard(QStringLiteral("학기 설정"), parent),
      container_(state::ProviderScope::container()),
      dates_(SemesterDates::defaultsFor(Clock::current().today().year())) {
    header()->addLeading(new GlyphLabel(ui::icons::calendarMonth, 18, &AppColorsExtension::pastelBlue, this));
    QVBoxLayout* body = bodyLayout();
    body->setSpacing(10);
    notice_ =
        wrapped(setupLabel(QStringLiteral("아직 저장 전이에요. 기본 날짜를 넣어 두었으니 확인하고 [저장]을 "
                                          "눌러야 수업일지에 적용돼요."),
                           ui::TextRole::BodySmall, ui::TextColor::Secondary, this));
    body->addWidget(notice_);
    loadError_ = wrapped(setupLabel({}, ui::TextRole::BodySmall, ui::TextColor::Error, this));
    body->addWidget(loadError_);

    form_ = new QWidget(this);
    auto* column = new QVBoxLayout(form_);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(10);
    semester1_ = new SemesterRow(QStringLiteral("1학기"), form_);
    semester2_ = new SemesterRow(QStringLiteral("2학기"), form_);
    column->addWidget(semester1_);
    column->addWidget(semester2_);

    auto* automatic = new QWidget(form_);
    auto* chips = new ui::FlowLayout(automatic, 8, 6);
    chips->addWidget(
        setupLabel(QStringLiteral("자동 방학"), ui::TextRole::Caption, ui::TextColor::Secondary, automatic));
    summer_ = new TonePill({}, &AppColorsExtension::pastelBlue, TonePill::Style::chip, automatic);
    winter_ = new TonePill({}, &AppColorsExtension::pastelBlue, TonePill::Style::chip, automatic);
    chips->addWidget(summer_);
    chips->addWidget(winter_);
    column->addWidget(automatic);

    auto* extraHeader = new QHBoxLayout;
    extraHeader->addWidget(
        setupLabel(QStringLiteral("추가 방학"), ui::TextRole::Caption, ui::TextColor::Secondary, form_));
    extraHeader->addStretch(1);
    auto* add = new AddButton(QStringLiteral("추가"), form_);
    extraHeader->addWidget(add);
    column->addLayout(extraHeader);
    vacationList_ = new QVBoxLayout;
    vacationList_->setSpacing(2);
    column->addLayout(vacationList_);
    body->addWidget(form_);

    save_ = new QPushButton(QStringLiteral("저장"), this);
    save_->setProperty("variant", QStringLiteral("filled"));
    save_->setCursor(Qt::PointingHandCursor);
    // The busy indicator sits on the save button and is switched by save around the repository
    // write.
    saving_ = new ui::BusyIndicator(save_, 14);
    body->addWidget(save_);

    connect(semester1_, &SemesterRow::startPressed, this,
            [this] { pickDate(&SemesterDates::semester1Start); });
    connect(semester1_, &SemesterRow::endPressed, this, [this] { pickDate(&SemesterDates::semester1End); });
    connect(semester2_, &SemesterRow::startPressed, this,
            [this] { pickDate(&SemesterDates::semester2Start); });
    connect(semester2_, &SemesterRow::endPressed, this, [this] { pickDate(&SemesterDates::semester2End); });
    // No index means the dialog adds a new vacation instead of editing one.
    connect(add, &QPushButton::clicked, this, [this] { editVacation(std::nullopt); });
    connect(save_, &QPushButton::clicked, this, [this] { save(); });

    // The consumer calls refresh again on later provider changes. The direct call shows the
    // current values right away.
    consumer_ = new state::Consumer(this, container_, [this] { refresh(); });
    refresh();
    // refresh rebuilds the vacation list only when it fills the copy from stored settings. With
    // nothing stored or nothing loaded yet, the list still needs its empty hint from here.
    showVacations();
}

void SemesterSettingsSection::refresh() {
    const int year = consumer_->watch(activeSchoolYearProvider);
    const state::AsyncValue<std::optional<SemesterSettings>> stored =
        consumer_->watch(semesterSettingsProvider);
    // lastYear_ starts empty, so the first refresh always counts as a new year. A year change
    // clears initialised_ so the copy is filled again for that year.
    if (year != lastYear_) {
        initialised_ = false;
        lastYear_ = year;
    }
    // Only settings of the current year fill the copy: a value kept from the previous year does not.
    const std::optional<std::optional<SemesterSettings>> loaded = stored.currentValue();
    // The outer optional is empty while no current value exists; the inner one is empty when
    // loading finished with nothing stored. Once initialised, later refreshes leave the copy
    // alone, so edits survive provider updates.
    if (!initialised_ && loaded) {
        if (*loaded) {
            dates_ = SemesterDates::of(**loaded);
            vacations_ = (*loaded)->extraVacations;
            showVacations();
        } else {
            // Nothing stored: the copy takes the defaults for the active year, not the calendar
            // year used in the constructor.
            dates_ = SemesterDates::defaultsFor(year);
        }
        initialised_ = true;
    }
    loadFailed_ = stored.hasError();
    // "Unsaved" means loading finished and found no stored settings. It is false while loading and
    // on error.
    const bool unsaved = loaded && !*loaded;
    notice_->setVisible(unsaved && !loadFailed_);
    loadError_->setVisible(loadFailed_);
    if (loadFailed_)
        loadError_->setText(QStringLiteral("학기 설정을 불러오지 못했어요: ") + errorText(stored.error()));
    // On a load failure the form is hidden and, through loadFailed_, the save button is disabled.
    form_->setVisible(!loadFailed_);
    setSummary(unsaved ? QStringLiteral("저장 전 (기본 날짜)")
                       : semesterSummary(year, dates_, Clock::current().today()));
    // Runs on every refresh, so a date picked through pickDate reaches the buttons and the
    // vacation chips here.
    showWorkingCopy();
    updateSaveButton();
}

void SemesterSettingsSection::showWorkingCopy() {
    semester1_->setDates(dates_.semester1Start, dates_.semester1End);
    semester2_->setDates(dates_.semester2Start, dates_.semester2End);
    summer_->setText(summerVacationText(dates_));
    winter_->setText(winterVacationText(dates_));
}

void SemesterSettingsSection::showVacations() {
    // The list is rebuilt from vacations_ each time, so the tiles' captured indices always match
    // the current list.
    discardItems(vacationList_);
    if (vacations_.isEmpty()) {
        vacationList_->addWidget(emptyHint(QStringLiteral("아직 등록된 추가 방학이 없어요"), form_));
        return;
    }
    for (qsizetype index = 0; index < vacations_.size(); ++index) {
        auto* tile = new ExtraVacationTile(vacations_[index], form_);
        // The index is fixed when the tile is built. editVacation checks it again after its dialog
        // closes, because a delete may rebuild the list meanwhile.
        connect(tile, &ExtraVacationTile::editRequested, this, [this, index] { editVacation(index); });
        connect(tile, &ExtraVacationTile::deleteRequested, this, [this, index] {
            vacations_.removeAt(index);
            showVacations();
        });
        vacationList_->addWidget(tile);
    }
}

void SemesterSettingsSection::updateSaveButton() {
    // Example: while the stored settings are still loading, initialised_ is false and "저장" stays
    // disabled.
    save_->setEnabled(initialised_ && !loadFailed_ && !busy_);
}

QCoro::Task<> SemesterSettingsSection::pickDate(QDate SemesterDates::*day) {
    QPointer<SemesterSettingsSection> self(this);
    auto picked = ui::pickDate(this, dates_.*day);
    const std::optional<QDate> chosen = co_await picked;
    // self is null if the section was destroyed while the picker was open. An empty result means
    // the picker was dismissed.
    if (!self || !chosen)
        co_return;
    dates_.*day = *chosen;
    // refresh, rather than showWorkingCopy alone, also updates the summary and the save button.
    // initialised_ is already true, so the new date is not overwritten.
    refresh();
}

QCoro::Task<> SemesterSettingsSection::editVacation(std::optional<qsizetype> index) {
    QPointer<SemesterSettingsSection> self(this);
    // The entry is copied before the dialog opens, so it can be compared afterwards with what then
    // sits at that index.
    const std::optional<DateRange> current = index ? std::optional(vacations_[*index]) : std::nullopt;
    auto editing = ExtraVacationEditDialog::edit(this, current);
    const std::optional<DateRange> edited = co_await editing;
    if (!self || !edited)
        co_return;
    // The list may have changed meanwhile (a tile deleted): an edit lands only on the entry it opened on.
    if (!index)
        vacations_.append(*edited);
    else if (*index < vacations_.size() && vacations_[*index] == *current)
        vacations_[*index] = *edited;
    else
        co_return;
    showVacations();
}

QCoro::Task<> SemesterSettingsSection::save() {
    // A save is refused while another is in flight, before the copy is filled (it might still be
    // defaults), or when the demo guard blocks it.
    if (busy_ || !initialised_ || DemoGuard::blockWrite(this, container_))
        co_return;
    // A message from validateSemesterDates means the dates are invalid; it is shown and nothing is
    // written.
    if (const std::optional<QString> error = validateSemesterDates(
            dates_.semester1Start, dates_.semester1End, dates_.semester2Start, dates_.semester2End)) {
        ui::MessageBar::show(this, {*error, ui::MessageKind::Failure, kLongMessageMs});
        co_return;
    }
    // The year is read at save time, so the settings are stored under whichever year is active
    // now.
    const int year = container_.read(activeSchoolYearProvider);
    const SemesterSettings settings = dates_.toSettings(year, vacations_);
    const auto repository = container_.read(semesterSettingsRepoProvider);
    QPointer<SemesterSettingsSection> self(this);
    busy_ = true;
    saving_->setBusy(true);
    updateSaveButton();
    QString message = QStringLiteral("학기 설정을 저장했습니다");
    ui::MessageKind kind = ui::MessageKind::Success;
    // Any exception from the write becomes the failure message. The busy state is still cleared
    // below.
    try {
        auto saving = repository->save(settings);
        co_await saving;
    } catch (...) {
        message = QStringLiteral("학기 설정을 저장하지 못했어요. 인터넷 연결을 확인해 주세요.");
        kind = ui::MessageKind::Failure;
    }
    // If the section was destroyed during the write, no member is touched and no message is shown.
    if (!self)
        co_return;
    busy_ = false;
    saving_->setBusy(false);
    updateSaveButton();
    ui::MessageBar::show(this, {message, kind, std::nullopt});
}

}  // namespace quillory
