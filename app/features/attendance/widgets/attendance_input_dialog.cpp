/*
 * Implements a dialog that edits one pupil's attendance for a tapped day, optionally over a date
 * range. The constructor builds the group and kind chips, date fields, note and paper boxes. Then
 * load reads the stored month, and fill copies that day's mark, note, papers and matching span
 * into the fields. Each action changes a field and calls showState, the one place that maps fields
 * onto widgets. It enables input only once loaded_ is set and while not busy_. save and clear
 * write through the repository, check a QPointer after each await, and finish the dialog on
 * success.
 */
#include "app/features/attendance/widgets/attendance_input_dialog.h"

#include "app/core/theme/app_colors_extension.h"
#include "app/core/theme/pastel_button.h"
#include "app/core/utils/error_text.h"
#include "app/data/providers/shared_data_providers.h"
#include "app/features/attendance/utils/attendance_bundle.h"
#include "app/features/attendance/utils/attendance_mark_style.h"
#include "app/features/attendance/utils/proof_papers.h"
#include "app/features/demo/services/demo_guard.h"
#include "app/shared/widgets/elided_label.h"
#include "app/shared/widgets/failure_message.h"
#include "app/shared/widgets/glyph_label.h"
#include "platform/intl/korean_date_format.h"
#include "platform/state/first_value.h"
#include "platform/state/provider_scope.h"
#include "platform/ui/busy_indicator.h"
#include "platform/ui/chip.h"
#include "platform/ui/date_picker_dialog.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/icons.h"
#include "platform/ui/text_area.h"
#include "platform/ui/theme.h"

#include <QCheckBox>
#include <QDebug>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

#include <array>

