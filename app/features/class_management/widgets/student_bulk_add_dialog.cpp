/*
 * A two-step dialog that adds many pupils to one class. Step 1 asks for a head count. Step 2 shows
 * one BulkRowState per pupil, numbered from startNumber, each with a BulkAddRow widget as its
 * view. The states hold the typed values and a stored flag. Rows are built partly up front and the
 * rest in batches from a zero-interval timer, and "이전" destroys them. PupilCellKeys sends a cell's
 * paste and Enter to paste and moveToNextRow. save checks the rows, asks about missing names and
 * clashing numbers, then adds the pupils one at a time. The dialog finishes with the number
 * stored, which showStudentBulkAddDialog returns.
 */
#include "app/features/class_management/widgets/student_bulk_add_dialog.h"

#include "app/core/theme/app_colors_extension.h"
#include "app/core/utils/error_text.h"
#include "app/data/providers/shared_data_providers.h"
#include "app/features/class_management/utils/pasted_rows.h"
#include "app/features/class_management/utils/pupil_cell_keys.h"
#include "app/features/class_management/widgets/birth_date_picker.h"
#include "app/features/class_management/widgets/dialog_title.h"
#include "app/features/class_management/widgets/setup_labels.h"
#include "app/features/class_management/widgets/student_edit_dialog.h"
#include "app/features/demo/services/demo_guard.h"
#include "app/shared/widgets/message_durations.h"
#include "app/shared/widgets/themed_icon.h"
#include "platform/state/provider_scope.h"
#include "platform/ui/after_first_paint.h"
#include "platform/ui/busy_indicator.h"
#include "platform/ui/composition_tracker.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/icons.h"
#include "platform/ui/message_bar.h"
#include "platform/ui/scroll_page.h"
#include "platform/ui/text_field.h"

#include <QCoreApplication>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QScrollArea>
#include <QScrollBar>
#include <QStackedWidget>
#include <QTimer>
#include <QVBoxLayout>

#include <utility>

