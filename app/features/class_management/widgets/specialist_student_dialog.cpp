/*
 * A dialog for one specialist class's pupil roster. It opens on a spinner while the stored roster
 * is read. A stored roster goes straight into the table; otherwise the dialog asks for a head
 * count and builds that many numbered rows. Each row edits a StudentRowData held through a shared
 * pointer, which typing, pasting and PupilCellKeys update. save checks the named rows, may ask
 * before replacing a roster that was never read, and writes the whole roster in one batch. Every
 * await is followed by a QPointer check, because the dialog can close while a task is suspended.
 */
#include "app/features/class_management/widgets/specialist_student_dialog.h"

#include "app/core/theme/app_colors_extension.h"
#include "app/core/utils/error_text.h"
#include "app/features/class_management/providers/specialist_providers.h"
#include "app/features/class_management/utils/pasted_rows.h"
#include "app/features/class_management/utils/pupil_cell_keys.h"
#include "app/features/class_management/utils/specialist_roster_rules.h"
#include "app/features/class_management/utils/student_numbers.h"
#include "app/features/class_management/widgets/setup_labels.h"
#include "app/features/class_management/widgets/specialist_pupil_row.h"
#include "app/features/demo/services/demo_guard.h"
#include "app/shared/widgets/elided_label.h"
#include "app/shared/widgets/glyph_label.h"
#include "app/shared/widgets/message_durations.h"
#include "app/shared/widgets/themed_icon.h"
#include "platform/state/first_value.h"
#include "platform/state/provider_scope.h"
#include "platform/ui/busy_indicator.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/icons.h"
#include "platform/ui/message_bar.h"
#include "platform/ui/scroll_page.h"
#include "platform/ui/spinner.h"
#include "platform/ui/text_field.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QScrollArea>
#include <QStackedWidget>
#include <QTimer>
#include <QVBoxLayout>

#include <utility>

