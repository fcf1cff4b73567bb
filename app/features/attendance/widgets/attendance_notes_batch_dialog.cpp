/*
 * Lets the user edit a month's notes run by run and write the changed ones in one batch. A
 * Consumer re-runs refresh whenever the selected month, its read or the students change. refresh
 * rebuilds the list from markRunsOf, reusing row and block widgets kept in hashes keyed by month
 * and run, or by pupil. save reads each row's field, expands every changed run into one write per
 * day and sends them in a single setNotes call. showState ties the buttons, the rows and
 * dismissibility to the saving flag and to unsaved text.
 */
#include "app/features/attendance/widgets/attendance_notes_batch_dialog.h"

#include "app/core/theme/app_colors_extension.h"
#include "app/data/providers/shared_data_providers.h"
#include "app/features/attendance/providers/attendance_month_providers.h"
#include "app/features/attendance/widgets/mark_run_row.h"
#include "app/features/attendance/widgets/selected_month_read.h"
#include "app/features/demo/services/demo_guard.h"
#include "app/shared/widgets/async_body.h"
#include "app/shared/widgets/elided_label.h"
#include "app/shared/widgets/failure_message.h"
#include "app/shared/widgets/glyph_label.h"
#include "platform/state/consumer.h"
#include "platform/state/provider_scope.h"
#include "platform/ui/busy_indicator.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/icons.h"
#include "platform/ui/message_bar.h"
#include "platform/ui/scroll_page.h"
#include "platform/ui/text_field.h"
#include "platform/ui/theme.h"

#include <QEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QSet>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace quillory {

namespace {

// sizeHint always returns this size, so the dialog opens at 640×680 whatever its content.
constexpr QSize kMaxSize(640, 680);
constexpr int kBlockSpacing = 6;

// These values are the stacked widget's indices; they match only because the pages are inserted in
// this same order below.
enum Page { listPage, emptyPage };

QWidget* emptyState(QWidget* parent) {
    auto* box = new QWidget(parent);
    auto* layout = new QVBoxLayout(box);
    layout->addStretch(1);
    layout->addWidget(new GlyphLabel(ui::icons::checkCircleOutline, 40, glyph_colors::tertiary, box), 0,
                      Qt::AlignHCenter);
    auto* title = new QLabel(QStringLiteral("이 달에 출결 마크가 없습니다"), box);
    ui::setTextRole(title, ui::TextRole::BodyLarge);
    layout->addWidget(title, 0, Qt::AlignHCenter);
    auto* hint = new QLabel(QStringLiteral("학생 이름 또는 셀을 클릭해 출결을 먼저 입력하세요"), box);
    ui::setTextRole(hint, ui::TextRole::BodySmall);
    ui::setTextColor(hint, ui::TextColor::Secondary);
    layout->addWidget(hint, 0, Qt::AlignHCenter);
    layout->addStretch(1);
    return box;
}

// Outlined on the dialog's own surface, so the note fields (filled in surfaceAlt) stand out in it.
QString blockSheet(const AppColorsExtension& colors) {
    return QStringLiteral("QFrame#pupilBlock { background: %1; border: 1px solid %2; border-radius: 10px; }")
        .arg(colors.surface.name(), colors.border.name());
}

}  // namespace

QCoro::Task<> AttendanceNotesBatchDialog::show(QWidget* context) {
    auto shown = ui::showDialog(context, new AttendanceNotesBatchDialog(state::ProviderScope::container()));
    co_await shown;
}

