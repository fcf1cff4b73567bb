/*
 * Builds the roster table. layOutRosterCells gives the header line and every pupil line the same
 * six columns, in a wide or a narrow variant, so that they line up. RosterTable owns the header
 * and a list of RosterRow widgets. It reuses a row when a pupil's id comes back in an update, and
 * creates or deletes the others. Each row shows the texts from rosterRowTexts and paints its own
 * rounded background, which changes under the pointer. Its edit and delete actions run as
 * coroutines that check the row still exists after each awaited dialog or repository call.
 */
#include "app/features/class_management/widgets/roster_rows.h"

#include "app/core/theme/app_colors_extension.h"
#include "app/core/utils/error_text.h"
#include "app/data/providers/shared_data_providers.h"
#include "app/features/class_management/providers/class_info_providers.h"
#include "app/features/class_management/utils/roster_texts.h"
#include "app/features/class_management/widgets/pastel_button.h"
#include "app/features/class_management/widgets/student_edit_dialog.h"
#include "app/features/demo/services/demo_guard.h"
#include "app/shared/widgets/elided_label.h"
#include "app/shared/widgets/message_durations.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/icons.h"
#include "platform/ui/message_bar.h"
#include "platform/ui/theme.h"

#include <QEnterEvent>
#include <QEvent>
#include <QHBoxLayout>
#include <QPainter>
#include <QPointer>
#include <QVBoxLayout>

namespace quillory {

namespace {

// Header and row cells are all made here with a text role; they stay empty until setFullText fills
// them.
ElidedLabel* cell(QWidget* parent, ui::TextRole role = ui::TextRole::Body) {
    auto* label = new ElidedLabel({}, parent);
    ui::setTextRole(label, role);
    return label;
}

// The accessible name carries the same full text as the cell, so screen readers get the whole
// value.
void setCellText(ElidedLabel* label, const QString& text) {
    label->setFullText(text);
    label->setAccessibleName(text);
}

}  // namespace

// Cells are matched to kColumns by index, so they must come in column order, at most six of them.
// The layout's items must be in that same order, because setStretch addresses them by index.
void layOutRosterCells(QHBoxLayout* line, const QList<QWidget*>& cells, bool narrow) {
    struct Column {
        int wide;  // a fixed width, or 0 for a flexible share
        int wideShare;
        int narrow;
        int narrowShare;
    };
    // number, name, gender, birth date, phone, actions; a narrow width of -1 hides the column.
    static constexpr Column kColumns[] = {{56, 0, 36, 0},  {0, 2, 0, 1},  {60, 0, 32, 0},
                                          {120, 0, -1, 0}, {0, 2, -1, 0}, {80, 0, 56, 0}};
    for (int i = 0; i < cells.size(); ++i) {
        QWidget* widget = cells.at(i);
        const Column& column = kColumns[i];
        const int width = narrow ? column.narrow : column.wide;
        const int share = narrow ? column.narrowShare : column.wideShare;
        // A width of -1 hides the cell, and its stretch is still reset to 0 below. For example, in
        // the narrow variant the birth date and phone are hidden, and the name, with share 1, is
        // the only flexible column, so it takes all free width.
        widget->setVisible(width >= 0);
        // A fixed column must say so in its policy too: the box layout gives an ignored one no room.
        if (width > 0) {
            widget->setFixedWidth(width);
            widget->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
        } else if (width == 0) {
            widget->setMinimumWidth(0);
            widget->setMaximumWidth(QWIDGETSIZE_MAX);
            widget->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
        }
        // In the wide variant, name and phone both have share 2, so they split the leftover width
        // equally; fixed and hidden cells get stretch 0.
        line->setStretch(i, width == 0 ? share : 0);
    }
}

RosterRow::RosterRow(const Student& student, bool narrow, state::ProviderContainer& container,
                     QWidget* parent)
    : QWidget(parent), container_(container) {
    // WA_Hover makes Qt repaint the row when the pointer enters or leaves it, which the hovered
    // background needs.
    setAttribute(Qt::WA_Hover);
    auto* line = new QHBoxLayout(this);
    line->setContentsMargins(10, 6, 6, 6);
    line->setSpacing(8);
    number_ = cell(this, ui::TextRole::LabelStrong);
    name_ = cell(this);
    gender_ = cell(this, ui::TextRole::LabelStrong);
    birthDate_ = cell(this);
    parentPhone_ = cell(this);
    actions_ = new QWidget(this);
    auto* buttons = new QHBoxLayout(actions_);
    buttons->setContentsMargins(0, 0, 0, 0);
    buttons->setSpacing(0);
    edit_ = new ui::IconButton(ui::icons::edit, QStringLiteral("수정"), actions_);
    delete_ = new ui::IconButton(ui::icons::deleteOutline, QStringLiteral("삭제"), actions_);
    // The stretch pushes both icon buttons to the right edge of the actions column.
    buttons->addStretch(1);
    buttons->addWidget(edit_);
    buttons->addWidget(delete_);
    // The widgets are added in kColumns order, because layOutRosterCells sets each stretch by item
    // index.
    for (QWidget* widget :
         {static_cast<QWidget*>(number_), static_cast<QWidget*>(name_), static_cast<QWidget*>(gender_),
          static_cast<QWidget*>(birthDate_), static_cast<QWidget*>(parentPhone_), actions_})
        line->addWidget(widget);
    // The lambdas start the coroutine and drop the returned task; the coroutine keeps running past
    // the slot.
    connect(edit_, &QToolButton::clicked, this, [this] { edit(); });
    connect(delete_, &QToolButton::clicked, this, [this] { remove(); });
    // setStudent stores the student before anything reads student_ for the gender colour.
    setStudent(student);
    setNarrow(narrow);
    tintButtons();
}

void RosterRow::setStudent(const Student& student) {
    // The student is stored first, because tintButtons below reads student_ to pick the gender
    // colour.
    student_ = student;
    const RosterRowTexts texts = rosterRowTexts(student);
    setCellText(number_, texts.number);
    setCellText(name_, texts.name);
    setCellText(gender_, texts.gender);
    setCellText(birthDate_, texts.birthDate);
    setCellText(parentPhone_, texts.parentPhone);
    // Both buttons get the same description; for example, number 3 named Kim gives "3번 Kim", so a
    // screen reader can tell which pupil the action concerns.
    const QString pupil = QStringLiteral("%1번 %2").arg(student.number).arg(student.name);
    edit_->setAccessibleDescription(pupil);
    delete_->setAccessibleDescription(pupil);
    tintButtons();
}

void RosterRow::setNarrow(bool narrow) {
    narrow_ = narrow;
    // The cast relies on the row's layout being the QHBoxLayout made in the constructor.
    layOutRosterCells(static_cast<QHBoxLayout*>(layout()),
                      {number_, name_, gender_, birthDate_, parentPhone_, actions_}, narrow);
    // Narrow rows use 24-pixel buttons with 16-pixel glyphs; wide rows use 32 and 18.
    const int area = narrow ? 24 : 32;
    for (ui::IconButton* button : {edit_, delete_}) {
        button->setFixedSize(area, area);
        button->setGlyphSize(narrow ? 16 : 18);
    }
}

QStringList RosterRow::cellTexts() const {
    return {number_->fullText(), name_->fullText(), gender_->fullText(), birthDate_->fullText(),
            parentPhone_->fullText()};
}

void RosterRow::tintButtons() {
    const AppColorsExtension& colors = AppColorsContext::colors(this);
    edit_->setGlyphColor(colors.textSecondary);
    delete_->setGlyphColor(colors.pastelPink);
    const RosterRowTexts texts = rosterRowTexts(student_);
    // genderColor is a member pointer into the colour set and is read against the current theme's
    // colours, so the gender text follows a theme change through the StyleChange handler.
    gender_->setStyleSheet(QStringLiteral("color: %1;").arg((colors.*texts.genderColor).name()));
}

void RosterRow::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    // A style change can bring a different colour set, so the glyph and gender colours are read
    // again.
    if (event->type() == QEvent::StyleChange)
        tintButtons();
}

