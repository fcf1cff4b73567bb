/*
 * Builds the wide record page and keeps it in step with the shared providers. The constructor lays
 * out the header, the pupil panel and the record panel. User actions write the selected pupil, the
 * kind filter and the search text into their providers. The consumer calls refresh when a watched
 * provider changes, and refresh pushes counts, pupils, chip states and the filtered records into
 * the child widgets. Chip tints are recomputed from the theme on palette changes.
 */
#include "app/features/anecdotal_record/view/anecdotal_record_desktop.h"

#include "app/core/theme/app_colors_extension.h"
#include "app/core/utils/error_text.h"
#include "app/data/providers/shared_data_providers.h"
#include "app/features/anecdotal_record/providers/anecdotal_record_providers.h"
#include "app/features/anecdotal_record/utils/anecdotal_kind_style.h"
#include "app/features/anecdotal_record/widgets/anecdotal_header.h"
#include "app/features/anecdotal_record/widgets/anecdotal_record_edit_dialog.h"
#include "app/features/anecdotal_record/widgets/anecdotal_records_body.h"
#include "app/features/anecdotal_record/widgets/pupil_list.h"
#include "app/shared/widgets/debounced_search_field.h"
#include "platform/state/consumer.h"
#include "platform/ui/card.h"
#include "platform/ui/chip.h"
#include "platform/ui/icons.h"
#include "platform/ui/scroll_page.h"
#include "platform/ui/theme.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QScrollArea>
#include <QVBoxLayout>

