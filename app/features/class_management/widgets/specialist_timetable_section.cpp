/*
 * Shows the specialist teacher's week for one semester inside a TimetablePanel, with each cell
 * holding a subject and a class. refresh watches the subjects, classes, period count, class
 * labeler and the semester's timetable. It shows a notice or a loading state until subjects and
 * classes are non-empty and the timetable has loaded, then keys the entries by cell id and lays
 * out the grid. pickCellContent opens the sheet of a tapped cell and deletes or upserts that cell.
 * copier gives the panel a way to count a semester's stored cells and to copy the timetable.
 */
#include "app/features/class_management/widgets/specialist_timetable_section.h"

#include "app/core/utils/error_text.h"
#include "app/features/class_management/providers/specialist_providers.h"
#include "app/features/class_management/widgets/specialist_cell_sheet.h"
#include "app/features/demo/services/demo_guard.h"
#include "platform/state/consumer.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/icons.h"
#include "platform/ui/message_bar.h"

#include <QPointer>

namespace quillory {

namespace {

constexpr int kRowHeight = 56;

// The repository is held as a shared_ptr copy, so it stays alive across the await. The fetched
// entries go to countUpTo together with maxPeriods.
QCoro::Task<int> countStoredCells(std::shared_ptr<SpecialistTimetableRepository> repository, int semester,
                                  int maxPeriods) {
    auto fetching = repository->fetchAll(semester);
    const QList<SpecialistTimetableEntry> cells = co_await fetching;
    co_return countUpTo(cells, maxPeriods);
}

// The notice for a list that failed or is empty; none when the list can be used.
template <typename T>
bool showsListState(const state::AsyncValue<QList<T>>& list, const QString& failed, const QString& empty,
                    const std::function<void()>& loading,
                    const std::function<void(GlyphLabel::ColorPick, char16_t, const QString&)>& notice) {
    // The checks run in a fixed order: error first, then loading, then empty. A true result means
    // a notice or the loading state is already shown, and the caller must stop.
    if (list.hasError()) {
        notice(&AppColorsExtension::pastelPink, ui::icons::error, failed + errorText(list.error()));
        return true;
    }
    if (!list.currentValue()) {
        loading();
        return true;
    }
    if (list.currentValue()->isEmpty()) {
        notice(&AppColorsExtension::pastelPeach, ui::icons::info, empty);
        return true;
    }
    return false;
}

}  // namespace

SpecialistTimetableSection::SpecialistTimetableSection(QWidget* parent)
    : TimetablePanel({QStringLiteral("전담 시간표"),
                      QStringLiteral("1학기 전담 시간표가 비어 있어요. 먼저 1학기를 입력해주세요."),
                      QStringLiteral("2학기 전담 시간표를 덮어쓸까요?"), QStringLiteral("1학기 전담 시간표")},
                     kRowHeight, parent) {
    header()->addLeading(new GlyphLabel(ui::icons::schedule, 18, &AppColorsExtension::pastelLavender, this));
    refresh();
}

void SpecialistTimetableSection::refresh() {
    const int semester = followSemester();
    const auto subjects = consumer_->watch(specialistSubjectsProvider);
    const auto classes = consumer_->watch(specialistClassesProvider);
    const int maxPeriods = consumer_->watch(specialistMaxPeriodsProvider);
    const SpecialistClassLabeler labeler = consumer_->watch(specialistClassLabelerProvider);
    const auto timetable = consumer_->watch(specialistTimetableForSemesterProvider(semester));
    // Cleared before any early return, so a tap during loading or after an error finds no stale
    // entry and opens as an empty cell.
    cells_.clear();
    const auto loading = [this] { showLoading(); };
    const auto notice = [this](GlyphLabel::ColorPick color, char16_t icon, const QString& text) {
        showNotice(icon, color, text);
    };
    // The || short-circuits, so classes are only checked once subjects are usable; a subjects
    // problem hides any classes problem.
    if (showsListState<QString>(subjects, QStringLiteral("과목 로드 실패: "),
                                QStringLiteral("전담 과목을 먼저 선택해 주세요"), loading, notice) ||
        showsListState<SpecialistClass>(classes, QStringLiteral("학급 로드 실패: "),
                                        QStringLiteral("담당 학급을 먼저 등록해 주세요"), loading, notice))
        return;
    // Copied only after both lists passed, for the cell sheet to offer as choices.
    subjects_ = *subjects.currentValue();
    classes_ = *classes.currentValue();
    if (timetable.hasError()) {
        notice(&AppColorsExtension::pastelPink, ui::icons::error,
               QStringLiteral("시간표 로드 실패: ") + errorText(timetable.error()));
        return;
    }
    const std::optional<QList<SpecialistTimetableEntry>> entries = timetable.currentValue();
    if (!entries) {
        showLoading();
        return;
    }
    for (const SpecialistTimetableEntry& entry : *entries)
        cells_.insert(entry.id(), entry);
    showGrid(layoutWeek<SpecialistTimetableEntry>(
        *entries, maxPeriods, false,
        [&labeler](const SpecialistTimetableEntry& entry) -> std::optional<TimetableSlot> {
            // An entry with an empty subject yields no slot, so its cell stays blank.
            if (entry.subject.isEmpty())
                return std::nullopt;
            return TimetableSlot{entry.subject, false, labeler.compact(entry.grade, entry.classNumber)};
        }));
}

TimetableCopier SpecialistTimetableSection::copier() const {
    // Both values are read once here and captured by value, so the returned callbacks do not touch
    // the section.
    const auto repository = container_.read(specialistTimetableRepositoryProvider);
    const int maxPeriods = container_.read(specialistMaxPeriodsProvider);
    return {
        maxPeriods,
        [repository, maxPeriods](int semester) { return countStoredCells(repository, semester, maxPeriods); },
        [repository, maxPeriods] { return repository->copyTimetable(maxPeriods); }};
}

QCoro::Task<> SpecialistTimetableSection::pickCellContent(int weekday, int period) {
    // Taken before the sheet is awaited, so the write goes to the semester that was shown at the
    // tap even if the view changes meanwhile.
    const int semester = shownSemester();
    const auto stored = cells_.constFind(SpecialistTimetableEntry::makeId(weekday, period));
    const std::optional<SpecialistTimetableEntry> cell =
        stored == cells_.cend() ? std::nullopt : std::optional<SpecialistTimetableEntry>(*stored);

    ui::MessageBar::hideCurrent(this);
    QPointer<SpecialistTimetableSection> self(this);
    auto asking =
        ui::showBottomSheet(this, new SpecialistCellSheet(weekday, period, cell, subjects_, classes_));
    const QVariant result = co_await asking;
    const std::optional<TimetableCellAction> action = TimetableCellSheet::actionOf(result);
    // Nothing is written if the section was destroyed while the sheet was open, if the sheet
    // closed without an action, or if demo mode blocks writes.
    if (!self || !action || DemoGuard::blockWrite(this, container_))
        co_return;
    const auto repository = container_.read(specialistTimetableRepositoryProvider);
    try {
        if (action->clear) {
            auto clearing = repository->deleteCell(weekday, period, semester);
            co_await clearing;
        } else {
            // A non-clear action must carry subject, grade and class number, since all three are
            // dereferenced.
            SpecialistTimetableEntry entry;
            entry.weekday = weekday;
            entry.period = period;
            entry.subject = *action->subject;
            entry.grade = *action->grade;
            entry.classNumber = *action->classNumber;
            auto writing = repository->upsert(entry, semester);
            co_await writing;
        }
    } catch (...) {
        // A failure is reported only while the section still exists.
        if (self)
            reportWriteFailure(std::current_exception());
    }
}

}  // namespace quillory