void RosterRow::enterEvent(QEnterEvent* event) {
    QWidget::enterEvent(event);
    hovered_ = true;
    // The repaint brings the background in line with the new hover state.
    update();
}

void RosterRow::leaveEvent(QEvent* event) {
    QWidget::leaveEvent(event);
    hovered_ = false;
    update();
}

void RosterRow::paintEvent(QPaintEvent*) {
    const AppColorsExtension& colors = AppColorsContext::colors(this);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // When hovered, the fill is full surfaceAlt with a 1-pixel mint border; otherwise it is the
    // same colour at 40 % opacity with no border.
    QColor fill = colors.surfaceAlt;
    if (!hovered_)
        fill.setAlphaF(0.4f);
    painter.setBrush(fill);
    painter.setPen(hovered_ ? QPen(colors.pastelMint, 1) : Qt::NoPen);
    // The half-pixel inset keeps the antialiased 1-pixel outline inside the widget.
    painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 8, 8);
}

void RosterRow::snack(const QString& text, bool failure) {
    ui::MessageBar::show(
        this, {text, failure ? ui::MessageKind::Failure : ui::MessageKind::Success, kShortMessageMs});
}

QCoro::Task<> RosterRow::edit() {
    // The outer optional is empty until class info has a value, and the inner one when there is no
    // class. Either way there is no grade and class number for the dialog, so the click does
    // nothing.
    const std::optional<std::optional<ClassInfo>> current = container_.read(classInfoProvider).currentValue();
    if (!current || !*current)
        co_return;
    const ClassInfo info = **current;
    // The row may be destroyed while the dialog is open, so self is checked before the message is
    // shown.
    QPointer<RosterRow> self(this);
    auto editing = showStudentEditDialog(this, student_, info.grade, info.classNumber, std::nullopt);
    const std::optional<Student> written = co_await editing;
    // Only a dialog that returned a student counts as a save.
    if (written && self)
        snack(QStringLiteral("수정됨"));
}

