/*
 * Shows and edits the homeroom timetable of the semester the panel follows. refresh watches the
 * class information, the custom subjects, the period limit and the semester's timetable. From
 * these it shows an error, loading or notice state, or lays the entries out as a week grid and
 * caches them by id in cells_. A tapped cell goes to pickSubject, which opens the subject sheet
 * and writes the answer through the timetable repository. copier gives the panel a stored-cell
 * counter and the copy action.
 */
#include "app/features/class_management/widgets/timetable_editor.h"

#include "app/core/utils/error_text.h"
#include "app/data/providers/shared_data_providers.h"
#include "app/features/class_management/providers/class_info_providers.h"
#include "app/features/class_management/utils/homeroom_subjects.h"
#include "app/features/class_management/widgets/class_info_notices.h"
#include "app/features/class_management/widgets/subject_sheet.h"
#include "app/features/demo/services/demo_guard.h"
#include "platform/state/consumer.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/icons.h"
#include "platform/ui/message_bar.h"

#include <QPointer>

namespace quillory {

namespace {

constexpr int kRowHeight = 48;

// The repository is held by shared_ptr in the coroutine frame, so it stays alive across the await.
// The fetched entries go with maxPeriods to countUpTo.
QCoro::Task<int> countStoredCells(std::shared_ptr<TimetableRepository> repository, int semester,
                                  int maxPeriods) {
    auto fetching = repository->fetchTimetable(semester);
    const QList<TimetableEntry> cells = co_await fetching;
    co_return countUpTo(cells, maxPeriods);
}

}  // namespace

TimetableEditor::TimetableEditor(QWidget* parent)
    : TimetablePanel(
          {QStringLiteral("시간표"), QStringLiteral("1학기 시간표가 비어 있어요. 먼저 1학기를 입력해주세요."),
           QStringLiteral("2학기 시간표를 덮어쓸까요?"), QStringLiteral("1학기 시간표")},
          kRowHeight, parent) {
    header()->addLeading(new GlyphLabel(ui::icons::schedule, 18, &AppColorsExtension::pastelBlue, this));
    refresh();
}

void TimetableEditor::refresh() {
    const int semester = followSemester();
    const state::AsyncValue<std::optional<ClassInfo>> info = consumer_->watch(classInfoProvider);
    // The value is not used here. The watch is kept so that changes to the custom list also reach
    // this panel.
    consumer_->watch(customSubjectListProvider);
    const int maxPeriods = consumer_->watch(homeroomMaxPeriodsProvider);
    const state::AsyncValue<QList<TimetableEntry>> timetable =
        consumer_->watch(timetableForSemesterProvider(semester));
    // cells_ is emptied first, so every early return below leaves no stale cell for pickSubject to
    // find.
    cells_.clear();
    if (info.hasError()) {
        showNotice(ui::icons::error, &AppColorsExtension::pastelPink, classInfoReadFailedText(info.error()));
        return;
    }
    // The checks run in this order: class error, class loading, no class, timetable error,
    // timetable loading. The grid is drawn only when all of them pass.
    if (!info.currentValue()) {
        showLoading();
        return;
    }
    if (!*info.currentValue()) {
        showNotice(ui::icons::info, &AppColorsExtension::pastelPeach, saveClassInfoFirstText());
        return;
    }
    if (timetable.hasError()) {
        showNotice(ui::icons::error, &AppColorsExtension::pastelPink,
                   QStringLiteral("시간표 로드 실패: ") + errorText(timetable.error()));
        return;
    }
    // A list of another semester or account still shown while the new one loads is not drawn.
    const std::optional<QList<TimetableEntry>> entries = timetable.currentValue();
    if (!entries) {
        showLoading();
        return;
    }
    for (const TimetableEntry& entry : *entries)
        cells_.insert(entry.id(), entry);
    showGrid(layoutWeek<TimetableEntry>(*entries, maxPeriods, true, [](const TimetableEntry& entry) {
        return std::optional<TimetableSlot>(TimetableSlot{entry.subject, entry.isSpecialist, {}});
    }));
}

TimetableCopier TimetableEditor::copier() const {
    // The repository and the period limit are read once and captured by value, so the copier keeps
    // them even if the providers change later.
    const auto repository = container_.read(timetableRepositoryProvider);
    const int maxPeriods = container_.read(homeroomMaxPeriodsProvider);
    return {
        maxPeriods,
        [repository, maxPeriods](int semester) { return countStoredCells(repository, semester, maxPeriods); },
        [repository, maxPeriods] { return repository->copyTimetable(maxPeriods); }};
}

QCoro::Task<> TimetableEditor::pickSubject(int weekday, int period) {
    // The class is read, not watched, at tap time. A tap while it is loading, or when no class
    // exists, does nothing.
    const std::optional<ClassInfo> info =
        container_.read(classInfoProvider).currentValue().value_or(std::nullopt);
    if (!info)
        co_return;
    // The semester is taken before the sheet opens, so the write goes to the semester shown at tap
    // time even if it changes meanwhile.
    const int semester = shownSemester();
    const auto stored = cells_.constFind(TimetableEntry::buildId(weekday, period));
    const std::optional<TimetableEntry> cell =
        stored == cells_.cend() ? std::nullopt : std::optional<TimetableEntry>(*stored);
    const std::optional<QString> current = cell ? std::optional<QString>(cell->subject) : std::nullopt;
    // A cell subject that the class no longer lists is still offered, so the sheet can show it
    // selected.
    const QStringList subjects = SubjectSheet::offeredFor(
        homeroomSubjectsFor(info, container_.read(customSubjectListProvider)), current);

    ui::MessageBar::hideCurrent(this);
    // The editor may be destroyed while the sheet is open. The QPointer then becomes null and
    // nothing is written.
    QPointer<TimetableEditor> self(this);
    auto asking = ui::showBottomSheet(
        this, new SubjectSheet(weekday, period, subjects, current, cell && cell->isSpecialist));
    const QVariant result = co_await asking;
    const std::optional<TimetableCellAction> action = TimetableCellSheet::actionOf(result);
    // Nothing is written after a cancel, once the editor is gone, or when DemoGuard::blockWrite
    // returns true.
    if (!self || !action || DemoGuard::blockWrite(this, container_))
        co_return;
    const auto repository = container_.read(timetableRepositoryProvider);
    try {
        if (action->clear) {
            auto clearing = repository->deleteCell(weekday, period, semester);
            co_await clearing;
        } else {
            // The entry takes the cell's position, the chosen subject and flag, and the grade and
            // class number of the class read at tap time.
            TimetableEntry entry;
            entry.weekday = weekday;
            entry.period = period;
            entry.subject = *action->subject;
            entry.grade = info->grade;
            entry.classNumber = info->classNumber;
            entry.isSpecialist = action->isSpecialist;
            auto writing = repository->upsertEntry(entry, semester);
            co_await writing;
        }
    } catch (...) {
        if (self)
            reportWriteFailure(std::current_exception());
    }
}

}  // namespace quillory
