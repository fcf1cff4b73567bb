/*
 * Shows the selected month's title and holds the month navigation, the notes batch button and the
 * xlsx export. Each action has a wide labelled button and a compact icon button; setCompact shows
 * only one of each pair, switching at kCompactBelow. Navigation writes the selected month through
 * the provider's notifier, and the Consumer re-runs refresh to update the title. exportXlsx
 * gathers the class information, the students, the month's attendance and its holidays, builds the
 * workbook, then saves it through the export service.
 */
#include "app/features/attendance/widgets/attendance_top_bar.h"

#include "app/core/theme/app_colors_extension.h"
#include "app/core/utils/error_text.h"
#include "app/core/utils/with_timeout.h"
#include "app/data/providers/shared_data_providers.h"
#include "app/features/attendance/providers/attendance_month_providers.h"
#include "app/features/attendance/services/attendance_xlsx_exporter.h"
#include "app/features/attendance/widgets/attendance_notes_batch_dialog.h"
#include "app/features/class_management/providers/class_info_providers.h"
#include "app/features/class_management/providers/school_event_providers.h"
#include "app/features/demo/services/demo_guard.h"
#include "app/services/export_service.h"
#include "app/shared/widgets/message_durations.h"
#include "app/shared/widgets/themed_icon.h"
#include "platform/state/consumer.h"
#include "platform/state/first_value.h"
#include "platform/ui/icons.h"
#include "platform/ui/message_bar.h"
#include "platform/ui/theme.h"
#include "platform/xlsx/workbook_error.h"

#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPointer>
#include <QPushButton>

#include <chrono>

