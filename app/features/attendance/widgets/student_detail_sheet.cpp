/*
 * Builds a pupil's attendance bottom sheet: a drag handle, a header with number, name and month,
 * and a stacked area inside an AsyncBody that holds either an empty message or a scrolling list of
 * issue tiles. A Consumer reruns refresh whenever the selected month or its read changes. refresh
 * rebuilds the tiles from collectIssues for the stored pupil. The sheet's height is a fraction of
 * its parent's height: heightForWidth reports it, and DragHandle turns pointer movement into
 * dragBy calls that clamp and store a new fraction. The floating add button is placed again at
 * every resize.
 */
#include "app/features/attendance/widgets/student_detail_sheet.h"

#include "app/features/attendance/providers/attendance_month_providers.h"
#include "app/features/attendance/utils/attendance_entry_date.h"
#include "app/features/attendance/utils/attendance_mark_style.h"
#include "app/features/attendance/utils/pupil_month_marks.h"
#include "app/features/attendance/widgets/attendance_input_dialog.h"
#include "app/features/attendance/widgets/selected_month_read.h"
#include "app/shared/widgets/async_body.h"
#include "app/shared/widgets/elided_label.h"
#include "platform/core/clock.h"
#include "platform/state/consumer.h"
#include "platform/ui/card.h"
#include "platform/ui/color_math.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/icons.h"
#include "platform/ui/scroll_page.h"
#include "platform/ui/theme.h"

#include <QAbstractButton>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <QPushButton>
#include <QStackedWidget>

#include <algorithm>

namespace quillory {

namespace {

constexpr int kBottomRoom = 72;  // the last tile scrolls clear of the floating button

// The grip on top of the sheet; dragging it resizes the sheet.
class DragHandle : public QWidget {
public:
    explicit DragHandle(StudentDetailSheet* sheet) : QWidget(sheet), sheet_(sheet) {
        setFixedHeight(20);
        setCursor(Qt::SizeVerCursor);
        setAccessibleName(QStringLiteral("크기 조절"));
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(ui::themeOf(this).colors.border);
        // A pill 40 by 4 pixels, centred across the handle and 8 pixels from its top.
        painter.drawRoundedRect(QRectF(width() / 2.0 - 20, 8, 40, 4), 2, 2);
    }
    // Global coordinates are used because the handle moves with the sheet while dragging; local
    // ones would shift under the pointer.
    void mousePressEvent(QMouseEvent* event) override { lastY_ = event->globalPosition().toPoint().y(); }
    void mouseMoveEvent(QMouseEvent* event) override {
        const int y = event->globalPosition().toPoint().y();
        // Each move passes only the change since the last event, so dragging up 30 pixels gives dy
        // = -30 and the sheet grows by 30, within its limits.
        sheet_->dragBy(y - lastY_);
        lastY_ = y;
    }

private:
    StudentDetailSheet* sheet_;
    int lastY_ = 0;
};

// One marked day: the day, the mark's badge and the pupil's note; a tap opens the entry dialog on it.
class IssueTile : public QAbstractButton {
public:
    IssueTile(const AttendanceIssue& issue, QWidget* parent)
        : QAbstractButton(parent), color_(markColor(issue.mark)) {
        setCursor(Qt::PointingHandCursor);
        const QString badgeText = markSymbol(issue.mark) + QLatin1Char(' ') + markLabel(issue.mark);
        // Screen readers hear the day and the mark's label, with the note as the description.
        setAccessibleName(QStringLiteral("%1일 %2").arg(issue.day).arg(markLabel(issue.mark)));
        setAccessibleDescription(issue.note);
        auto* row = new QHBoxLayout(this);
        row->setContentsMargins(14, 10, 12, 10);
        row->setSpacing(8);
        auto* day = new QLabel(QStringLiteral("%1일").arg(issue.day), this);
        day->setStyleSheet(QStringLiteral("font-weight: 700;"));
        day->setFixedWidth(40);
        row->addWidget(day, 0, Qt::AlignTop);
        auto* badge = new QLabel(badgeText, this);
        badge->setTextFormat(Qt::PlainText);
        badge->setStyleSheet(
            QStringLiteral("color: %1; background: %2; border-radius: 6px; padding: 2px 6px;"
                           "font-weight: 700; font-size: 12px;")
                .arg(color_.name(QColor::HexArgb), ui::withAlpha(color_, 0.2).name(QColor::HexArgb)));
        row->addWidget(badge, 0, Qt::AlignTop);
        // An empty note shows a dash in the tertiary colour, so every tile has a third column.
        auto* note = new ElidedLabel(issue.note.isEmpty() ? QStringLiteral("—") : issue.note, this);
        note->setMaxLines(3);
        if (issue.note.isEmpty())
            ui::setTextColor(note, ui::TextColor::Tertiary);
        row->addWidget(note, 1);
        // As in the month view's rows, the children pass clicks to the tile.
        for (QWidget* child : findChildren<QWidget*>())
            child->setAttribute(Qt::WA_TransparentForMouseEvents);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        const auto& colors = ui::themeOf(this).colors;
        QPainterPath box;
        box.addRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 10, 10);
        // Clipping to the rounded box makes the 3-pixel stripe follow the left corners; clipping
        // is turned off before the outline is drawn.
        painter.setClipPath(box);
        painter.fillPath(box, underMouse() ? colors.surfaceAlt : colors.surface);
        painter.fillRect(QRect(0, 0, 3, height()), color_);
        painter.setClipping(false);
        painter.setPen(colors.border);
        painter.drawPath(box);
    }

private:
    QColor color_;
};

}  // namespace