AttendanceNotesBatchDialog::AttendanceNotesBatchDialog(state::ProviderContainer& container, QWidget* parent)
    : ui::Dialog(QString(), parent), container_(container) {
    setAccessibleName(QStringLiteral("비고 일괄 등록"));

    auto* header = new QHBoxLayout;
    header->addWidget(new GlyphLabel(ui::icons::stickyNote, 22, glyph_colors::accent, this), 0, Qt::AlignTop);
    auto* titles = new QVBoxLayout;
    titles->setSpacing(2);
    auto* title = new QLabel(QStringLiteral("비고 일괄 등록"), this);
    ui::setTextRole(title, ui::TextRole::Subtitle);
    titles->addWidget(title);
    summary_ = new ElidedLabel(QString(), this);
    ui::setTextRole(summary_, ui::TextRole::BodySmall);
    ui::setTextColor(summary_, ui::TextColor::Secondary);
    titles->addWidget(summary_);
    header->addLayout(titles, 1);
    close_ = new ui::IconButton(ui::icons::close, QStringLiteral("닫기"), this);
    connect(close_, &QToolButton::clicked, this, &Dialog::dismiss);
    header->addWidget(close_, 0, Qt::AlignTop);
    contentLayout()->addLayout(header);

    auto* divider = new QFrame(this);
    divider->setProperty("divider", true);
    contentLayout()->addWidget(divider);

    area_ = new QStackedWidget(this);
    area_->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    auto* list = new QWidget;
    blocks_ = new QVBoxLayout(list);
    blocks_->setContentsMargins(0, 0, 4, 0);
    blocks_->setSpacing(kBlockSpacing);
    // The trailing stretch keeps the blocks packed at the top; refresh inserts blocks at count() -
    // 1 so they always land before it.
    blocks_->addStretch(1);
    area_->insertWidget(listPage, ui::scrollPage(list, area_));
    area_->insertWidget(emptyPage, emptyState(area_));
    // AsyncBody wraps the stacked area; showSelectedMonthRead drives it while the month is loading
    // or has failed, and refresh switches it to the content once a month exists.
    monthBody_ = new AsyncBody(area_, this);
    contentLayout()->addWidget(monthBody_, 1);

    cancel_ = addClosingButton(QStringLiteral("취소"), ButtonStyle::Text, QVariant());
    save_ = addButton(QStringLiteral("저장"), ButtonStyle::Filled);
    connect(save_, &QPushButton::clicked, this, [this] { save(); });
    saveBusy_ = new ui::BusyIndicator(save_, 16);
    restyle();

    // The callback fires when any value watched through consumer_ changes, so refresh must watch
    // the month and the students again on every run.
    consumer_ = new state::Consumer(this, container_, [this] { refresh(); });
    refresh();
}

QSize AttendanceNotesBatchDialog::sizeHint() const {
    return kMaxSize;
}

void AttendanceNotesBatchDialog::changeEvent(QEvent* event) {
    ui::Dialog::changeEvent(event);
    if (event->type() == QEvent::PaletteChange)
        restyle();
}

void AttendanceNotesBatchDialog::restyle() {
    save_->setIcon(ui::glyphIcon(ui::icons::save, ui::themeOf(this).colors.onFilledButton, 18));
    const AppColorsExtension& colors = AppColorsContext::colors(this);
    for (const PupilBlock& block : std::as_const(pupilBlocks_))
        block.frame->setStyleSheet(blockSheet(colors));
}

QString AttendanceNotesBatchDialog::rowKey(const MarkRun& run) const {
    return shownMonth_->yearMonth() + QLatin1Char('/') + run.key();
}