namespace quillory {

namespace {

constexpr char16_t kNoteIcon = ui::icons::stickyNote;
constexpr char16_t kDownloadIcon = ui::icons::fileDownload;
const QString kToday = QStringLiteral("오늘");
const QString kNotes = QStringLiteral("비고 일괄");
// How long the export waits for the class information and for the month's attendance.
constexpr std::chrono::seconds kReadWait{5};

QPushButton* labelledButton(const QString& text, char16_t glyph, QWidget* parent) {
    auto* button = new QPushButton(text, parent);
    button->setProperty("variant", QStringLiteral("text"));
    button->setCursor(Qt::PointingHandCursor);
    // Reached by Tab; a click leaves the focus with the page, whose keys change the month.
    button->setFocusPolicy(Qt::TabFocus);
    // The glyph follows the theme's primary text colour at 18 px.
    setThemedGlyph(button, glyph, &AppColorsExtension::textPrimary, 18);
    return button;
}

void showMessage(QWidget* context, const QString& text, ui::MessageKind kind) {
    ui::MessageBar::show(context, {text, kind, kLongMessageMs});
}

}  // namespace

AttendanceTopBar::AttendanceTopBar(QWidget* parent) : QWidget(parent) {
    // paintEvent fills the whole rectangle, so Qt need not clear the background first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    auto* row = new QHBoxLayout(this);
    row->setSpacing(4);
    title_ = new QLabel(this);
    ui::setTextRole(title_, ui::TextRole::Title);
    row->addWidget(title_);
    row->addSpacing(8);
    previous_ = new ui::IconButton(ui::icons::chevronLeft, QStringLiteral("이전 달 (←)"), this);
    next_ = new ui::IconButton(ui::icons::chevronRight, QStringLiteral("다음 달 (→)"), this);
    todayWide_ = labelledButton(kToday, ui::icons::calendarToday, this);
    todayCompact_ = new ui::IconButton(ui::icons::calendarToday, kToday, this);
    notesWide_ = labelledButton(kNotes, kNoteIcon, this);
    notesCompact_ = new ui::IconButton(kNoteIcon, kNotes, this);
    exportWide_ = labelledButton(QStringLiteral("xlsx"), kDownloadIcon, this);
    // The accessible name is set explicitly to the button's own label, "xlsx".
    exportWide_->setAccessibleName(QStringLiteral("xlsx"));
    exportCompact_ = new ui::IconButton(kDownloadIcon, QStringLiteral("엑셀(xlsx) 내보내기"), this);
    for (QWidget* button : {static_cast<QWidget*>(previous_), static_cast<QWidget*>(next_),
                            static_cast<QWidget*>(todayWide_), static_cast<QWidget*>(todayCompact_)})
        row->addWidget(button);
    // The stretch pushes the notes and export buttons to the right edge.
    row->addStretch(1);
    row->addWidget(notesWide_);
    row->addWidget(notesCompact_);
    row->addSpacing(4);
    row->addWidget(exportWide_);
    row->addWidget(exportCompact_);

    connect(previous_, &QToolButton::clicked, this, [this] { step(-1); });
    connect(next_, &QToolButton::clicked, this, [this] { step(1); });
    // Both today buttons share this lambda, which sets the selection to the current month.
    const auto thisMonth = [this] {
        consumer_->read(selectedAttendanceMonthProvider.notifier)
            .setState(AttendanceMonthSelection::thisMonth());
    };
    connect(todayWide_, &QPushButton::clicked, this, thisMonth);
    connect(todayCompact_, &QToolButton::clicked, this, thisMonth);
    const auto notes = [this] { AttendanceNotesBatchDialog::show(this); };
    connect(notesWide_, &QPushButton::clicked, this, notes);
    connect(notesCompact_, &QToolButton::clicked, this, notes);
    connect(exportWide_, &QPushButton::clicked, this, [this] { exportXlsx(); });
    connect(exportCompact_, &QToolButton::clicked, this, [this] { exportXlsx(); });

    // The consumer calls refresh when the watched selection changes; refresh watches it again on
    // each run.
    consumer_ = new state::Consumer(this, [this] { refresh(); });
    // Starting wide makes exactly one of each button pair visible before the first resize;
    // resizeEvent then switches only when the width crosses kCompactBelow.
    setCompact(false);
    refresh();
}

void AttendanceTopBar::refresh() {
    // The title shows only the month number, not the year.
    title_->setText(QStringLiteral("%1월").arg(consumer_->watch(selectedAttendanceMonthProvider).month()));
}

void AttendanceTopBar::step(int months) {
    auto& selection = consumer_->read(selectedAttendanceMonthProvider.notifier);
    const AttendanceMonthSelection shown = consumer_->read(selectedAttendanceMonthProvider);
    // Only the sign of months counts: any negative value moves back one month, and zero or any
    // positive value moves forward one.
    selection.setState(months < 0 ? shown.previous() : shown.next());
}

void AttendanceTopBar::setCompact(bool compact) {
    compact_ = compact;
    // The compact layout halves the side margins, from 16 to 8 px, to leave room for the buttons.
    const int side = compact ? 8 : 16;
    layout()->setContentsMargins(side, 12, side, 12);
    todayWide_->setVisible(!compact);
    notesWide_->setVisible(!compact);
    exportWide_->setVisible(!compact);
    todayCompact_->setVisible(compact);
    notesCompact_->setVisible(compact);
    exportCompact_->setVisible(compact);
}

void AttendanceTopBar::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    const bool compact = width() < kCompactBelow;
    if (compact != compact_)
        setCompact(compact);
}

void AttendanceTopBar::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const AppColorsExtension& colors = AppColorsContext::colors(this);
    painter.fillRect(rect(), colors.surface);
    // A 1 px line in the border colour along the bottom edge separates the bar from the page.
    painter.fillRect(QRect(0, height() - 1, width(), 1), colors.border);
}