QCoro::Task<> StudentDetailSheet::show(QWidget* context, Student student) {
    // The sheet is created without a parent and handed to showBottomSheet; the task ends once the
    // awaited show does.
    auto shown = ui::showBottomSheet(context, new StudentDetailSheet(std::move(student)));
    co_await shown;
}

StudentDetailSheet::StudentDetailSheet(Student student, QWidget* parent)
    : ui::Dialog(QString(), parent), student_(std::move(student)) {
    setPlacement(Placement::BottomSheet);
    setAccessibleName(student_.name + QStringLiteral(" 출결"));
    QVBoxLayout* content = contentLayout();
    content->setSpacing(0);
    content->addWidget(new DragHandle(this));

    auto* header = new QHBoxLayout;
    header->setContentsMargins(16, 4, 16, 12);
    header->setSpacing(10);
    auto* number = new QLabel(QString::number(student_.number), this);
    number->setAlignment(Qt::AlignCenter);
    number->setFixedSize(28, 28);
    // The theme's own colours: the sheet is built before it stands in the themed window.
    const ui::ThemeColors& colors = ui::themeOf(this).colors;
    number->setStyleSheet(QStringLiteral("border-radius: 14px; font-weight: 700; background: %1; color: %2;")
                              .arg(colors.surfaceAlt.name(), colors.text.name()));
    header->addWidget(number);
    auto* name = new ElidedLabel(student_.name, this);
    ui::setTextRole(name, ui::TextRole::Subtitle);
    header->addWidget(name, 1);
    month_ = new QLabel(this);
    ui::setTextColor(month_, ui::TextColor::Secondary);
    header->addWidget(month_);
    content->addLayout(header);
    content->addWidget(new ui::Divider(this));

    area_ = new QStackedWidget(this);
    // Page 0 of the stack is this message and page 1 is the tile list; refresh picks one by
    // whether the month has any issues.
    auto* empty = new QLabel(QStringLiteral("이번 달 출결 이상 사항이 없어요"));
    empty->setAlignment(Qt::AlignCenter);
    ui::setTextColor(empty, ui::TextColor::Secondary);
    area_->addWidget(empty);
    auto* list = new QWidget;
    tiles_ = new QVBoxLayout(list);
    tiles_->setContentsMargins(16, 12, 16, kBottomRoom);
    tiles_->setSpacing(8);
    area_->addWidget(ui::scrollPage(list, area_));
    monthBody_ = new AsyncBody(area_, this);
    content->addWidget(monthBody_, 1);

    add_ = new QPushButton(QStringLiteral("출결 추가"), this);
    add_->setProperty("variant", QStringLiteral("filled"));
    add_->setIcon(ui::glyphIcon(ui::icons::add, ui::themeOf(this).colors.onFilledButton, 18));
    add_->setCursor(Qt::PointingHandCursor);
    connect(add_, &QPushButton::clicked, this, [this] {
        openEntry(
            attendanceEntryDate(consumer_->read(selectedAttendanceMonthProvider), Clock::current().today()));
    });

    // consumer_ is assigned after the add button's slot is connected, but that slot only uses it
    // when clicked.
    consumer_ = new state::Consumer(this, [this] { refresh(); });
    refresh();
}

