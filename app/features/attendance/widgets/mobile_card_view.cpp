/*
 * Builds the narrow attendance view and rebuilds it from scratch each time a watched provider
 * changes. refresh checks its fallbacks in order: a pupil-list failure with nothing read, still
 * loading, no pupils, then the month read through showSelectedMonthRead. Only once all of these
 * pass does it clear the rows and add the hint line, then one PupilMarksRow per pupil sorted by
 * number, with dividers between them. Each row is a single button whose children ignore the mouse,
 * so a click anywhere on it opens StudentDetailSheet for that pupil.
 */
#include "app/features/attendance/widgets/mobile_card_view.h"

#include "app/core/utils/error_text.h"
#include "app/data/providers/shared_data_providers.h"
#include "app/features/attendance/providers/attendance_month_providers.h"
#include "app/features/attendance/utils/attendance_mark_style.h"
#include "app/features/attendance/utils/pupil_month_marks.h"
#include "app/features/attendance/widgets/selected_month_read.h"
#include "app/features/attendance/widgets/student_detail_sheet.h"
#include "app/shared/widgets/async_body.h"
#include "app/shared/widgets/elided_label.h"
#include "app/shared/widgets/glyph_label.h"
#include "platform/state/consumer.h"
#include "platform/ui/card.h"
#include "platform/ui/flow_layout.h"
#include "platform/ui/icons.h"
#include "platform/ui/scroll_page.h"
#include "platform/ui/theme.h"

#include <QAbstractButton>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>

#include <algorithm>