QCoro::Task<> AttendanceTopBar::exportXlsx() {
    state::ProviderContainer& container = consumer_->container();
    if (DemoGuard::blockExport(this, container))
        co_return;
    // The waits below can outlive the bar, so self is checked after each co_await before the bar
    // is used.
    QPointer<AttendanceTopBar> self(this);
    const auto failed = [this](std::exception_ptr error) {
        showMessage(this, QStringLiteral("내보내기 실패: ") + errorText(error), ui::MessageKind::Failure);
    };
    // The selection is captured before any wait so that the month read later can be checked
    // against it.
    const AttendanceMonthSelection selected = container.read(selectedAttendanceMonthProvider);

    // This takes the class information only if a value is already loaded; otherwise it stays empty
    // and is waited for below.
    std::optional<ClassInfo> classInfo =
        container.read(classInfoProvider).currentValue().value_or(std::nullopt);
    if (!classInfo) {
        try {
            auto waiting = withTimeout(state::firstValue(container, classInfoProvider), kReadWait,
                                       QStringLiteral("학급 정보를 기다리는 시간이 지났어요"));
            classInfo = co_await waiting;
        } catch (...) {
            // Without class information the workbook says "학급" instead.
        }
        // A missing class information is not an error here; only the bar's own destruction stops
        // the export.
        if (!self)
            co_return;
    }

    // The students are taken as they stand, with no wait; if none are loaded the list is empty,
    // and the export stops with "no students" after the month is read.
    const QList<Student> students =
        container.read(studentsProvider).currentValue().value_or(QList<Student>{});
    // The month as read, never an empty stand-in: a month not read yet is waited for, and one that could
    // not be read is no workbook.
    std::optional<AttendanceMonth> month;
    // A timeout or a read error ends the export with the failure message, rather than building a
    // workbook from nothing.
    try {
        auto reading = withTimeout(state::firstValue(container, attendanceMonthProvider), kReadWait,
                                   QStringLiteral("출결을 불러오는 시간이 지났어요"));
        month = co_await reading;
    } catch (...) {
        if (self)
            failed(std::current_exception());
        co_return;
    }
    // The teacher moved to another month meanwhile: this press was for the month left.
    if (!self || month->id != selected.yearMonth())
        co_return;

    // The holidays are looked up by the first day of the selected month.
    const auto holidays =
        container.read(customHolidaysForMonthProvider(QDate(selected.year(), selected.month(), 1)));
    // There are three outcomes: an error shows as a failure, a value still loading asks the user
    // to retry, and only a loaded value goes on.
    if (!holidays.hasValue()) {
        if (holidays.hasError())
            failed(holidays.error());
        else
            showMessage(this, QStringLiteral("공휴일 데이터 로딩 중입니다. 잠시 후 다시 시도해주세요."),
                        ui::MessageKind::Information);
        co_return;
    }
    if (students.isEmpty()) {
        showMessage(this, QStringLiteral("학생이 등록되지 않았습니다"), ui::MessageKind::Information);
        co_return;
    }

    AttendanceXlsxExporter::Built built;
    try {
        built = AttendanceXlsxExporter::build(classInfo, *holidays.value(), *month, selected.year(),
                                              selected.month(), students);
        // Empty bytes are turned into a WorkbookError, so they reach the same failure message as
        // an exception from build.
        if (built.bytes.isEmpty())
            throw xlsx::WorkbookError(QStringLiteral("write-failed"),
                                      QStringLiteral("파일 내용을 만들지 못했어요"));
    } catch (...) {
        failed(std::current_exception());
        co_return;
    }
    const ExportService service = container.read(exportServiceProvider);
    try {
        auto saving = service.saveFile(built.bytes, AttendanceXlsxExporter::kContentType, built.fileName);
        // When no path comes back, no message is shown; a success message appears only with a
        // path, naming just the file.
        const std::optional<QString> path = co_await saving;
        if (self && path) {
            showMessage(this, QStringLiteral("내보내기 완료: ") + QFileInfo(*path).fileName(),
                        ui::MessageKind::Success);
        }
    } catch (...) {
        if (self)
            failed(std::current_exception());
    }
}

}  // namespace quillory