int StudentDetailSheet::heightForWidth(int) const {
    const QWidget* host = parentWidget();
    // Example: a host 800 pixels tall with fraction 0.75 gives 600. Without a host, the size
    // hint's height is used.
    return host ? int(host->height() * fraction_) : sizeHint().height();
}

void StudentDetailSheet::dragBy(int dy) {
    const QWidget* host = parentWidget();
    // Without a host, or with zero height, nothing changes; this also keeps the division below off
    // zero.
    if (!host || host->height() <= 0)
        return;
    // Example: host 1000 pixels, sheet 750, dy = +400 gives 350, which is clamped to 400 (0.40 of
    // the host); the fraction becomes 0.40.
    const int height = std::clamp(this->height() - dy, int(host->height() * kMinFraction),
                                  int(host->height() * kMaxFraction));
    fraction_ = double(height) / host->height();
    // The top goes to the host's height minus the new height, so the sheet stays on the host's
    // bottom edge.
    setGeometry(x(), host->height() - height, width(), height);
}

void StudentDetailSheet::resizeEvent(QResizeEvent* event) {
    ui::Dialog::resizeEvent(event);
    add_->adjustSize();
    // The button sits 16 pixels in from the bottom-right corner, and raise keeps it above the
    // sheet's other children.
    add_->move(width() - add_->width() - 16, height() - add_->height() - 16);
    add_->raise();
}

void StudentDetailSheet::refresh() {
    const AttendanceMonthSelection selected = consumer_->watch(selectedAttendanceMonthProvider);
    // The month label changes before the read is checked, so it names the new month even while
    // loading.
    month_->setText(QStringLiteral("%1월").arg(selected.month()));
    // Tiles are cleared before the read is checked, so a loading or failed month leaves no tiles
    // from the previous month behind.
    while (QLayoutItem* item = tiles_->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    const std::optional<AttendanceMonth> month = showSelectedMonthRead(*consumer_, *monthBody_);
    if (!month)
        return;
    const QList<AttendanceIssue> issues = collectIssues(month, student_.id);
    for (const AttendanceIssue& issue : issues) {
        auto* tile = new IssueTile(issue, this);
        // The helper only returns a month whose id matches the selection, so each tile's day is
        // dated within the selected year and month.
        const QDate date(selected.year(), selected.month(), issue.day);
        connect(tile, &QAbstractButton::clicked, this, [this, date] { openEntry(date); });
        tiles_->addWidget(tile);
    }
    // The stretch keeps the tiles at the top of the scroll area.
    tiles_->addStretch(1);
    area_->setCurrentIndex(issues.isEmpty() ? 0 : 1);
    monthBody_->showContent();
}

void StudentDetailSheet::openEntry(QDate date) {
    AttendanceInputDialog::show(this, date, student_);
}

}  // namespace quillory