namespace quillory {

namespace {

// The fixed slots keep numbers and names in one column across all rows.
constexpr int kNumberSlot = 32;
constexpr int kNameSlot = 72;
constexpr char16_t kTouchIcon = 0xe913;  // touch_app

QLabel* rangeChip(const AttendanceRange& range, int month, QWidget* parent) {
    auto* chip = new QLabel(rangeChipText(range, month), parent);
    chip->setTextFormat(Qt::PlainText);
    // The mark's colour goes in as ARGB hex, so its alpha survives in the style sheet.
    chip->setStyleSheet(QStringLiteral("color: %1; font-size: 12px; font-weight: 700;")
                            .arg(markColor(range.mark).name(QColor::HexArgb)));
    return chip;
}

// One pupil: number, name and the month's ranges; the whole line is one button.
class PupilMarksRow : public QAbstractButton {
public:
    PupilMarksRow(const Student& student, const QList<AttendanceRange>& ranges, int month, QWidget* parent)
        : QAbstractButton(parent) {
        setCursor(Qt::PointingHandCursor);
        setFocusPolicy(Qt::TabFocus);  // a tap leaves the month keys with the page
        // The chip texts are collected apart from the chips, so screen readers hear the ranges as
        // one comma-separated description.
        QStringList chips;
        for (const AttendanceRange& range : ranges)
            chips << rangeChipText(range, month);
        setAccessibleName(QStringLiteral("%1. %2").arg(student.number).arg(student.name));
        setAccessibleDescription(chips.join(QStringLiteral(", ")));
        auto* row = new QHBoxLayout(this);
        row->setContentsMargins(12, 10, 12, 10);
        row->setSpacing(0);
        auto* number = new QLabel(QStringLiteral("%1.").arg(student.number), this);
        ui::setTextColor(number, ui::TextColor::Secondary);
        number->setFixedWidth(kNumberSlot);
        row->addWidget(number, 0, Qt::AlignTop);
        auto* name = new ElidedLabel(student.name, this);
        name->setFixedWidth(kNameSlot);
        // An elided label asks for no width of its own; a box layout would give it none.
        name->setSizePolicy(QSizePolicy::Fixed, name->sizePolicy().verticalPolicy());
        row->addWidget(name, 0, Qt::AlignTop);
        // With no ranges, a stretch fills the rest of the line, so the number and name stay on the
        // left.
        if (!ranges.isEmpty()) {
            auto* colon = new QLabel(QStringLiteral(" : "), this);
            ui::setTextColor(colon, ui::TextColor::Tertiary);
            row->addWidget(colon, 0, Qt::AlignTop);
            auto* chipBox = new QWidget(this);
            auto* flow = new ui::FlowLayout(chipBox, 6, 4);
            flow->setContentsMargins(0, 0, 0, 0);
            for (const AttendanceRange& range : ranges)
                flow->addWidget(rangeChip(range, month, chipBox));
            row->addWidget(chipBox, 1);
        } else {
            row->addStretch(1);
        }
        // This runs after every child exists, so each label, the colon and every chip pass mouse
        // events to the row.
        for (QWidget* child : findChildren<QWidget*>())
            child->setAttribute(Qt::WA_TransparentForMouseEvents);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        // The row is painted only while hovered or focused; otherwise nothing is drawn and the
        // parent's background shows through.
        if (!underMouse() && !hasFocus())
            return;
        QPainter painter(this);
        painter.fillRect(rect(), ui::themeOf(this).colors.surfaceAlt);
    }
};

}  // namespace

MobileCardView::MobileCardView(QWidget* parent) : QWidget(parent) {
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    auto* content = new QWidget;
    rows_ = new QVBoxLayout(content);
    rows_->setContentsMargins(0, 4, 0, 12);
    rows_->setSpacing(0);
    // AsyncBody switches between the scrolling rows and its loading or message states.
    body_ = new AsyncBody(ui::scrollPage(content, nullptr), this);
    column->addWidget(body_);
    // The consumer calls refresh whenever a watched provider changes; the direct call builds the
    // first state.
    consumer_ = new state::Consumer(this, [this] { refresh(); });
    refresh();
}

void MobileCardView::refresh() {
    const auto students = consumer_->watch(studentsProvider);
    const AttendanceMonthSelection selected = consumer_->watch(selectedAttendanceMonthProvider);
    // An error is shown only when no list has been read; a list read earlier keeps being used
    // despite a later error.
    if (students.hasError() && !students.hasValue()) {
        body_->showMessage(QStringLiteral("로드 실패: ") + errorText(students.error()));
        return;
    }
    if (!students.hasValue()) {
        body_->showLoading();
        return;
    }
    // The list is copied because it is sorted below.
    QList<Student> pupils = *students.value();
    if (pupils.isEmpty()) {
        body_->showMessage(QStringLiteral("학급 학생이 없습니다.\n학급구성에서 먼저 등록해주세요."));
        return;
    }
    // On an empty result the helper has already shown the spinner or the failure in body_.
    const std::optional<AttendanceMonth> month = showSelectedMonthRead(*consumer_, *body_);
    if (!month)
        return;
    // A stable sort keeps the provider's order among pupils that share a number.
    std::stable_sort(pupils.begin(), pupils.end(),
                     [](const Student& a, const Student& b) { return a.number < b.number; });

    // Old rows are cleared only once the month has been read. takeAt removes each item, and both
    // its widget and the item (the stretch included) are deleted.
    while (QLayoutItem* item = rows_->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    auto* hint = new QWidget;
    auto* hintRow = new QHBoxLayout(hint);
    hintRow->setContentsMargins(12, 8, 12, 8);
    hintRow->setSpacing(6);
    hintRow->addWidget(new GlyphLabel(kTouchIcon, 16, glyph_colors::tertiary, hint));
    auto* hintText = new QLabel(QStringLiteral("이름을 누르면 출결을 넣을 수 있어요"), hint);
    ui::setTextRole(hintText, ui::TextRole::Caption);
    ui::setTextColor(hintText, ui::TextColor::Tertiary);
    hintRow->addWidget(hintText, 1);
    rows_->addWidget(hint);
    for (int index = 0; index < pupils.size(); ++index) {
        const Student& pupil = pupils.at(index);
        // The divider goes before every row except the first, so n pupils get n - 1 dividers.
        if (index > 0)
            rows_->addWidget(new ui::Divider(this));
        auto* row = new PupilMarksRow(
            pupil, studentRanges(month, pupil.id, selected.year(), selected.month()), selected.month(), this);
        // The pupil is captured by value, so the slot stays valid after the local sorted list goes
        // out of scope.
        connect(row, &QAbstractButton::clicked, this, [this, pupil] { openDetailSheet(pupil); });
        rows_->addWidget(row);
    }
    // The stretch keeps the rows at the top when they don't fill the page.
    rows_->addStretch(1);
    body_->showContent();
}

void MobileCardView::openDetailSheet(const Student& student) {
    StudentDetailSheet::show(this, student);
}

}  // namespace quillory