namespace quillory {

namespace {

// Rows built before the table's first frame (a little more than the dialog shows); the rest follow from the
// event loop a few at a time, so "다음" shows the table without waiting for sixty rows of fields.
constexpr qsizetype kRowsUpFront = 16;
// Rows added on each tick of rowBuilder_.
constexpr qsizetype kRowsPerBatch = 8;

const QString kTitle = QStringLiteral("학생 일괄 추가");

// Tags the button with a "variant" property of "filled" or "text". A glyph of 0 means no icon;
// otherwise a filled button's glyph uses the background color and a text button's glyph uses
// textPrimary.
QPushButton* iconTextButton(const QString& text, ui::Dialog::ButtonStyle style, char16_t glyph,
                            QWidget* parent) {
    auto* button = new QPushButton(text, parent);
    button->setProperty("variant", style == ui::Dialog::ButtonStyle::Filled ? QStringLiteral("filled")
                                                                            : QStringLiteral("text"));
    button->setCursor(Qt::PointingHandCursor);
    if (glyph != 0) {
        setThemedGlyph(button, glyph,
                       style == ui::Dialog::ButtonStyle::Filled ? &AppColorsExtension::background
                                                                : &AppColorsExtension::textPrimary);
    }
    return button;
}

QLabel* titleLine(const QString& text, QHBoxLayout* line, QWidget* parent) {
    return addDialogTitle(line, ui::icons::groupAdd, &AppColorsExtension::pastelMint, text, parent);
}

// True only when the teacher saves a table whose named rows fall short of its head count.
QCoro::Task<bool> confirmMissingPupils(QWidget* context, int headCount, int missing) {
    // For a head count of 25 with 3 rows unnamed, this reads 25명, then 22명, then 3명.
    auto asking = ui::confirm(
        context, {QStringLiteral("이름이 빈 행이 있어요"),
                  QStringLiteral("인원은 %1명인데 이름이 입력된 학생은 %2명이에요. 빠진 %3명은 추가되지 "
                                 "않아요. 그래도 저장할까요?")
                      .arg(headCount)
                      .arg(headCount - missing)
                      .arg(missing),
                  QStringLiteral("그래도 저장"), QStringLiteral("표 고치기")});
    co_return co_await asking;
}

}  // namespace

StudentBulkAddDialog::StudentBulkAddDialog(int grade, int classNumber, int startNumber,
                                           state::ProviderContainer& container)
    : grade_(grade), classNumber_(classNumber), startNumber_(startNumber), container_(container) {
    setAccessibleName(kTitle);
    setMaximumSize(kMaxWidth, kMaxHeight);
    setMaximumDialogWidth(kMaxWidth);
    // A table of typed rows is not lost to a stray tap or key: only "취소" closes it.
    setBarrierDismissible(false);
    setEscapeDismisses(false);
    // The paste callback searches the built rows for the cell; positionOf gives -1 for a cell that
    // is not in a row, so only the owning row starts a paste.
    keys_ = new PupilCellKeys({[this](QLineEdit* cell, const QString& text) {
                                   for (int row = 0; row < rows_.size(); ++row) {
                                       if (const int column = rows_.at(row)->positionOf(cell); column >= 0)
                                           paste(text, row, column);
                                   }
                               },
                               [this](QLineEdit* cell) { moveToNextRow(cell); }},
                              this);
    // With a zero interval the timer fires on every turn of the event loop. Each tick builds
    // kRowsPerBatch more rows, and buildRows stops the timer once every state has a row.
    rowBuilder_ = new QTimer(this);
    rowBuilder_->setInterval(0);
    connect(rowBuilder_, &QTimer::timeout, this, [this] { buildRows(rows_.size() + kRowsPerBatch); });
    // Step 1 is index 0 and step 2 is index 1; step() relies on this order.
    steps_ = new QStackedWidget(this);
    steps_->addWidget(buildStep1());
    steps_->addWidget(buildStep2());
    contentLayout()->addWidget(steps_, 1);
}

QWidget* StudentBulkAddDialog::buildStep1() {
    auto* page = new QWidget(this);
    auto* column = new QVBoxLayout(page);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(12);
    auto* header = new QHBoxLayout;
    header->setSpacing(8);
    titleLine(kTitle, header, page);
    header->addStretch(1);
    column->addLayout(header);
    QLabel* question = setupLabel(QStringLiteral("학급 인원이 몇 명인가요?"), ui::TextRole::BodyLarge,
                                  ui::TextColor::Primary, page);
    question->setAlignment(Qt::AlignCenter);
    column->addWidget(question);
    headCount_ = new ui::TextField({}, QStringLiteral("예: 25"), page);
    headCount_->edit()->setAccessibleName(QStringLiteral("학급 인원"));
    headCount_->edit()->setAlignment(Qt::AlignCenter);
    // The validator only allows up to three digits; goToStep2 checks the range.
    headCount_->edit()->setValidator(new QRegularExpressionValidator(
        QRegularExpression(QStringLiteral("[0-9]{0,3}")), headCount_->edit()));
    headCount_->edit()->setInputMethodHints(Qt::ImhDigitsOnly);
    headCount_->setText(QStringLiteral("20"));
    headCount_->setFixedWidth(160);
    column->addWidget(headCount_, 0, Qt::AlignHCenter);
    QLabel* note = setupLabel(QStringLiteral("다음 단계에서 표 형식으로 학생 정보를 입력할 수 있습니다"),
                              ui::TextRole::Caption, ui::TextColor::Secondary, page);
    note->setAlignment(Qt::AlignCenter);
    note->setWordWrap(true);
    column->addWidget(note);
    column->addStretch(1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    cancel1_ = iconTextButton(QStringLiteral("취소"), ButtonStyle::Text, 0, page);
    QPushButton* next =
        iconTextButton(QStringLiteral("다음"), ButtonStyle::Filled, ui::icons::arrowForward, page);
    next->setLayoutDirection(Qt::RightToLeft);  // the arrow after the label
    buttons->addWidget(cancel1_);
    buttons->addWidget(next);
    column->addLayout(buttons);
    // Cancel reports storedCount_, so pupils already added by an earlier, partly failed save are
    // still counted.
    connect(cancel1_, &QPushButton::clicked, this, [this] { finish(storedCount_); });
    connect(next, &QPushButton::clicked, this, [this] { goToStep2(); });
    connect(headCount_->edit(), &QLineEdit::returnPressed, this, [this] { goToStep2(); });
    return page;
}

QWidget* StudentBulkAddDialog::buildStep2() {
    auto* page = new QWidget(this);
    auto* column = new QVBoxLayout(page);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(10);
    auto* header = new QHBoxLayout;
    header->setSpacing(8);
    auto* back = new ui::IconButton(ui::icons::arrowBack, QStringLiteral("이전"), page);
    header->addWidget(back);
    step2Title_ = titleLine({}, header, page);
    header->addStretch(1);
    keyHint_ = setupLabel(QStringLiteral("Tab: 옆 칸 · Enter: 다음 행 · Ctrl+V: 엑셀 붙여넣기"),
                          ui::TextRole::Caption, ui::TextColor::Tertiary, page);
    header->addWidget(keyHint_);
    column->addLayout(header);

    // The table keeps at least its own width and scrolls sideways in a narrower dialog.
    auto* table = new QWidget;
    table->setMinimumWidth(kTableMinWidth);
    auto* tableColumn = new QVBoxLayout(table);
    tableColumn->setContentsMargins(0, 0, 0, 0);
    tableColumn->setSpacing(6);
    auto* headerCells = new QHBoxLayout;
    headerCells->setSpacing(6);
    const QStringList titles = {QStringLiteral("번호"), QStringLiteral("이름 *"), QStringLiteral("성별"),
                                QStringLiteral("생년월일"), QStringLiteral("부모님 전화번호")};
    for (int i = 0; i < titles.size(); ++i) {
        QLabel* label = setupLabel(titles.at(i), ui::TextRole::Caption, ui::TextColor::Secondary, table);
        // Columns with a positive width are fixed; the others share the free width with stretch
        // factor 2.
        if (BulkAddRow::kWidths[i] > 0)
            label->setFixedWidth(BulkAddRow::kWidths[i]);
        headerCells->addWidget(label, BulkAddRow::kWidths[i] > 0 ? 0 : 2);
    }
    tableColumn->addLayout(headerCells);
    rowsBox_ = new QWidget;

    rowsLayout_ = new QVBoxLayout(rowsBox_);
    rowsLayout_->setContentsMargins(0, 0, 0, 0);
    rowsLayout_->setSpacing(6);
    // The trailing stretch keeps rows at the top; buildRows inserts each row just before it.
    rowsLayout_->addStretch(1);
    QScrollArea* rowsScroll = ui::scrollPage(rowsBox_, table);
    // The inner area scrolls only vertically and the outer one only sideways, so the header cells
    // and the rows move sideways together while the rows scroll under the header.
    rowsScroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    tableColumn->addWidget(rowsScroll, 1);
    tableScroll_ = ui::scrollPage(table, page);
    tableScroll_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    tableScroll_->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    column->addWidget(tableScroll_, 1);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    cancel2_ = iconTextButton(QStringLiteral("취소"), ButtonStyle::Text, 0, page);
    save_ = iconTextButton(QStringLiteral("저장"), ButtonStyle::Filled, ui::icons::save, page);
    busy_ = new ui::BusyIndicator(save_, 14);
    buttons->addWidget(cancel2_);
    buttons->addWidget(save_);
    column->addLayout(buttons);
    connect(back, &QToolButton::clicked, this, [this] { backToStep1(); });
    connect(cancel2_, &QPushButton::clicked, this, [this] { finish(storedCount_); });
    connect(save_, &QPushButton::clicked, this, [this] { save(); });
    return page;
}

int StudentBulkAddDialog::step() const {
    // steps_ indexes are 0-based, so this gives 1 or 2.
    return steps_->currentIndex() + 1;
}

QSize StudentBulkAddDialog::sizeHint() const {
    if (step() == 1)
        return {480, ui::Dialog::sizeHint().height()};
    return {kMaxWidth, kMaxHeight};
}

void StudentBulkAddDialog::showEvent(QShowEvent* event) {
    ui::Dialog::showEvent(event);
    // The cells' compact decoration, in the mint of the window's theme: a table of up to 60 rows stays
    // readable at a glance.
    rowsBox_->setStyleSheet(QStringLiteral("QLineEdit { padding: 4px 8px; border-radius: 6px; } "
                                           "QLineEdit:focus { border: 1.4px solid %1; }")
                                .arg(AppColorsContext::colors(this).pastelMint.name()));
    // The top-level window is watched so its resizes re-run applyWidth.
    window()->installEventFilter(this);
    applyWidth();
    if (step() == 1)
        headCount_->edit()->setFocus();
}

bool StudentBulkAddDialog::eventFilter(QObject* watched, QEvent* event) {
    if (watched == window() && event->type() == QEvent::Resize)
        applyWidth();
    return ui::Dialog::eventFilter(watched, event);
}

void StudentBulkAddDialog::applyWidth() {
    // Below kNarrowWindow, margins shrink and the key hint is hidden; the posted LayoutRequest
    // re-lays out the dialog with the new margins.
    narrow_ = window()->width() < kNarrowWindow;
    setWindowMargins(narrow_ ? QMargins(8, 16, 8, 16) : QMargins(40, 24, 40, 24));
    const int margin = narrow_ ? 12 : 24;
    layout()->setContentsMargins(margin, margin, margin, margin);
    keyHint_->setVisible(!narrow_);
    QCoreApplication::postEvent(this, new QEvent(QEvent::LayoutRequest));
}

void StudentBulkAddDialog::goToStep2() {
    // Text still being composed by an input method is committed first, so it counts as typed.
    headCount_->commitComposition();
    const std::optional<int> count = parseStudentNumber(headCount_->text());
    // Text that does not parse, or a count below 1 or above kMaxHeadCount, keeps the dialog on
    // step 1.
    if (!count || *count < 1 || *count > kMaxHeadCount) {
        showMessage(QStringLiteral("인원 수는 1~60 사이로 입력해주세요"));
        return;
    }
    // Fresh states replace any earlier ones, so values typed before "이전" are not carried over. A
    // save already under way keeps its own shared_ptrs to the old states.
    states_.clear();
    // With startNumber 5 and a count of 3, the number cells start as "5", "6" and "7".
    for (int i = 0; i < *count; ++i) {
        auto state = std::make_shared<BulkRowState>();
        state->values.numberText = QString::number(startNumber_ + i);
        states_.append(state);
    }
    buildRows(kRowsUpFront);
    // For 25 pupils, 16 rows are built now. After the first row is painted, the timer builds 8
    // more (24), then the clamp in buildRows adds the last one (25) and stops the timer.
    if (rows_.size() < states_.size())
        ui::afterFirstPaint(rows_.first(), [this] { rowBuilder_->start(); });
    step2Title_->setText(QStringLiteral("학생 정보 입력 (%1명)").arg(*count));
    steps_->setCurrentIndex(1);
    QCoreApplication::postEvent(this, new QEvent(QEvent::LayoutRequest));
    // rows_ is never empty here, because the count is at least 1 and buildRows has just run.
    rows_.first()->cell(StudentRowData::name)->setFocus();
}

void StudentBulkAddDialog::buildRows(qsizetype upTo) {
    upTo = qMin(upTo, states_.size());
    // Added rows show on the next turn of the event loop and are painted in the frame after it, all at once.
    while (rows_.size() < upTo) {
        // rows_ and states_ stay aligned by position: row i always views state i.
        const std::shared_ptr<BulkRowState>& state = states_.at(rows_.size());
        auto* row = new BulkAddRow(state, static_cast<int>(rows_.size()), rowsBox_);
        for (int position = 0; position < StudentRowData::kCells; ++position) {
            if (QLineEdit* cell = row->cell(position))
                keys_->watch(cell);
        }
        // The state is captured by shared_ptr, so a picked date goes to that pupil's state rather
        // than to a row position.
        connect(row, &BulkAddRow::birthBoxClicked, this, [this, state] { pickBirth(state); });
        rowsLayout_->insertWidget(rowsLayout_->count() - 1, row);
        rows_.append(row);
    }
    // This also stops the timer when rows() or moveToNextRow built the remaining rows ahead of it.
    if (rows_.size() == states_.size())
        rowBuilder_->stop();
}

QList<BulkAddRow*> StudentBulkAddDialog::rows() {
    // Builds every remaining row first, so the caller sees the whole table.
    buildRows(states_.size());
    return rows_;
}

void StudentBulkAddDialog::backToStep1() {
    // The table is typed again after "다음". Its rows go once this turn is over, so nothing still uses their
    // fields, and while the teacher is on the first step rather than when the table is wanted again.
    rowBuilder_->stop();
    for (BulkAddRow* old : std::as_const(rows_)) {
        old->hide();
        old->deleteLater();
    }
    rows_.clear();
    steps_->setCurrentIndex(0);
    QCoreApplication::postEvent(this, new QEvent(QEvent::LayoutRequest));
    headCount_->edit()->setFocus();
}

void StudentBulkAddDialog::paste(const QString& block, int row, int column) {
    // The block is placed from the given row and column, bounded by the number of states and cells
    // per row. Lines that do not fit are reported in the note below.
    const PastedBlock pasted = layOutPastedBlock(block, row, column, static_cast<int>(states_.size()),
                                                 StudentRowData::kCells, pupilLineCells);
    for (const PastedCell& cell : pasted.cells) {
        BulkRowState& state = *states_.at(cell.row);
        // Rows already stored keep their saved values; pasted text for them is ignored.
        if (!state.stored)
            state.values.setValue(cell.column, cell.text);
    }
    for (BulkAddRow* shown : std::as_const(rows_))
        shown->showValues();
    // Lines that found no place are named: a pupil is never dropped unseen.
    if (const QString note = pastedBlockNote(pasted); !note.isEmpty())
        showMessage(note, kLongMessageMs);
}

void StudentBulkAddDialog::moveToNextRow(QLineEdit* cell) {
    // Enter on the last row does nothing. Otherwise the next row is built if needed (row + 2 rows
    // cover index row + 1), then focused and scrolled into view.
    for (qsizetype row = 0; row + 1 < states_.size() && row < rows_.size(); ++row) {
        if (rows_.at(row)->positionOf(cell) >= 0) {
            buildRows(row + 2);
            QLineEdit* name = rows_.at(row + 1)->cell(StudentRowData::name);
            name->setFocus(Qt::TabFocusReason);
            tableScroll_->ensureWidgetVisible(name);
            return;
        }
    }
}

void StudentBulkAddDialog::setSaving(bool saving) {
    // saving_ lets save() ignore presses while a save is running.
    saving_ = saving;
    cancel2_->setEnabled(!saving);
    save_->setEnabled(!saving);
    busy_->setBusy(saving);
}

void StudentBulkAddDialog::showMessage(const QString& text, int durationMs) {
    ui::MessageBar::show(this, {text, ui::MessageKind::Failure, durationMs});
}

QCoro::Task<> StudentBulkAddDialog::pickBirth(std::shared_ptr<BulkRowState> row) {
    QPointer<StudentBulkAddDialog> self(this);
    auto picking = pickBirthDate(this, row->values.birthDate);
    const std::optional<QDate> picked = co_await picking;
    // The date is dropped if the dialog is gone, the picker was cancelled, or the row was stored
    // while the picker was open.
    if (!self || !picked || row->stored)
        co_return;
    row->values.birthDate = *picked;
    // Only a built row viewing this state is refreshed; if the rows were replaced meanwhile, none
    // matches.
    for (BulkAddRow* shown : std::as_const(rows_)) {
        if (shown->state() == row)
            shown->showValues();
    }
}

QCoro::Task<> StudentBulkAddDialog::save() {
    if (saving_)
        co_return;
    // Only built rows can hold text that is still being composed, so committing their trackers is
    // enough.
    for (BulkAddRow* row : std::as_const(rows_)) {
        for (ui::CompositionTracker* tracker : row->findChildren<ui::CompositionTracker*>())
            tracker->commit();
    }
    if (DemoGuard::blockWrite(this, container_))
        co_return;

    // The rows to save, taken now: a later "이전" and "다음" replace the widgets, never these values.
    struct Pending {
        std::shared_ptr<BulkRowState> row;
        Student student;
    };
    std::vector<Pending> pending;
    QStringList numberTexts;
    int named = 0;
    // named counts every named row, stored ones included. Stored rows and unnamed rows are not
    // added again.
    for (const std::shared_ptr<BulkRowState>& state : std::as_const(states_)) {
        const StudentRowData& values = state->values;
        const QString name = values.nameText.trimmed();
        named += !name.isEmpty();
        if (state->stored || name.isEmpty())
            continue;
        Student student;
        student.name = name;
        student.grade = grade_;
        student.classNumber = classNumber_;
        // A number that does not parse falls back to startNumber_.
        student.number = parseStudentNumber(values.numberText).value_or(startNumber_);
        // The first bad row stops the whole save before anything is written.
        if (student.number < 1) {
            showMessage(QStringLiteral("학급번호는 1 이상 정수여야 합니다"));
            co_return;
        }
        student.gender = parseGender(values.genderText);
        // A blank gender is allowed; only non-blank text that parseGender rejects stops the save.
        if (!student.gender && !values.genderText.trimmed().isEmpty()) {
            showMessage(QStringLiteral("%1 학생의 성별은 남 또는 여로 써 주세요").arg(name));
            co_return;
        }
        if (values.birthDate)
            student.birthDate = QDateTime(*values.birthDate, QTime(0, 0));
        if (const QString phone = values.parentPhoneText.trimmed(); !phone.isEmpty())
            student.parentPhone = phone;
        pending.push_back({state, student});
        numberTexts.append(values.numberText);
    }
    // Nothing to add: either no row is named, or every named row is already stored.
    if (pending.empty()) {
        showMessage(QStringLiteral("이름이 입력된 학생이 없습니다"));
        co_return;
    }

    QPointer<StudentBulkAddDialog> self(this);
    // With 25 rows of which 22 are named, missing is 3 and the teacher is asked before going on.
    if (const int missing = static_cast<int>(states_.size()) - named; missing > 0) {
        auto asking = confirmMissingPupils(this, static_cast<int>(states_.size()), missing);
        const bool goAhead = co_await asking;
        if (!goAhead || !self)
            co_return;
    }
    const auto repository = container_.read(studentRepositoryProvider);
    // Pupils the list leaves out hold numbers too: the new ones may take them unseen. The save is under way
    // while they are counted, so a second press does not start another.
    setSaving(true);
    int unreadable = 0;
    try {
        auto counting = repository->unreadableStudentCount();
        unreadable = co_await counting;
    } catch (...) {
        if (self) {
            showMessage(QStringLiteral("저장 실패: ") + errorText(std::current_exception()));
            setSaving(false);
        }
        co_return;
    }
    if (!self)
        co_return;
    // Turned off again while the clash question is open, and back on at 699 for the writes.
    setSaving(false);
    QSet<int> storedNumbers;
    // Numbers come from the students list as currently loaded; if it has no value yet, the set is
    // empty.
    for (const Student& student : container_.read(studentsProvider).currentValue().value_or(QList<Student>()))
        storedNumbers.insert(student.number);
    const QSet<int> clashes = bulkAddDuplicateNumbers(numberTexts, startNumber_, storedNumbers);
    if (!clashes.isEmpty() || unreadable > 0) {
        auto asking =
            confirmDuplicateStudentNumber(this, bulkAddClashText(clashes, unreadable),
                                          clashes.isEmpty() ? QStringLiteral("번호가 겹칠 수 있어요")
                                                            : QStringLiteral("같은 번호가 있어요"));
        const bool goAhead = co_await asking;
        if (!goAhead || !self)
            co_return;
    }
    setSaving(true);
    bool allStored = true;
    // Pupils are added one at a time in table order, and the loop stops at the first failure.
    for (const Pending& next : pending) {
        try {
            auto adding = repository->addStudent(next.student);
            co_await adding;
        } catch (...) {
            allStored = false;
            if (self)
                showMessage(QStringLiteral("저장 실패: ") + errorText(std::current_exception()));
            break;
        }
        // Marked stored right after its write, even if the dialog is gone, because the state is
        // shared. A retry then skips this pupil instead of adding it twice.
        next.row->stored = true;
        if (!self)
            co_return;
        ++storedCount_;
        for (BulkAddRow* shown : std::as_const(rows_)) {
            if (shown->state() == next.row)
                shown->showValues();
        }
    }
    if (!self)
        co_return;
    // The dialog closes only when every pending pupil was added. After a failure it stays open,
    // and the rows not yet stored can be saved again.
    if (allStored) {
        finish(storedCount_);
        co_return;
    }
    setSaving(false);
}

QCoro::Task<int> showStudentBulkAddDialog(QWidget* context, int grade, int classNumber, int startNumber) {
    auto shown = ui::showDialog(context, new StudentBulkAddDialog(grade, classNumber, startNumber,
                                                                  state::ProviderScope::container()));
    const QVariant result = co_await shown;
    // The dialog's result is the count passed to finish, returned as an int.
    co_return result.toInt();
}

}  // namespace quillory