namespace quillory {

namespace {

constexpr int kPupilPanelWidth = 260;

// Returns a card whose vertical layout is already set, so callers add children through layout().
QWidget* panel(QWidget* parent) {
    auto* card = new ui::Card(parent);
    auto* column = new QVBoxLayout(card);
    column->setContentsMargins(12, 12, 12, 12);
    column->setSpacing(8);
    return card;
}

}  // namespace

DesktopAnecdotalRecord::DesktopAnecdotalRecord(QWidget* parent) : QWidget(parent) {
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(16, 16, 16, 16);
    column->setSpacing(16);
    header_ = new AnecdotalHeader(QStringLiteral("누가기록"), false, this);
    // The pupil is read when the button is clicked, so the dialog presets whichever pupil is
    // chosen then (none while "전체" is chosen). consumer_ is only assigned at the end of the
    // constructor, but the lambda runs only on a click, after that.
    connect(header_, &AnecdotalHeader::newRecordRequested, this, [this] {
        AnecdotalRecordEditDialog::show(
            this, {.presetStudentId = consumer_->read(selectedAnecdotalStudentIdProvider)});
    });
    column->addWidget(header_);

    auto* row = new QHBoxLayout;
    row->setSpacing(16);
    QWidget* pupilPanel = panel(this);
    pupilPanel->setFixedWidth(kPupilPanelWidth);
    auto* pupilHeading = new QLabel(QStringLiteral("학생"), pupilPanel);
    ui::setTextRole(pupilHeading, ui::TextRole::LabelStrong);
    pupilPanel->layout()->addWidget(pupilHeading);
    pupilPanel->layout()->addWidget(new ui::Divider(pupilPanel));
    pupils_ = new PupilList(PupilList::Style::panel);
    pupilBody_ = new AsyncBody(pupils_, pupilPanel);
    pupilPanel->layout()->addWidget(pupilBody_);
    // An id of none stands for "전체". The name is not needed in this layout.
    connect(pupils_, &PupilList::chosen, this, [this](const std::optional<QString>& id, const QString&) {
        consumer_->read(selectedAnecdotalStudentIdProvider.notifier).setState(id);
    });
    row->addWidget(pupilPanel);

    QWidget* recordPanel = panel(this);
    // The search field is seeded from the container directly, not through consumer_. consumer_
    // does not exist yet at this point, and the initial text is read immediately.
    state::ProviderContainer& container = state::ProviderScope::container();
    search_ = new DebouncedSearchField(
        QStringLiteral("기록 내용 검색"), container.read(anecdotalSearchQueryProvider),
        [&container](const QString& text) {
            container.read(anecdotalSearchQueryProvider.notifier).setState(text);
        },
        recordPanel);
    recordPanel->layout()->addWidget(search_);
    auto* chips = new QWidget;
    auto* chipRow = new QHBoxLayout(chips);
    chipRow->setContentsMargins(0, 0, 0, 0);
    chipRow->setSpacing(8);
    // Chips are appended after "전체" in the order of AnecdotalRecordKind::values(). refresh and
    // restyleChips rely on chip index i mapping back to values()[i - 1].
    const auto addChip = [&](const QString& text, std::optional<AnecdotalRecordKind> kind) {
        auto* chip = new ui::Chip(text, chips);
        connect(chip, &QAbstractButton::clicked, this, [this, kind] {
            auto& filter = consumer_->read(anecdotalKindFilterProvider.notifier);
            // A tap on the selected kind shows every kind again.
            filter.setState(kind && filter.state() == kind ? std::nullopt : kind);
            // Called directly so the chips' checked marks match the filter at once, including when
            // the tap leaves the filter as it was.
            refresh();
        });
        chipRow->addWidget(chip);
        kindChips_.append(chip);
    };
    addChip(QStringLiteral("전체"), std::nullopt);
    for (const AnecdotalRecordKind kind : AnecdotalRecordKind::values())
        addChip(kind.label(), kind);
    chipRow->addStretch(1);
    // The chip row scrolls sideways only. Its height is fixed to the row's preferred height plus a
    // few pixels, so no vertical scrolling appears.
    auto* chipScroll = new QScrollArea(recordPanel);
    ui::makeScrollPage(chipScroll, chips);
    chipScroll->setWidgetResizable(true);
    chipScroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    chipScroll->setFixedHeight(chips->sizeHint().height() + 4);
    recordPanel->layout()->addWidget(chipScroll);
    recordPanel->layout()->addWidget(new ui::Divider(recordPanel));
    records_ = new AnecdotalRecordsBody(recordPanel);
    recordPanel->layout()->addWidget(records_);
    row->addWidget(recordPanel, 1);
    column->addLayout(row, 1);

    // Order matters here. The chips are tinted first. The consumer is created only after every
    // widget that refresh touches exists. refresh then runs once by hand for the first fill.
    restyleChips();
    consumer_ = new state::Consumer(this, [this] { refresh(); });
    refresh();
}

void DesktopAnecdotalRecord::refresh() {
    // Every provider read here is watched, so a change to any of them reruns refresh through the
    // consumer.
    const auto all = consumer_->watch(allAnecdotalRecordsProvider);
    const QHash<QString, int> counts = consumer_->watch(anecdotalCountByStudentProvider);
    const auto selected = consumer_->watch(selectedAnecdotalStudentIdProvider);
    const auto kind = consumer_->watch(anecdotalKindFilterProvider);
    const QString query = consumer_->watch(anecdotalSearchQueryProvider);
    const QList<AnecdotalRecord> filtered = consumer_->watch(filteredAnecdotalRecordsProvider);
    const auto students = consumer_->watch(studentsProvider);

    // The badge sums the per-pupil counts, so it also includes records under the ids of removed
    // pupils. For example, counts {a: 3, b: 2} give "총 5건".
    int total = 0;
    for (const int count : counts)
        total += count;
    header_->setBadge(QStringLiteral("총 %1건").arg(total));

    // A failure is shown first, and loading is shown until a first roster arrives. Only with a
    // roster are the list, its counts and the selected pupil set.
    if (students.hasError()) {
        pupilBody_->showMessage(QStringLiteral("학생 로드 실패: ") + errorText(students.error()));
    } else if (!students.hasValue()) {
        pupilBody_->showLoading();
    } else {
        pupils_->setPupils(*students.value());
        pupils_->setCounts(counts);
        pupils_->setSelected(selected);
        pupilBody_->showContent();
    }

    // Index 0 is "전체" and matches a null filter; index i otherwise matches values()[i - 1].
    // Exactly one chip ends up checked.
    for (int i = 0; i < kindChips_.size(); ++i) {
        const std::optional<AnecdotalRecordKind> chipKind =
            i == 0 ? std::nullopt
                   : std::optional(AnecdotalRecordKind::values()[static_cast<std::size_t>(i - 1)]);
        kindChips_[i]->setChecked(chipKind == kind);
    }

    // The empty line depends on the kind filter and the raw query, not on the selected pupil. A
    // pupil with no records under "전체" and no search gets the "아직 누가기록이 없어요" line.
    const bool noMatch = anecdotalEmptyHint(kind, query) == AnecdotalEmptyHint::noMatch;
    // students.valueOr({}) passes an empty roster while the students are loading or have failed.
    records_->showRecords(
        all, filtered, students.valueOr({}),
        {QStringLiteral("로드 실패: "), noMatch ? ui::icons::searchOff : ui::icons::history,
         noMatch ? QStringLiteral("조건에 맞는 기록이 없어요") : QStringLiteral("아직 누가기록이 없어요")});
}

void DesktopAnecdotalRecord::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    // ChipTint holds resolved colours, so a theme switch needs the tints built again.
    if (event->type() == QEvent::PaletteChange)
        restyleChips();
}

void DesktopAnecdotalRecord::restyleChips() {
    for (int i = 0; i < kindChips_.size(); ++i) {
        kindChips_[i]->setTint(anecdotalKindChipTint(
            this, i == 0 ? std::nullopt
                         : std::optional(AnecdotalRecordKind::values()[static_cast<std::size_t>(i - 1)])));
    }
}

}  // namespace quillory