void AttendanceNotesBatchDialog::refresh() {
    const AttendanceMonthSelection selection = consumer_->watch(selectedAttendanceMonthProvider);
    // This is set before any rowKey call below, because rowKey builds its key from shownMonth_'s
    // year and month.
    shownMonth_ = selection;
    // Only a month read for the selection has runs: neither a month still on its way nor a failed read is
    // shown as a month without marks, and no run of the previous month is shown or written.
    const std::optional<AttendanceMonth> month = showSelectedMonthRead(*consumer_, *monthBody_);
    const auto students = consumer_->watch(studentsProvider).value();
    // When the month is not read yet, or failed, groups_ is empty, so save has nothing to write
    // and the empty page is shown.
    groups_ = month ? markRunsOf(*month, students.value_or(QList<Student>())) : QList<StudentMarkRuns>();

    // Rows and blocks are taken out of the layouts and put back in the new order; none is recreated, and
    // one that stays is never hidden, so a field keeps its focus and a syllable being composed.
    QSet<QString> keptRows;
    QSet<QString> keptPupils;
    for (const StudentMarkRuns& group : std::as_const(groups_)) {
        keptPupils.insert(group.student.id);
        for (const MarkRun& run : group.runs)
            keptRows.insert(rowKey(run));
    }
    // Rows of runs that are gone are only hidden; they stay in rows_ and come back with their
    // typed text if the same run reappears in the same month.
    for (auto row = rows_.cbegin(); row != rows_.cend(); ++row) {
        if (!keptRows.contains(row.key()))
            row.value()->hide();
    }
    for (auto block = pupilBlocks_.cbegin(); block != pupilBlocks_.cend(); ++block) {
        if (!keptPupils.contains(block.key()))
            block->frame->hide();
        // Every block, kept or not, leaves the layout here, so that the loop below can re-add the
        // kept ones in the new pupil order.
        blocks_->removeWidget(block->frame);
    }
    shownRows_.clear();
    int runCount = 0;
    for (const StudentMarkRuns& group : std::as_const(groups_)) {
        PupilBlock& block = blockFor(group.student.id);
        bool first = true;
        for (const MarkRun& run : group.runs) {
            MarkRunRow* row = rowFor(group, run);
            // Removing and then re-adding moves an existing row to the end of its block, so its
            // rows follow the order of group.runs.
            block.rows->removeWidget(row);
            block.rows->addWidget(row);
            // Only the first row of a pupil's block is told to show the pupil; the following rows
            // get false.
            row->showPupil(group.student, first);
            row->show();
            shownRows_.append(row);
            first = false;
            ++runCount;
        }
        // Inserting at count() - 1 places the block before the trailing stretch; a block whose
        // pupil has no runs now was removed above and stays out.
        blocks_->insertWidget(blocks_->count() - 1, block.frame);
        block.frame->show();
    }
    const QString shown = QStringLiteral("%1년 %2월").arg(selection.year()).arg(selection.month());
    // The run count appears only once a month is read; before that the summary names the month
    // alone. For example, a read month with 7 runs shows "N년 M월 · 총 7건".
    summary_->setFullText(month ? shown + QStringLiteral(" · 총 %1건").arg(runCount) : shown);
    area_->setCurrentIndex(groups_.isEmpty() ? emptyPage : listPage);
    if (month)
        monthBody_->showContent();
    // showState runs last, because it depends on the rebuilt shownRows_ and groups_.
    showState();
}

AttendanceNotesBatchDialog::PupilBlock& AttendanceNotesBatchDialog::blockFor(const QString& studentId) {
    auto found = pupilBlocks_.find(studentId);
    if (found != pupilBlocks_.end())
        return *found;
    // The frame is parented to the list page, the widget that owns blocks_, so blocks scroll with
    // the list.
    auto* frame = new QFrame(blocks_->parentWidget());
    frame->setObjectName(QStringLiteral("pupilBlock"));
    frame->setStyleSheet(blockSheet(AppColorsContext::colors(this)));
    auto* rows = new QVBoxLayout(frame);
    rows->setContentsMargins(8, 6, 8, 6);
    rows->setSpacing(4);
    // QHash::insert returns an iterator to the stored value, so the reference returned points into
    // pupilBlocks_, not to a temporary.
    return *pupilBlocks_.insert(studentId, PupilBlock{frame, rows});
}

MarkRunRow* AttendanceNotesBatchDialog::rowFor(const StudentMarkRuns& group, const MarkRun& run) {
    const QString key = rowKey(run);
    // The key includes the month, so a run with the same key in another month gets its own row
    // rather than reusing this one's text.
    if (MarkRunRow* kept = rows_.value(key))
        return kept;
    auto* row = new MarkRunRow(group.student, run, shownMonth_->year(), shownMonth_->month(),
                               blockFor(group.student.id).frame);
    const QString studentId = group.student.id;
    // Tapping the pupil on any of the pupil's rows empties every note field of that pupil; nothing
    // is written until save.
    connect(row, &MarkRunRow::pupilTapped, this, [this, studentId] { clearPupil(studentId); });
    // Enter moves focus to the next row in list order and does nothing on the last row.
    connect(row->field()->edit(), &QLineEdit::returnPressed, this, [this, row] { focusNextAfter(row); });
    // Each edit re-checks unsaved text, so the dialog stops closing from outside as soon as a
    // field differs from the stored note.
    connect(row->field(), &ui::TextField::shownTextChanged, this, [this] { showState(); });
    rows_.insert(key, row);
    return row;
}