QCoro::Task<> RosterRow::remove() {
    // When blockWrite returns true, nothing is asked and nothing is deleted.
    if (DemoGuard::blockWrite(this, container_))
        co_return;
    // The pupil is copied first, because the row may be updated or destroyed during the awaits
    // below.
    const Student pupil = student_;
    QPointer<RosterRow> self(this);
    auto asking = ui::confirm(
        this,
        {QStringLiteral("학생 삭제"),
         QStringLiteral("%1번 %2 학생을 삭제하시겠습니까?\n관련 출결/평가/누가기록도 함께 영향을 받을 수 "
                        "있습니다.")
             .arg(pupil.number)
             .arg(pupil.name),
         QStringLiteral("삭제"), QStringLiteral("취소"), false,
         pastelButtonStyle(AppColorsContext::colors(this).pastelPink)});
    const bool confirmed = co_await asking;
    // A cancelled dialog, or a row destroyed while the dialog was open, stops here before anything
    // is deleted.
    if (!confirmed || !self)
        co_return;
    // The message goes to the window, which stays when the row leaves the updated list.
    QPointer<QWidget> window = this->window();
    const auto repository = container_.read(studentRepositoryProvider);
    QString message;
    bool failed = false;
    try {
        auto deleting = repository->deleteStudent(pupil.id);
        co_await deleting;
        message = QStringLiteral("%1번 %2 학생 삭제됨").arg(pupil.number).arg(pupil.name);
    } catch (...) {
        failed = true;
        message = QStringLiteral("삭제 실패: ") + errorText(std::current_exception());
    }
    // The row itself may be gone by now, so only the window pointer is used.
    if (window) {
        ui::MessageBar::show(
            window, {message, failed ? ui::MessageKind::Failure : ui::MessageKind::Success, kShortMessageMs});
    }
}

RosterTable::RosterTable(bool narrow, state::ProviderContainer& container, QWidget* parent)
    : QWidget(parent), container_(container), narrow_(narrow) {
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(4);
    header_ = new QWidget(this);
    auto* headerLine = new QHBoxLayout(header_);
    headerLine->setContentsMargins(10, 0, 6, 4);
    headerLine->setSpacing(8);
    // The empty sixth title gives the actions column a header cell, so the header and the rows
    // both have six columns.
    for (const QString& title : {QStringLiteral("번호"), QStringLiteral("이름"), QStringLiteral("성별"),
                                 QStringLiteral("생년월일"), QStringLiteral("부모님 전화"), QString()}) {
        ElidedLabel* label = cell(header_, ui::TextRole::Caption);
        ui::setTextColor(label, ui::TextColor::Secondary);
        label->setFullText(title);
        headerCells_.append(label);
        headerLine->addWidget(label);
    }
    column->addWidget(header_);
    rowsLayout_ = new QVBoxLayout;
    rowsLayout_->setSpacing(4);
    column->addLayout(rowsLayout_);
    // The trailing stretch keeps the rows packed at the top when the table is taller than its
    // content.
    column->addStretch(1);
    // There are no rows yet, so this only lays out the header cells.
    setNarrow(narrow);
}

void RosterTable::setNarrow(bool narrow) {
    narrow_ = narrow;
    layOutRosterCells(static_cast<QHBoxLayout*>(header_->layout()), headerCells_, narrow);
    for (RosterRow* row : rows_)
        row->setNarrow(narrow);
}

// Example: with rows for ids a, b and c, and students c, a and d, the rows of c and a are reused
// with the new data, d gets a new row, b's row is scheduled for deletion, and the layout ends as
// c, a, d.
void RosterTable::setStudents(const QList<Student>& students) {
    QHash<QString, RosterRow*> byId;
    for (RosterRow* row : rows_)
        byId.insert(row->student().id, row);
    QList<RosterRow*> next;
    for (const Student& student : students) {
        // take removes the id from byId, so what remains afterwards are the rows of pupils no
        // longer listed. A second student with the same id finds nothing left and gets a new row.
        RosterRow* row = byId.take(student.id);
        if (row)
            row->setStudent(student);
        else
            row = new RosterRow(student, narrow_, container_, this);
        next.append(row);
    }
    for (RosterRow* gone : std::as_const(byId))
        gone->deleteLater();
    // Every kept row is removed and added again so the layout follows the new list's order.
    // Removing a new row that is not yet in the layout changes nothing.
    for (RosterRow* row : std::as_const(next))
        rowsLayout_->removeWidget(row);
    for (RosterRow* row : std::as_const(next)) {
        rowsLayout_->addWidget(row);
        // Children created after their parent is shown stay hidden until shown themselves.
        row->show();
    }
    rows_ = next;
}

}  // namespace quillory
