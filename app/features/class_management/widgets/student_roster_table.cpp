/*
 * A setup card that summarizes the class's pupils and opens the dialogs that add, list and edit
 * them. refresh() watches class info and students, then shows exactly one of a notice banner, a
 * spinner or the summary grid, chosen by a fixed priority of states. The bulk and transfer buttons
 * are enabled only when class info has loaded without error. Both open their dialog with the
 * class's grade and number and the next free number. After something was stored they invalidate
 * the students provider and show a success bar. Tapping the summary opens the roster dialog with
 * the last pupil list shown.
 */
#include "app/features/class_management/widgets/student_roster_table.h"

#include "app/core/theme/app_colors_extension.h"
#include "app/core/utils/error_text.h"
#include "app/data/providers/shared_data_providers.h"
#include "app/features/class_management/providers/class_info_providers.h"
#include "app/features/class_management/widgets/class_info_notices.h"
#include "app/features/class_management/widgets/pastel_button.h"
#include "app/features/class_management/widgets/roster_summary.h"
#include "app/features/class_management/widgets/student_bulk_add_dialog.h"
#include "app/features/class_management/widgets/student_edit_dialog.h"
#include "app/features/class_management/widgets/student_roster_dialog.h"
#include "app/shared/widgets/message_durations.h"
#include "app/shared/widgets/themed_icon.h"
#include "platform/state/consumer.h"
#include "platform/state/provider_scope.h"
#include "platform/ui/icons.h"
#include "platform/ui/message_bar.h"
#include "platform/ui/spinner.h"

#include <QHBoxLayout>
#include <QPointer>
#include <QPushButton>

#include <algorithm>