namespace quillory {

namespace {

constexpr int kMaxWidth = 540;
constexpr int kNoteLines = 3;
constexpr double kGroupTintOpacity = 0.22;
constexpr double kKindTintOpacity = 0.28;
constexpr double kKindSymbolPixelSize = 16;

// The order here matches groupChips_. showState pairs kGroups[i] with chip i.
constexpr std::array<MarkGroup, 4> kGroups{MarkGroup::absent, MarkGroup::late, MarkGroup::earlyLeave,
                                           MarkGroup::result};
// The order here matches paperBoxes_ in the same way.
constexpr std::array<ProofPaper, 3> kPapers{ProofPaper::sickDoc, ProofPaper::applyDoc, ProofPaper::reportDoc};

QLabel* sectionLabel(const QString& text, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setTextFormat(Qt::PlainText);
    ui::setTextRole(label, ui::TextRole::Caption);
    ui::setTextColor(label, ui::TextColor::Secondary);
    label->setStyleSheet(QStringLiteral("font-weight: 700;"));
    return label;
}

QString dayText(const QDate& day) {
    return intl::formatDate(day, QStringLiteral("yyyy-MM-dd (E)"));
}

// "3/16" or "3/16 ~ 3/20".
QString rangeText(const QDate& start, const QDate& end) {
    const QString first = intl::formatDate(start, QStringLiteral("M/d"));
    return start == end ? first
                        : first + QStringLiteral(" ~ ") + intl::formatDate(end, QStringLiteral("M/d"));
}

// The month as stored now: the first value of its live stream.
QCoro::Task<AttendanceMonth> readMonth(std::shared_ptr<AttendanceRepository> repository, QDate day) {
    auto first = state::firstValue(repository->watchMonth(AttendanceMonth::formatYearMonth(day)));
    co_return co_await first;
}

// "출결 기록 지우기": "지우기" answers yes, anything else no.
QCoro::Task<bool> askToClear(QWidget* context, QString studentName, QDate start, QDate end) {
    // For a range, the message also tells how to clear a single day: set both dates to that day
    // first.
    QString message = studentName + QStringLiteral(" 학생의 ") + rangeText(start, end);
    if (start == end)
        message += QStringLiteral(" 출결 기록을 지울까요?");
    else
        message += QStringLiteral(
            " 출결 기록을 모두 지울까요?\n하루만 지우려면 시작일·종료일을 그 날짜로 바꾼 뒤 삭제하세요.");
    const AppColorsExtension& colors = AppColorsContext::colors(context);
    auto asked = ui::confirm(context, {.title = QStringLiteral("출결 기록 지우기"),
                                       .message = message,
                                       .confirmText = QStringLiteral("지우기"),
                                       .confirmStyleSheet = pastelButtonSheet(colors.pastelPink, colors)});
    co_return co_await asked;
}

}  // namespace

// The dialog reads the repository from the scope's container. The returned task completes when the
// dialog is closed.
QCoro::Task<> AttendanceInputDialog::show(QWidget* context, QDate date, Student student) {
    auto shown = ui::showDialog(
        context, new AttendanceInputDialog(date, std::move(student), state::ProviderScope::container()));
    co_await shown;
}

// start_ and end_ begin at the tapped date. fill may widen them once the month is read.
AttendanceInputDialog::AttendanceInputDialog(QDate date, Student student, state::ProviderContainer& container,
                                             QWidget* parent)
    : ui::Dialog(QString(), parent),
      container_(container),
      student_(std::move(student)),
      opening_(date),
      start_(date),
      end_(date) {
    const QString title = QStringLiteral("%1. %2 출결 입력").arg(student_.number).arg(student_.name);
    setAccessibleName(title);

    auto* header = new QHBoxLayout;
    header->addWidget(new GlyphLabel(ui::icons::event, 22, glyph_colors::accent, this));
    auto* titleLabel = new ElidedLabel(title, this);
    ui::setTextRole(titleLabel, ui::TextRole::Subtitle);
    header->addWidget(titleLabel, 1);
    close_ = new ui::IconButton(ui::icons::close, QStringLiteral("닫기"), this);
    connect(close_, &QToolButton::clicked, this, &Dialog::dismiss);
    header->addWidget(close_);
    contentLayout()->addLayout(header);

    contentLayout()->addWidget(sectionLabel(QStringLiteral("출결 종류"), this));
    auto* groups = new QHBoxLayout;
    for (MarkGroup group : kGroups) {
        auto* chip = new ui::Chip(markGroupWord(group), this);
        connect(chip, &QAbstractButton::clicked, this, [this, group] { selectGroup(group); });
        groups->addWidget(chip);
        groupChips_.append(chip);
    }
    groups->addStretch(1);
    contentLayout()->addLayout(groups);

    contentLayout()->addWidget(sectionLabel(QStringLiteral("하위 종류"), this));
    auto* kinds = new QHBoxLayout;
    // Exactly four kind chips are built. Each click reads group_ at click time, so the same chip
    // picks a different mark after the group changes. marksOf must return at least four marks, and
    // showState indexes them the same way.
    for (int kind = 0; kind < 4; ++kind) {
        auto* chip = new ui::Chip(QString(), this);
        connect(chip, &QAbstractButton::clicked, this,
                [this, kind] { selectMark(marksOf(group_).at(kind)); });
        kinds->addWidget(chip);
        kindChips_.append(chip);
    }
    kinds->addStretch(1);
    contentLayout()->addLayout(kinds);

    contentLayout()->addWidget(sectionLabel(QStringLiteral("기간"), this));
    auto* dates = new QHBoxLayout;
    // The first pass builds the start field, the second the end field. Each field opens the picker
    // for its own end of the range.
    for (bool start : {true, false}) {
        const QString name = start ? QStringLiteral("시작일") : QStringLiteral("종료일");
        auto* column = new QVBoxLayout;
        column->setSpacing(4);
        auto* caption = new QLabel(name, this);
        ui::setTextRole(caption, ui::TextRole::Caption);
        ui::setTextColor(caption, ui::TextColor::Secondary);
        column->addWidget(caption);
        auto* field = new QPushButton(this);
        field->setAccessibleName(name);
        field->setCursor(Qt::PointingHandCursor);
        connect(field, &QPushButton::clicked, this, [this, start] { pickDate(start); });
        column->addWidget(field);
        dates->addLayout(column, 1);
        (start ? startField_ : endField_) = field;
    }
    contentLayout()->addLayout(dates);

    contentLayout()->addWidget(sectionLabel(QStringLiteral("비고"), this));
    note_ = new ui::TextArea(QString(), QStringLiteral("예: 감기 증상으로 병원 방문"), this);
    note_->setAccessibleName(QStringLiteral("비고"));
    note_->edit()->setInputMethodHints(Qt::ImhNoPredictiveText);
    // Also a syllable being composed changes the text shown, and with it whether a click beside closes.
    connect(note_->edit(), &QPlainTextEdit::textChanged, this, [this] { showState(); });
    note_->setVisibleLines(kNoteLines);
    contentLayout()->addWidget(note_);

    papersLabel_ = sectionLabel(QStringLiteral("서류 제출"), this);
    contentLayout()->addWidget(papersLabel_);
    auto* papers = new QHBoxLayout;
    for (ProofPaper paper : kPapers) {
        auto* box = new QCheckBox(proofPaperCheckLabel(paper), this);
        connect(box, &QCheckBox::toggled, this,
                [this, paper](bool checked) { ticked_ = withPaper(ticked_, paper, checked); });
        papers->addWidget(box);
        paperBoxes_.append(box);
    }
    papers->addStretch(1);
    contentLayout()->addLayout(papers);

    delete_ = addButton(QStringLiteral("삭제"), ButtonStyle::Outlined);
    connect(delete_, &QPushButton::clicked, this, [this] { clear(); });
    deleteBusy_ = new ui::BusyIndicator(delete_, 16);
    // Cancel closes with an empty result. finish(true) marks a completed write.
    cancel_ = addClosingButton(QStringLiteral("취소"), ButtonStyle::Text, QVariant());
    save_ = addButton(QStringLiteral("저장"), ButtonStyle::Filled);
    connect(save_, &QPushButton::clicked, this, [this] { save(); });
    saveBusy_ = new ui::BusyIndicator(save_, 16);

    // showState runs before load finishes with loaded_ false. The inputs therefore stay disabled
    // until the stored day has been read.
    restyle();
    showState();
    load();
}

QSize AttendanceInputDialog::sizeHint() const {
    // The width is fixed at kMaxWidth; only the height comes from the base dialog.
    return {kMaxWidth, ui::Dialog::sizeHint().height()};
}

void AttendanceInputDialog::changeEvent(QEvent* event) {
    ui::Dialog::changeEvent(event);
    // The colours depend on the palette, so a palette change re-applies them.
    if (event->type() == QEvent::PaletteChange)
        restyle();
}

void AttendanceInputDialog::restyle() {
    const AppColorsExtension& colors = AppColorsContext::colors(this);
    save_->setStyleSheet(pastelButtonSheet(colors.pastelBlue, colors));
    delete_->setIcon(ui::glyphIcon(ui::icons::deleteOutline, colors.pastelPink, 18));
    for (ui::Chip* chip : std::as_const(groupChips_))
        chip->setTint(ui::ChipTint{colors.pastelBlue, ui::ChipTint::Style::Tinted, {}, kGroupTintOpacity});
}

// A failed read is only logged. loaded_ is still set, so the dialog opens with default fields
// instead of staying locked.
QCoro::Task<> AttendanceInputDialog::load() {
    QPointer<AttendanceInputDialog> self(this);
    const auto repository = container_.read(attendanceRepositoryProvider);
    std::optional<AttendanceMonth> month;
    try {
        auto read = readMonth(repository, opening_);
        month = co_await read;
    } catch (...) {
        qDebug().noquote() << QStringLiteral("[attendance_input_dialog] _loadExistingValue failed: ") +
                                  errorText(std::current_exception());
    }
    // The coroutine may resume after the dialog was closed or deleted. In that case it must not
    // touch members.
    if (!self || isFinished())
        co_return;
    if (month)
        fill(*month);
    loaded_ = true;
    showState();
}

void AttendanceInputDialog::fill(const AttendanceMonth& month) {
    const DayContent content = DayContent::of(month, student_.id, opening_.day());
    // Without a stored mark, mark_ and group_ keep their defaults.
    if (content.mark) {
        mark_ = *content.mark;
        group_ = mark_.group();
    }
    // storedNote_ is the baseline holdsUnsavedNote compares against.
    storedNote_ = content.note;
    note_->setText(content.note);
    ticked_ = content.docs;
    hadContent_ = content.hasContent();
    // Only a day with content widens the range. It grows to the span expandSameContentBundle finds
    // around opening_, among the days sameContentAs matches.
    if (hadContent_) {
        const DateSpan run = expandSameContentBundle(sameContentAs(month, student_.id, opening_), opening_);
        start_ = run.start;
        end_ = run.end;
    }
}

void AttendanceInputDialog::selectGroup(MarkGroup group) {
    group_ = group;
    // Switching group keeps the current mark if it already belongs to the group. Otherwise the
    // mark becomes that group's sick kind.
    if (mark_.group() != group)
        mark_ = markOf(group, MarkKind::sick);
    showState();
}

void AttendanceInputDialog::selectMark(AttendanceMark mark) {
    mark_ = mark;
    showState();
}

QCoro::Task<> AttendanceInputDialog::pickDate(bool start) {
    QPointer<AttendanceInputDialog> self(this);
    auto picked = ui::pickDate(this, start ? start_ : end_);
    const std::optional<QDate> day = co_await picked;
    if (!self || isFinished() || !day)
        co_return;
    // A start after the end moves the end to it, an end before the start moves the start.
    (start ? start_ : end_) = *day;
    // Example: the range is 3/16 to 3/18 and the user picks start 3/20. Both ends become 3/20.
    if (end_ < start_)
        (start ? end_ : start_) = *day;
    showState();
}

QString AttendanceInputDialog::noteText() const {
    return note_->text().trimmed();
}

bool AttendanceInputDialog::holdsUnsavedNote() const {
    // A syllable still being composed counts as unsaved, even when the committed text equals the
    // stored note.
    return note_->isComposing() || noteText() != storedNote_;
}

QCoro::Task<> AttendanceInputDialog::save() {
    // busy_ stops a second click while a write runs. The demo guard refuses writes entirely.
    if (busy_ || DemoGuard::blockWrite(this, container_))
        co_return;
    QPointer<AttendanceInputDialog> self(this);
    // The syllable being typed is committed first, so noteText includes it.
    note_->commitComposition();
    const QString studentId = student_.id;
    const QDate opening = opening_;
    const AttendanceRangeWrite range{start_, end_, mark_, noteText(), papersToSave(mark_, ticked_)};
    const auto repository = container_.read(attendanceRepositoryProvider);
    setBusy(true);
    try {
        // The old run is worked out from the month as stored now, before anything is written.
        auto read = readMonth(repository, opening);
        const AttendanceMonth month = co_await read;
        // The new range goes first. Each span returned for the old matching run is then added as a
        // write with no mark, an empty note and no papers. All writes go to the repository in one
        // call.
        QList<AttendanceRangeWrite> writes{range};
        for (const DateSpan& erased : originalBundleClearRanges(
                 sameContentAs(month, studentId, opening), opening, range.start, range.end,
                 DayContent::of(month, studentId, opening.day()).hasContent()))
            writes.append(
                AttendanceRangeWrite{erased.start, erased.end, std::nullopt, QString(), std::nullopt});
        auto write = repository->setRangesForStudent(studentId, writes);
        co_await write;
        // If the dialog was deleted during the write, nothing else is touched.
        if (!self)
            co_return;
        setBusy(false);
        finish(true);
    } catch (...) {
        if (!self)
            co_return;
        setBusy(false);
        // On failure the dialog stays open with its fields intact, so the user can retry.
        showCurrentFailure(this, QStringLiteral("저장 실패: "));
    }
}

QCoro::Task<> AttendanceInputDialog::clear() {
    if (busy_)
        co_return;
    QPointer<AttendanceInputDialog> self(this);
    const QString studentId = student_.id;
    // The range is captured before the question. What is cleared is exactly the range the question
    // names.
    const QDate start = start_;
    const QDate end = end_;
    auto asked = askToClear(this, student_.name, start, end);
    const bool yes = co_await asked;
    // While the question was open, the dialog may have closed or a save may have started, so both
    // are checked again.
    if (!yes || !self || isFinished() || busy_ || DemoGuard::blockWrite(this, container_))
        co_return;
    const auto repository = container_.read(attendanceRepositoryProvider);
    // The second argument puts the spinner on the delete button instead of save.
    setBusy(true, true);
    try {
        auto write =
            repository->setRangeForStudent(studentId, start, end, std::nullopt, QString(), std::nullopt);
        co_await write;
        if (!self)
            co_return;
        setBusy(false);
        finish(true);
    } catch (...) {
        if (!self)
            co_return;
        setBusy(false);
        showCurrentFailure(this, QStringLiteral("삭제 실패: "));
    }
}

void AttendanceInputDialog::setBusy(bool busy, bool deleting) {
    busy_ = busy;
    // deleting_ is only true while busy, so clearing busy also clears it.
    deleting_ = busy && deleting;
    saveBusy_->setBusy(busy_ && !deleting_, QStringLiteral("저장 중..."));
    deleteBusy_->setBusy(deleting_, QStringLiteral("삭제 중..."));
    showState();
}

void AttendanceInputDialog::showState() {
    for (int i = 0; i < groupChips_.size(); ++i) {
        ui::Chip* chip = groupChips_[i];
        chip->setChecked(kGroups[static_cast<std::size_t>(i)] == group_);
        chip->setEnabled(loaded_ && !busy_);
    }
    const QList<AttendanceMark> marks = marksOf(group_);
    for (int i = 0; i < kindChips_.size(); ++i) {
        ui::Chip* chip = kindChips_[i];
        // marks.at(i) needs marksOf to return at least as many marks as there are kind chips.
        const AttendanceMark mark = marks.at(i);
        chip->setText(markKindWord(mark));
        chip->setAccessibleName(markKindWord(mark));
        chip->setLeading(
            ui::ChipLeading{markSymbol(mark), markColor(mark), markSymbolFont(kKindSymbolPixelSize)});
        chip->setTint(ui::ChipTint{markColor(mark), ui::ChipTint::Style::Tinted, {}, kKindTintOpacity});
        chip->setChecked(mark == mark_);
        chip->setEnabled(loaded_ && !busy_);
    }

    startField_->setText(dayText(start_));
    endField_->setText(dayText(end_));
    for (QPushButton* field : {startField_, endField_})
        field->setEnabled(loaded_ && !busy_);
    note_->setEnabled(loaded_ && !busy_);

    const QList<ProofPaper> called = papersCalledFor(mark_);
    papersLabel_->setVisible(!called.isEmpty());
    for (std::size_t i = 0; i < kPapers.size(); ++i) {
        QCheckBox* box = paperBoxes_[static_cast<qsizetype>(i)];
        box->setVisible(called.contains(kPapers[i]));
        // Without the blocker, setChecked would emit toggled, and the handler would rewrite
        // ticked_.
        const QSignalBlocker quiet(box);
        box->setChecked(hasPaper(ticked_, kPapers[i]));
        box->setEnabled(loaded_ && !busy_);
    }

    // Delete appears when the day had content or the range differs from the tapped day.
    delete_->setVisible(hadContent_ || start_ != opening_ || end_ != opening_);
    delete_->setEnabled(loaded_ && !busy_);
    cancel_->setEnabled(!busy_);
    save_->setEnabled(loaded_ && !busy_);
    // Cancel and close stay disabled while a write runs. A finished write then cannot be answered
    // by a dialog already dismissed.
    close_->setEnabled(!busy_);
    // A write in progress or a typed note is not given up by a stray click beside the dialog or Escape.
    setDismissible(!busy_ && !holdsUnsavedNote());
}

}  // namespace quillory