namespace quillory {

namespace {

enum Page { loadingPage = 0, headCountPage = 1, tablePage = 2 };

// A glyph of 0 means no icon. The glyph colour is the background colour for a "filled" button and
// textPrimary for any other variant.
QPushButton* textButton(const QString& text, const char* variant, char16_t glyph, QWidget* parent) {
    auto* button = new QPushButton(text, parent);
    button->setProperty("variant", QString::fromLatin1(variant));
    button->setCursor(Qt::PointingHandCursor);
    if (glyph != 0) {
        setThemedGlyph(button, glyph,
                       qstrcmp(variant, "filled") == 0 ? &AppColorsExtension::background
                                                       : &AppColorsExtension::textPrimary);
    }
    return button;
}

QLabel* helpLine(const QString& text, QWidget* parent) {
    QLabel* label = setupLabel(text, ui::TextRole::Caption, ui::TextColor::Secondary, parent);
    label->setWordWrap(true);
    return label;
}

// Returns nullopt when the trimmed number text does not parse, for example when it is blank.
std::optional<int> numberOf(const StudentRowData& values) {
    return parseStudentNumber(values.numberText.trimmed());
}

}  // namespace

SpecialistStudentManagementDialog::SpecialistStudentManagementDialog(int grade, int classNumber,
                                                                     QString label,
                                                                     state::ProviderContainer& container)
    : grade_(grade), classNumber_(classNumber), label_(std::move(label)), container_(container) {
    setAccessibleName(label_ + QStringLiteral(" 학생 명단"));
    setMaximumSize(kMaxWidth, kMaxHeight);
    setMaximumDialogWidth(kMaxWidth);
    // The first callback gets pasted text for a cell and finds the cell's row and column by
    // scanning every row. The second, used for Enter, moves to the next row.
    keys_ = new PupilCellKeys({[this](QLineEdit* cell, const QString& text) {
                                   for (int row = 0; row < rows_.size(); ++row) {
                                       if (const int column = rows_.at(row)->columnOf(cell); column >= 0)
                                           paste(text, row, column);
                                   }
                               },
                               [this](QLineEdit* cell) { moveToNextRow(cell); }},
                              this);
    // Pages are added in the order of the Page enum (loading 0, head count 1, table 2), and every
    // currentIndex check relies on that order.
    pages_ = new QStackedWidget(this);
    auto* loading = new QWidget(this);
    auto* loadingColumn = new QVBoxLayout(loading);
    auto* spinner = new ui::Spinner(28, loading);
    spinner->setColor(AppColorsContext::colors(this).pastelLavender);
    loadingColumn->addWidget(spinner, 0, Qt::AlignCenter);
    pages_->addWidget(loading);
    pages_->addWidget(buildStep1());
    pages_->addWidget(buildStep2());
    contentLayout()->addWidget(pages_, 1);
}

QWidget* SpecialistStudentManagementDialog::buildStep1() {
    auto* page = new QWidget(this);
    auto* column = new QVBoxLayout(page);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(12);
    auto* header = new QHBoxLayout;
    header->setSpacing(8);
    header->addWidget(new GlyphLabel(ui::icons::groupAdd, 22, &AppColorsExtension::pastelLavender, page));
    auto* title = new ElidedLabel(label_ + QStringLiteral(" 학생 등록"), page);
    ui::setTextRole(title, ui::TextRole::Subtitle);
    header->addWidget(title, 1);
    column->addLayout(header);
    QLabel* question = setupLabel(QStringLiteral("학급 인원이 몇 명인가요?"), ui::TextRole::BodyLarge,
                                  ui::TextColor::Primary, page);
    question->setAlignment(Qt::AlignCenter);
    column->addWidget(question);
    // The validator allows at most three digits with spaces around them, so values such as 999 can
    // be typed, and goToTable enforces the real range.
    headCount_ = new ui::TextField({}, QStringLiteral("예: 25"), page);
    headCount_->edit()->setAccessibleName(QStringLiteral("학급 인원"));
    headCount_->edit()->setAlignment(Qt::AlignCenter);
    headCount_->edit()->setValidator(new QRegularExpressionValidator(
        QRegularExpression(QStringLiteral(" *[0-9]{0,3} *")), headCount_->edit()));
    headCount_->edit()->setInputMethodHints(Qt::ImhDigitsOnly);
    // Default head count, which load replaces with the stored count when pupils exist.
    headCount_->setText(QStringLiteral("20"));
    headCount_->setFixedWidth(160);
    column->addWidget(headCount_, 0, Qt::AlignHCenter);
    QLabel* note =
        helpLine(QStringLiteral("다음 단계에서 표 형식으로 번호·이름·성별을 입력할 수 있습니다"), page);
    note->setAlignment(Qt::AlignCenter);
    column->addWidget(note);
    column->addStretch(1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    QPushButton* cancel = textButton(QStringLiteral("취소"), "text", 0, page);
    QPushButton* next = textButton(QStringLiteral("다음"), "filled", ui::icons::arrowForward, page);
    next->setLayoutDirection(Qt::RightToLeft);  // the arrow after the label
    buttons->addWidget(cancel);
    buttons->addWidget(next);
    column->addLayout(buttons);
    connect(cancel, &QPushButton::clicked, this, [this] { dismiss(); });
    connect(next, &QPushButton::clicked, this, [this] { goToTable(); });
    // Enter in the head count field acts like the "다음" button.
    connect(headCount_->edit(), &QLineEdit::returnPressed, this, [this] { goToTable(); });
    return page;
}

QWidget* SpecialistStudentManagementDialog::buildStep2() {
    auto* page = new QWidget(this);
    auto* column = new QVBoxLayout(page);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(10);
    auto* header = new QHBoxLayout;
    header->setSpacing(8);
    back_ = new ui::IconButton(ui::icons::arrowBack, QStringLiteral("이전"), page);
    header->addWidget(back_);
    header->addWidget(new GlyphLabel(ui::icons::group, 22, &AppColorsExtension::pastelLavender, page));
    tableTitle_ = new ElidedLabel({}, page);
    ui::setTextRole(tableTitle_, ui::TextRole::Subtitle);
    header->addWidget(tableTitle_, 1);
    addRow_ = textButton(QStringLiteral("학생 추가"), "outlined", ui::icons::personAdd, page);
    header->addWidget(addRow_);
    column->addLayout(header);
    column->addWidget(helpLine(QStringLiteral("Tab: 옆 칸 · Enter: 다음 행 · Ctrl+V: 엑셀 붙여넣기\n휴지통을 "
                                              "누르거나 이름을 지우고 저장하면 그 학생이 명단에서 빠져요"),
                               page));

    auto* strip = new QWidget(page);
    strip->setObjectName(QStringLiteral("specialist-pupil-header"));
    strip->setAttribute(Qt::WA_StyledBackground);
    auto* headerCells = new QHBoxLayout(strip);
    headerCells->setContentsMargins(12, 6, 12, 6);
    headerCells->setSpacing(6);
    const QStringList titles = {QStringLiteral("번호"), QStringLiteral("이름 *"), QStringLiteral("성별")};
    for (int i = 0; i < titles.size(); ++i) {
        QLabel* label = setupLabel(titles.at(i), ui::TextRole::LabelStrong, ui::TextColor::Secondary, strip);
        if (SpecialistPupilRow::kWidths[i] > 0)
            label->setFixedWidth(SpecialistPupilRow::kWidths[i]);
        // The header labels use the rows' kWidths and stretch, so the titles line up with the
        // cells below.
        headerCells->addWidget(label, SpecialistPupilRow::kWidths[i] > 0 ? 0 : 2);
    }
    // 38 px matches the row's 32-px remove button plus the 6-px spacing before it.
    headerCells->addSpacing(38);
    column->addWidget(strip);

    rowsBox_ = new QWidget;
    rowsLayout_ = new QVBoxLayout(rowsBox_);
    rowsLayout_->setContentsMargins(0, 0, 0, 0);
    rowsLayout_->setSpacing(4);
    // The trailing stretch keeps the rows at the top, and appendRow inserts at count() - 1 so the
    // stretch stays last.
    rowsLayout_->addStretch(1);
    rowsScroll_ = ui::scrollPage(rowsBox_, page);
    column->addWidget(rowsScroll_, 1);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    cancel_ = textButton(QStringLiteral("취소"), "text", 0, page);
    save_ = textButton(QStringLiteral("저장"), "filled", ui::icons::save, page);
    busy_ = new ui::BusyIndicator(save_, 16);
    buttons->addWidget(cancel_);
    buttons->addWidget(save_);
    column->addLayout(buttons);
    connect(back_, &QToolButton::clicked, this, [this] {
        pages_->setCurrentIndex(headCountPage);
        // sizeHint and heightForWidth depend on the current page, so a layout request is posted to
        // make the dialog size itself again.
        QCoreApplication::postEvent(this, new QEvent(QEvent::LayoutRequest));
        headCount_->edit()->setFocus();
    });
    connect(addRow_, &QPushButton::clicked, this, [this] { addRow(); });
    connect(cancel_, &QPushButton::clicked, this, [this] { dismiss(); });
    connect(save_, &QPushButton::clicked, this, [this] { save(); });
    return page;
}

bool SpecialistStudentManagementDialog::isLoading() const {
    return pages_->currentIndex() == loadingPage;
}

// The loading page also counts as step 1.
int SpecialistStudentManagementDialog::step() const {
    return pages_->currentIndex() == tablePage ? 2 : 1;
}

// The table page asks for the full kMaxWidth × kMaxHeight, and the other pages for 480 px wide at
// the base dialog's height.
QSize SpecialistStudentManagementDialog::sizeHint() const {
    if (pages_->currentIndex() != tablePage)
        return {480, ui::Dialog::sizeHint().height()};
    return {kMaxWidth, kMaxHeight};
}

int SpecialistStudentManagementDialog::heightForWidth(int width) const {
    const int least = ui::Dialog::heightForWidth(width);
    return pages_->currentIndex() == tablePage ? qMax(least, kMaxHeight) : least;
}

void SpecialistStudentManagementDialog::showEvent(QShowEvent* event) {
    ui::Dialog::showEvent(event);
    // Colours are reapplied on every show, but the roster is read only on the first show.
    paintTable();
    if (!loadStarted_) {
        loadStarted_ = true;
        load();
    }
}

void SpecialistStudentManagementDialog::changeEvent(QEvent* event) {
    // Built after the first style change of its construction.
    if (rowsBox_ && (event->type() == QEvent::StyleChange || event->type() == QEvent::PaletteChange))
        paintTable();
    ui::Dialog::changeEvent(event);
}

void SpecialistStudentManagementDialog::paintTable() {
    const AppColorsExtension& colors = AppColorsContext::colors(this);
    QColor rowFill = colors.surfaceAlt;
    // Rows are filled with surfaceAlt at 30% alpha, and HexArgb keeps that alpha in the style
    // sheet, where it fills %4.
    rowFill.setAlphaF(0.3F);
    rowsBox_->setStyleSheet(
        QStringLiteral(
            "#specialist-pupil-row { background: %4; border-radius: 8px; } "
            "QLineEdit { padding: 4px 8px; border-radius: 8px; border: 1px solid %1; background: %2; } "
            "QLineEdit:focus { border: 1.4px solid %3; }")
            .arg(colors.border.name(), colors.surface.name(), colors.pastelLavender.name(),
                 rowFill.name(QColor::HexArgb)));
    // The header strip is found by the object name buildStep2 gave it.
    findChild<QWidget*>(QStringLiteral("specialist-pupil-header"))
        ->setStyleSheet(QStringLiteral("#specialist-pupil-header { background: %1; border-radius: 8px; }")
                            .arg(colors.surfaceAlt.name()));
}

// Reads the first value the repository's watch yields. A non-empty roster fills the table and
// shows it. An empty roster, or a failed read with its message, leads to the head count page.
// storedKnown_ is set only after a successful read, even an empty one.
QCoro::Task<> SpecialistStudentManagementDialog::load() {
    QPointer<SpecialistStudentManagementDialog> self(this);
    try {
        const auto repository = container_.read(specialistStudentRepositoryProvider);
        auto reading = state::firstValue(repository->watchStudents(grade_, classNumber_));
        const QList<SpecialistStudent> stored = co_await reading;
        if (!self)
            co_return;
        storedKnown_ = true;
        if (!stored.isEmpty()) {
            hadStoredPupils_ = true;
            headCount_->setText(QString::number(stored.size()));
            for (const SpecialistStudent& pupil : stored) {
                // Stored "M" shows as 남 and "F" as 여, and any other value shows blank, which save
                // accepts as no gender.
                const QString gender = pupil.gender == QStringLiteral("M")   ? QStringLiteral("남")
                                       : pupil.gender == QStringLiteral("F") ? QStringLiteral("여")
                                                                             : QString();
                appendRow(pupil.number, pupil.name, gender);
            }
            showTable();
            co_return;
        }
    } catch (...) {
        if (!self)
            co_return;
        showMessage(QStringLiteral("기존 명단을 불러오지 못했어요: ") + errorText(std::current_exception()));
    }
    pages_->setCurrentIndex(headCountPage);
    QCoreApplication::postEvent(this, new QEvent(QEvent::LayoutRequest));
    headCount_->edit()->setFocus();
}

void SpecialistStudentManagementDialog::goToTable() {
    // This finishes a composition in progress so that the text includes a digit still being
    // composed.
    headCount_->commitComposition();
    const std::optional<int> count = parseStudentNumber(headCount_->text().trimmed());
    if (!count || *count < 1 || *count > kMaxHeadCount) {
        showMessage(QStringLiteral("인원 수는 1~60 사이로 입력해주세요"));
        return;
    }
    // Any existing rows are discarded, so going back and pressing "다음" again starts a fresh table.
    // Each row is hidden now and deleted on a later turn.
    for (SpecialistPupilRow* old : std::as_const(rows_)) {
        old->hide();
        old->deleteLater();
    }
    rows_.clear();
    // Painting is paused while up to kMaxHeadCount rows are built, so the box is not repainted
    // once per row.
    rowsBox_->setUpdatesEnabled(false);
    for (int number = 1; number <= *count; ++number)
        appendRow(number);
    rowsBox_->setUpdatesEnabled(true);
    showTable();
    // count is at least 1 here, so rows_ is never empty.
    rows_.first()->cell(StudentRowData::name)->setFocus();
}

void SpecialistStudentManagementDialog::appendRow(int number, const QString& name, const QString& gender) {
    auto values = std::make_shared<StudentRowData>();
    values->numberText = QString::number(number);
    values->nameText = name;
    values->genderText = gender;
    // The row's position is rows_.size() before the append, which is its zero-based index.
    auto* row = new SpecialistPupilRow(values, rows_.size(), rowsBox_);
    for (int column = 0; column < SpecialistPupilRow::kCells; ++column) {
        keys_->watch(row->cell(column));
        // textEdited fires only for user edits and not for setText, so rows filled by load or
        // showValues do not mark the table edited.
        connect(row->cell(column), &QLineEdit::textEdited, this, [this] { markEdited(); });
    }
    connect(row, &SpecialistPupilRow::removeRequested, this, [this, row] { removeRow(row); });
    // A row added while a save runs starts with its remove button disabled, like the others.
    row->removeButton()->setEnabled(!saving_);
    rowsLayout_->insertWidget(rowsLayout_->count() - 1, row);
    rows_.append(row);
}

void SpecialistStudentManagementDialog::addRow() {
    QList<std::optional<int>> numbers;
    for (const SpecialistPupilRow* row : std::as_const(rows_))
        numbers.append(numberOf(*row->values()));
    // The number is chosen from every row's parsed number, where nullopt stands for a blank or
    // invalid number.
    appendRow(nextFreeNumber(numbers));
    markEdited();
    showTable();
    QLineEdit* name = rows_.last()->cell(StudentRowData::name);
    name->setFocus();
    // Scrolling waits one event-loop turn so the new row has been laid out first, and the
    // QPointers skip the call if either widget is gone.
    QTimer::singleShot(0, rowsScroll_, [scroll = QPointer(rowsScroll_), name = QPointer(name)] {
        if (scroll && name)
            scroll->ensureWidgetVisible(name);
    });
}

void SpecialistStudentManagementDialog::removeRow(SpecialistPupilRow* row) {
    // Removal is refused during a save, and for a row no longer in rows_, such as when the remove
    // button is pressed a second time.
    if (saving_ || !rows_.removeOne(row))
        return;
    // Its widgets go once this turn is over, so the press that removed it has finished with them.
    row->hide();
    row->deleteLater();
    // Only the accessible names are renumbered; the number cells keep their text.
    for (int i = 0; i < rows_.size(); ++i)
        rows_.at(i)->setPosition(i);
    markEdited();
    showTable();
}

void SpecialistStudentManagementDialog::moveToNextRow(QLineEdit* cell) {
    // Enter in the last row does nothing, because the loop stops before it.
    for (int row = 0; row + 1 < rows_.size(); ++row) {
        if (rows_.at(row)->columnOf(cell) >= 0) {
            QLineEdit* name = rows_.at(row + 1)->cell(StudentRowData::name);
            name->setFocus(Qt::TabFocusReason);
            rowsScroll_->ensureWidgetVisible(name);
            return;
        }
    }
}

void SpecialistStudentManagementDialog::paste(const QString& block, int row, int column) {
    // The block is laid out from the cell it was pasted into, within the existing rows and the
    // three columns. The values are set directly, and then every row is shown again.
    const PastedBlock pasted =
        layOutPastedBlock(block, row, column, static_cast<int>(rows_.size()), SpecialistPupilRow::kCells);
    for (const PastedCell& cell : pasted.cells)
        rows_.at(cell.row)->values()->setValue(cell.column, cell.text);
    for (SpecialistPupilRow* shown : std::as_const(rows_))
        shown->showValues();
    markEdited();
    // Lines that found no place are named: a pupil is never dropped or cut unseen.
    if (const QString note = pastedBlockNote(pasted); !note.isEmpty())
        showMessage(note, kLongMessageMs);
}

void SpecialistStudentManagementDialog::showTable() {
    tableTitle_->setFullText(QStringLiteral("%1 학생 명단 (%2명)").arg(label_).arg(rows_.size()));
    // The back button appears only when the table is empty, for example after every row has been
    // removed.
    back_->setVisible(rows_.isEmpty());
    if (pages_->currentIndex() != tablePage) {
        pages_->setCurrentIndex(tablePage);
        QCoreApplication::postEvent(this, new QEvent(QEvent::LayoutRequest));
    }
}

void SpecialistStudentManagementDialog::markEdited() {
    edited_ = true;
    // setSaving is called again with the current state so dismissibility takes the new edited_
    // into account.
    setSaving(saving_);
}

void SpecialistStudentManagementDialog::setSaving(bool saving) {
    saving_ = saving;
    // An edited table or a save under way is not lost to a stray tap or key.
    setDismissible(!saving && !edited_);
    cancel_->setEnabled(!saving);
    save_->setEnabled(!saving);
    addRow_->setEnabled(!saving);
    busy_->setBusy(saving);
    for (SpecialistPupilRow* row : std::as_const(rows_))
        row->removeButton()->setEnabled(!saving);
}

void SpecialistStudentManagementDialog::showMessage(const QString& text, int durationMs) {
    ui::MessageBar::show(this, {text, ui::MessageKind::Failure, durationMs});
}

QCoro::Task<> SpecialistStudentManagementDialog::save() {
    if (saving_)
        co_return;
    // Compositions are committed first so the checks below see what the teacher sees.
    for (SpecialistPupilRow* row : std::as_const(rows_))
        row->commitComposition();
    if (DemoGuard::blockWrite(this, container_))
        co_return;
    QList<std::shared_ptr<StudentRowData>> named;
    // Rows whose trimmed name is blank are left out, which is how the help line's "이름을 지우고 저장하면"
    // removes a pupil.
    for (SpecialistPupilRow* row : std::as_const(rows_)) {
        if (!row->values()->nameText.trimmed().isEmpty())
            named.append(row->values());
    }
    if (named.isEmpty()) {
        // With no named rows, the stored roster is emptied only if load found pupils; otherwise
        // the save is refused with a message.
        if (hadStoredPupils_) {
            auto clearing = saveEmpty();
            co_await clearing;
        } else {
            showMessage(QStringLiteral("이름이 입력된 학생이 없어요"));
        }
        co_return;
    }
    QList<std::optional<int>> numbers;
    for (const auto& values : std::as_const(named))
        numbers.append(numberOf(*values));
    if (const std::optional<int> duplicate = firstDuplicateNumber(numbers)) {
        showMessage(QStringLiteral("%1번이 두 번 있어요. 번호를 고쳐 주세요").arg(*duplicate));
        co_return;
    }
    for (const auto& values : std::as_const(named)) {
        const QString gender = values->genderText.trimmed();
        // A blank gender is allowed, but any other text must parse as a gender.
        if (!gender.isEmpty() && !parseGender(gender)) {
            showMessage(
                QStringLiteral("%1 학생의 성별은 남 또는 여로 써 주세요").arg(values->nameText.trimmed()));
            co_return;
        }
    }
    QPointer<SpecialistStudentManagementDialog> self(this);
    // Saving is set before the possible question, so a second save returns at once and the rows
    // cannot change meanwhile.
    setSaving(true);
    auto checking = mayReplaceStored();
    const bool replace = co_await checking;
    if (!self)
        co_return;
    if (!replace) {
        setSaving(false);
        co_return;
    }
    // given is read at the same index as named, one number per named row.
    const QList<int> given = numberRows(numbers);
    QList<SpecialistStudent> roster;
    for (int i = 0; i < named.size(); ++i) {
        SpecialistStudent pupil;
        pupil.id = SpecialistStudent::makeId(grade_, classNumber_, given.at(i));
        pupil.grade = grade_;
        pupil.classNumber = classNumber_;
        pupil.number = given.at(i);
        pupil.name = named.at(i)->nameText.trimmed();
        pupil.gender = parseGender(named.at(i)->genderText);
        roster.append(pupil);
    }
    try {
        const auto repository = container_.read(specialistStudentRepositoryProvider);
        auto writing = repository->batchSet(roster, grade_, classNumber_);
        co_await writing;
        if (self) {
            // On success the dialog finishes with the number of pupils written; on failure it
            // shows the error and re-enables the controls.
            finish(static_cast<int>(roster.size()));
            co_return;
        }
    } catch (...) {
        if (self)
            showMessage(QStringLiteral("저장 실패: ") + errorText(std::current_exception()));
    }
    if (self)
        setSaving(false);
}

QCoro::Task<bool> SpecialistStudentManagementDialog::mayReplaceStored() {
    // A roster already read at open has been shown to the teacher, so no question is needed.
    if (storedKnown_)
        co_return true;
    // The roster was not read when the dialog opened: a save must not replace pupils never shown.
    QPointer<SpecialistStudentManagementDialog> self(this);
    std::optional<qsizetype> storedCount;
    try {
        const auto repository = container_.read(specialistStudentRepositoryProvider);
        auto reading = state::firstValue(repository->watchStudents(grade_, classNumber_));
        const QList<SpecialistStudent> stored = co_await reading;
        storedCount = stored.size();
    } catch (...) {
    }
    if (!self)
        co_return false;
    // An empty optional does not equal 0, so only a successful read of zero pupils skips the
    // question.
    if (storedCount == 0)
        co_return true;
    const QString message =
        storedCount ? QStringLiteral(
                          "이 학급에 이미 저장된 학생이 %1명 있어요. 저장하면 이 학급의 기존 학생 "
                          "명단이 모두 바뀌어요")
                          .arg(*storedCount)
                    : QStringLiteral(
                          "기존 명단을 확인하지 못했어요. 저장하면 이 학급의 기존 학생 명단이 모두 "
                          "바뀌어요");
    auto asking = ui::confirm(this, {QStringLiteral("명단 바꾸기"), message, QStringLiteral("바꾸기"),
                                     QStringLiteral("취소"), true});
    const bool confirmed = co_await asking;
    // A confirmation counts only if the dialog still exists.
    co_return confirmed && !self.isNull();
}

QCoro::Task<> SpecialistStudentManagementDialog::saveEmpty() {
    QPointer<SpecialistStudentManagementDialog> self(this);
    ui::Confirmation question{QStringLiteral("명단 비우기"),
                              label_ + QStringLiteral(" 학생을 모두 명단에서 뺄까요?"),
                              QStringLiteral("모두 빼기"), QStringLiteral("취소"), true};
    auto asking = ui::confirm(this, question);
    const bool confirmed = co_await asking;
    if (!confirmed || !self)
        co_return;
    setSaving(true);
    try {
        const auto repository = container_.read(specialistStudentRepositoryProvider);
        // An empty list passed to batchSet is what empties this class's roster, after which the
        // dialog finishes with 0.
        auto clearing = repository->batchSet({}, grade_, classNumber_);
        co_await clearing;
        if (self) {
            finish(0);
            co_return;
        }
    } catch (...) {
        if (self)
            showMessage(QStringLiteral("저장 실패: ") + errorText(std::current_exception()));
    }
    if (self)
        setSaving(false);
}

QCoro::Task<std::optional<int>> showSpecialistStudentDialog(QWidget* context, int grade, int classNumber,
                                                            QString label) {
    // The new dialog is handed to ui::showDialog.
    auto shown =
        ui::showDialog(context, new SpecialistStudentManagementDialog(grade, classNumber, std::move(label),
                                                                      state::ProviderScope::container()));
    const QVariant result = co_await shown;
    // A closing without an int result, such as a cancel, gives nullopt; otherwise the result is
    // the count the dialog finished with.
    if (!result.isValid())
        co_return std::nullopt;
    co_return result.toInt();
}

}  // namespace quillory