namespace quillory {

namespace {

// Shown when a button is used before class info has loaded.
const QString kStillLoading = QStringLiteral("학급 정보를 불러오는 중이에요. 잠시 후 다시 시도해 주세요");

}  // namespace

StudentRosterTable::StudentRosterTable(QWidget* parent)
    : SetupCard(ui::icons::group, &AppColorsExtension::pastelMint, QStringLiteral("학생 현황"), parent),
      container_(state::ProviderScope::container()) {
    bulk_ = new QPushButton(QStringLiteral("일괄"), this);
    bulk_->setProperty("variant", QStringLiteral("outlined"));
    bulk_->setCursor(Qt::PointingHandCursor);
    setThemedGlyph(bulk_, ui::icons::groupAdd, &AppColorsExtension::textPrimary);
    bulk_->setStyleSheet(QStringLiteral("padding: 0 12px;"));  // the compact height of the row's buttons
    auto* transfer = new PastelButton(QStringLiteral("전학생"), &AppColorsExtension::pastelMint, this);
    transfer->setGlyph(ui::icons::personAdd);
    transfer_ = transfer;
    auto* buttons = new QWidget(this);
    auto* row = new QHBoxLayout(buttons);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(6);
    // Both buttons share the fixed 32 px height so the trailing row stays compact.
    for (QPushButton* button : {bulk_, transfer_}) {
        button->setFixedHeight(32);
        row->addWidget(button);
    }
    addTrailing(buttons);

    banner_ = new GuideBanner(this);
    spinner_ = new ui::Spinner(24, this);
    summary_ = new SummaryGrid(this);
    body()->addWidget(banner_);
    body()->addWidget(spinner_, 0, Qt::AlignHCenter);
    body()->addWidget(summary_);

    connect(bulk_, &QPushButton::clicked, this, [this] { openBulkAddDialog(); });
    connect(transfer_, &QPushButton::clicked, this, [this] { openTransferDialog(); });
    connect(summary_, &SummaryGrid::clicked, this, [this] { openRosterDialog(); });
    consumer_ = new state::Consumer(this, container_, [this] { refresh(); });
    refresh();
}

// One past the highest number, not the first gap: numbers 1, 2 and 5 give 6, and an empty class
// gives 1.
int StudentRosterTable::nextNumber(const QList<Student>& students) {
    if (students.isEmpty())
        return 1;
    const auto highest =
        std::max_element(students.begin(), students.end(),
                         [](const Student& a, const Student& b) { return a.number < b.number; });
    return highest->number + 1;
}

void StudentRosterTable::refresh() {
    const state::AsyncValue<std::optional<ClassInfo>> info = consumer_->watch(classInfoProvider);
    const state::AsyncValue<QList<Student>> students = consumer_->watch(studentsProvider);
    // True only when class info has loaded, is a class rather than none, and carries no error.
    const bool hasClass = info.value().value_or(std::nullopt).has_value() && !info.hasError();
    bulk_->setEnabled(hasClass);
    transfer_->setEnabled(hasClass);
    // Everything is hidden first so exactly one branch below shows its part, or none.
    banner_->hide();
    spinner_->hide();
    summary_->hide();
    // The order is: class info error, class info loading, no class, students' first load, students
    // error, empty list, and then the summary. A students list that is reloading but still holds a
    // value falls through to the later branches.
    if (info.hasError()) {
        banner_->show(ui::icons::error, &AppColorsExtension::pastelPink,
                      classInfoReadFailedText(info.error()));
    } else if (!info.hasValue()) {
        spinner_->show();
    } else if (!hasClass) {
        banner_->show(ui::icons::info, &AppColorsExtension::pastelPeach, saveClassInfoFirstText());
    } else if (students.isLoading() && !students.hasValue()) {
        spinner_->show();
    } else if (students.hasError()) {
        banner_->show(ui::icons::error, &AppColorsExtension::pastelPink,
                      QStringLiteral("학생 목록을 불러오지 못했습니다: ") + errorText(students.error()));
    } else if (students.value()->isEmpty()) {
        banner_->show(
            ui::icons::personOff, &AppColorsExtension::pastelBlue,
            QStringLiteral("학생이 아직 없습니다. \"일괄\" 또는 \"전학생\" 버튼으로 등록해주세요."));
    } else {
        // shown_ is updated only here, so in every other state it keeps the last list shown, and
        // that list is what the roster dialog receives.
        shown_ = *students.value();
        summary_->setStudents(shown_);
        summary_->show();
    }
}

// Reads without subscribing; none when class info is unloaded or there is no class.
std::optional<ClassInfo> StudentRosterTable::currentClass() {
    return container_.read(classInfoProvider).currentValue().value_or(std::nullopt);
}

// Reads without subscribing; an empty list when not loaded, which makes nextNumber return 1.
QList<Student> StudentRosterTable::currentStudents() {
    return container_.read(studentsProvider).currentValue().value_or(QList<Student>());
}

void StudentRosterTable::snack(const QString& text, bool failure) {
    ui::MessageBar::show(
        this, {text, failure ? ui::MessageKind::Failure : ui::MessageKind::Success, kShortMessageMs});
}

QCoro::Task<> StudentRosterTable::openRosterDialog() {
    // Passes the last list shown in the summary; the dialog then follows the provider on its own.
    auto shown = showStudentRosterDialog(this, shown_);
    co_await shown;
}

QCoro::Task<> StudentRosterTable::openBulkAddDialog() {
    const std::optional<ClassInfo> info = currentClass();
    if (!info) {
        snack(kStillLoading, true);
        co_return;
    }
    QPointer<StudentRosterTable> self(this);
    auto adding =
        showStudentBulkAddDialog(this, info->grade, info->classNumber, nextNumber(currentStudents()));
    const int count = co_await adding;
    // 0 means the dialog was cancelled or stored nothing, so no reload and no message follow.
    if (count <= 0 || !self)
        co_return;
    // Forces the list to load again so the summary picks up the new pupils.
    container_.invalidate(studentsProvider);
    snack(QStringLiteral("%1명 추가됨").arg(count));
}

QCoro::Task<> StudentRosterTable::openTransferDialog() {
    const std::optional<ClassInfo> info = currentClass();
    if (!info) {
        snack(kStillLoading, true);
        co_return;
    }
    QPointer<StudentRosterTable> self(this);
    auto adding = showStudentEditDialog(this, std::nullopt, info->grade, info->classNumber,
                                        nextNumber(currentStudents()));
    const std::optional<Student> written = co_await adding;
    if (!written || !self)
        co_return;
    // The pupil the dialog stored, not one guessed from a fresh read of the list.
    container_.invalidate(studentsProvider);
    snack(QStringLiteral("전학생 %1 추가됨").arg(written->name));
}

}  // namespace quillory
