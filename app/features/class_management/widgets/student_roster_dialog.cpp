/*
 * Shows every pupil of the class in a RosterTable that updates live. It falls back to the list it
 * was given until the students provider has a value. A Consumer calls refresh() whenever a watched
 * provider changes; refresh() updates the count badge and the table. Width mode follows the
 * top-level window: the filter installed at show time reapplies it on each resize, swapping
 * margins, export buttons and the table's narrow layout. Export builds an xlsx workbook from the
 * shown pupils and hands it to the export service to save.
 */
#include "app/features/class_management/widgets/student_roster_dialog.h"

#include "app/core/theme/app_colors_extension.h"
#include "app/core/utils/error_text.h"
#include "app/data/providers/shared_data_providers.h"
#include "app/features/class_management/providers/class_info_providers.h"
#include "app/features/class_management/services/roster_xlsx_exporter.h"
#include "app/features/class_management/widgets/dialog_title.h"
#include "app/features/class_management/widgets/roster_rows.h"
#include "app/features/class_management/widgets/tone_pill.h"
#include "app/features/demo/services/demo_guard.h"
#include "app/services/export_service.h"
#include "app/shared/widgets/message_durations.h"
#include "app/shared/widgets/themed_icon.h"
#include "platform/state/consumer.h"
#include "platform/state/provider_scope.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/icons.h"
#include "platform/ui/message_bar.h"
#include "platform/ui/scroll_page.h"

#include <QEvent>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

namespace quillory {

namespace {

const QString kRosterTitle = QStringLiteral("학생 명렬표");
const QString kExport = QStringLiteral("xlsx 내보내기");

}  // namespace

StudentRosterDialog::StudentRosterDialog(QList<Student> given, state::ProviderContainer& container)
    : given_(std::move(given)), container_(container) {
    setAccessibleName(kRosterTitle);
    setMaximumSize(kMaxWidth, kMaxHeight);
    setMaximumDialogWidth(kMaxWidth);

    auto* header = new QHBoxLayout;
    header->setSpacing(8);
    addDialogTitle(header, ui::icons::group, &AppColorsExtension::pastelMint, kRosterTitle, this);
    // Starts empty; refresh() fills it with the pupil count, such as "12명".
    count_ = new TonePill({}, &AppColorsExtension::pastelMint, TonePill::Style::badge, this);
    header->addWidget(count_);
    header->addStretch(1);
    exportWide_ = new QPushButton(kExport, this);
    exportWide_->setProperty("variant", QStringLiteral("text"));
    exportWide_->setCursor(Qt::PointingHandCursor);
    setThemedGlyph(exportWide_, ui::icons::fileDownload, &AppColorsExtension::textPrimary);
    exportNarrow_ = new ui::IconButton(ui::icons::fileDownload, kExport, this);
    auto* close = new ui::IconButton(ui::icons::close, QStringLiteral("닫기"), this);
    header->addWidget(exportWide_);
    header->addWidget(exportNarrow_);
    header->addWidget(close);
    contentLayout()->addLayout(header);

    table_ = new RosterTable(false, container_, this);
    contentLayout()->addWidget(ui::scrollPage(table_, this), 1);

    connect(exportWide_, &QPushButton::clicked, this, [this] { exportXlsx(); });
    connect(exportNarrow_, &QToolButton::clicked, this, [this] { exportXlsx(); });
    connect(close, &QToolButton::clicked, this, [this] { dismiss(); });

    // The consumer reruns refresh() whenever a provider watched inside it changes; the direct call
    // fills the table before the first paint.
    consumer_ = new state::Consumer(this, container_, [this] { refresh(); });
    refresh();
}

QSize StudentRosterDialog::sizeHint() const {
    return {kMaxWidth, kMaxHeight};
}

void StudentRosterDialog::showEvent(QShowEvent* event) {
    ui::Dialog::showEvent(event);
    // Filters the top-level window so its resizes reach eventFilter; Qt does not add the same
    // filter twice, so a repeated show is harmless.
    window()->installEventFilter(this);
    applyWidth();
}

bool StudentRosterDialog::eventFilter(QObject* watched, QEvent* event) {
    if (watched == window() && event->type() == QEvent::Resize)
        applyWidth();
    return ui::Dialog::eventFilter(watched, event);
}

void StudentRosterDialog::applyWidth() {
    // A 600-wide window is narrow and a 601-wide one is wide; the margins are 12 and 24.
    narrow_ = window()->width() <= kNarrowWindow;
    const int margin = narrow_ ? 12 : 24;
    layout()->setContentsMargins(margin, margin, margin, margin);
    exportWide_->setVisible(!narrow_);
    exportNarrow_->setVisible(narrow_);
    table_->setNarrow(narrow_);
}

void StudentRosterDialog::refresh() {
    const state::AsyncValue<QList<Student>> students = consumer_->watch(studentsProvider);
    // While the provider is loading or has failed, the list passed in is shown instead.
    shown_ = students.value().value_or(given_);
    count_->setText(QStringLiteral("%1명").arg(shown_.size()));
    table_->setStudents(shown_);
}

QCoro::Task<> StudentRosterDialog::exportXlsx() {
    // Under the demo guard, export stops before any work is done.
    if (DemoGuard::blockExport(this, container_))
        co_return;
    const std::optional<ClassInfo> classInfo =
        container_.read(classInfoProvider).currentValue().value_or(std::nullopt);
    const QList<Student> students = rosterExportStudents(container_, shown_);
    const ExportService service = container_.read(exportServiceProvider);
    QPointer<StudentRosterDialog> self(this);
    // Shows the failure bar; it runs only before the await or after the QPointer check, so `this`
    // is still alive.
    const auto failed = [this](std::exception_ptr error) {
        ui::MessageBar::show(this, {QStringLiteral("내보내기 실패: ") + errorText(error),
                                    ui::MessageKind::Failure, kShortMessageMs});
    };
    RosterXlsxExporter::Built built;
    try {
        // Building happens before saving, so a build error is reported without any file dialog.
        built = RosterXlsxExporter::build(classInfo, students);
    } catch (...) {
        failed(std::current_exception());
        co_return;
    }
    try {
        auto saving = service.saveFile(built.bytes, RosterXlsxExporter::kContentType, built.fileName);
        const std::optional<QString> path = co_await saving;
        // No path, for example when the save is cancelled, shows no message.
        if (self && path) {
            ui::MessageBar::show(this, {QStringLiteral("내보내기 완료: ") + QFileInfo(*path).fileName(),
                                        ui::MessageKind::Success, kShortMessageMs});
        }
    } catch (...) {
        if (self)
            failed(std::current_exception());
    }
}

// Nothing is returned; the task only waits for the dialog to close.
QCoro::Task<> showStudentRosterDialog(QWidget* context, QList<Student> students) {
    auto shown = ui::showDialog(
        context, new StudentRosterDialog(std::move(students), state::ProviderScope::container()));
    co_await shown;
}

}  // namespace quillory