void AttendanceNotesBatchDialog::clearPupil(const QString& studentId) {
    for (const StudentMarkRuns& group : std::as_const(groups_)) {
        if (group.student.id != studentId)
            continue;
        for (const MarkRun& run : group.runs)
            rows_.value(rowKey(run))->field()->setText(QString());
    }
}

void AttendanceNotesBatchDialog::focusNextAfter(MarkRunRow* row) {
    const qsizetype index = shownRows_.indexOf(row);
    if (index >= 0 && index + 1 < shownRows_.size())
        shownRows_[index + 1]->field()->edit()->setFocus(Qt::TabFocusReason);
}

bool AttendanceNotesBatchDialog::holdsUnsavedText() const {
    // This compares each run's shown note with the stored note; one difference is enough to report
    // unsaved text.
    for (const StudentMarkRuns& group : groups_) {
        for (const MarkRun& run : group.runs) {
            if (rows_.value(rowKey(run))->shownNote() != run.note)
                return true;
        }
    }
    return false;
}

QCoro::Task<> AttendanceNotesBatchDialog::save() {
    // saving_ stops a second press while a write is running. Without a shown month there are no
    // days to write, and the demo guard may refuse the write.
    if (saving_ || !shownMonth_ || DemoGuard::blockWrite(this, container_))
        co_return;
    // The dialog can be closed and destroyed while setNotes runs, so each resumption checks self
    // before touching members.
    QPointer<AttendanceNotesBatchDialog> self(this);
    // The runs' days are those of the month the list was built from.
    const AttendanceMonthSelection month = *shownMonth_;
    QList<AttendanceNoteWrite> writes;
    int changedRuns = 0;
    for (const StudentMarkRuns& group : std::as_const(groups_)) {
        for (const MarkRun& run : group.runs) {
            ui::TextField* field = rows_.value(rowKey(run))->field();
            // Committing the composition first makes a syllable still being composed part of text;
            // without it the last syllable could be lost or be mistaken for no change.
            field->commitComposition();
            // The text is trimmed before the comparison, so a note that differs only by
            // surrounding spaces counts as unchanged and is skipped.
            const QString text = field->text().trimmed();
            if (text == run.note)
                continue;
            // Each day of the run gets its own write. For example, a run from day 3 to day 5 with
            // a new note adds three writes and counts as one changed run.
            for (int day = run.firstDay; day <= run.lastDay; ++day)
                writes.append(
                    AttendanceNoteWrite{QDate(month.year(), month.month(), day), text, run.studentId});
            ++changedRuns;
        }
    }
    // When nothing changed, the dialog stays open and only an information message appears.
    if (changedRuns == 0) {
        ui::MessageBar::show(
            this, ui::Message{QStringLiteral("변경된 비고가 없습니다"), ui::MessageKind::Information, 4000});
        co_return;
    }
    const auto repository = container_.read(attendanceRepositoryProvider);
    setSaving(true);
    try {
        // All days of all changed runs go to the repository in one setNotes call.
        auto write = repository->setNotes(writes);
        co_await write;
        if (!self)
            co_return;
        setSaving(false);
        ui::MessageBar::show(this, ui::Message{QStringLiteral("%1개 비고 저장 완료").arg(changedRuns),
                                               ui::MessageKind::Success, 4000});
        // Only a successful write closes the dialog; the message counts runs, not days.
        finish(true);
    } catch (...) {
        if (!self)
            co_return;
        setSaving(false);
        showCurrentFailure(this, QStringLiteral("저장 실패: "), 4000);
    }
}

void AttendanceNotesBatchDialog::setSaving(bool saving) {
    saving_ = saving;
    saveBusy_->setBusy(saving, QStringLiteral("저장 중..."));
    showState();
}

void AttendanceNotesBatchDialog::showState() {
    close_->setEnabled(!saving_);
    cancel_->setEnabled(!saving_);
    save_->setEnabled(!saving_ && !groups_.isEmpty());
    for (MarkRunRow* row : std::as_const(shownRows_))
        row->setEnabled(!saving_);
    // The dialog can be dismissed from outside only when no write is running and every field
    // matches its stored note; the close and cancel buttons are governed by saving_ alone.
    setDismissible(!saving_ && !holdsUnsavedText());
}

}  // namespace quillory
