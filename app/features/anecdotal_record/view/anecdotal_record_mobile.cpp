/*
 * Builds the narrow record page as a stacked layout of two steps and switches between them from
 * refresh. Choosing a pupil in the first step stores its id and name, writes the id into the
 * shared selected-pupil provider and refreshes. The back arrow clears only the open id. refresh
 * watches the providers and fills the pupil list. It then either shows the list step, or titles
 * the second step with the open pupil and shows the filtered records.
 */
#include "app/features/anecdotal_record/view/anecdotal_record_mobile.h"

#include "app/core/utils/error_text.h"
#include "app/data/providers/shared_data_providers.h"
#include "app/features/anecdotal_record/providers/anecdotal_record_providers.h"
#include "app/features/anecdotal_record/widgets/anecdotal_header.h"
#include "app/features/anecdotal_record/widgets/anecdotal_record_edit_dialog.h"
#include "app/features/anecdotal_record/widgets/anecdotal_records_body.h"
#include "app/features/anecdotal_record/widgets/pupil_list.h"
#include "platform/state/consumer.h"
#include "platform/ui/icons.h"

#include <QStackedLayout>
#include <QVBoxLayout>

namespace quillory {

namespace {

// Puts the header above the body, and the body takes any extra height.
QWidget* step(QWidget* parent, QWidget* header, QWidget* body) {
    auto* page = new QWidget(parent);
    auto* column = new QVBoxLayout(page);
    column->setContentsMargins(12, 12, 12, 12);
    column->setSpacing(12);
    column->addWidget(header);
    column->addWidget(body, 1);
    return page;
}

}  // namespace

MobileAnecdotalRecord::MobileAnecdotalRecord(QWidget* parent) : QWidget(parent) {
    steps_ = new QStackedLayout(this);

    // Created without a parent. Adding it to the step's layout makes the step page its parent.
    listHeader_ = new AnecdotalHeader(QStringLiteral("누가기록"), false);
    connect(listHeader_, &AnecdotalHeader::newRecordRequested, this, [this] {
        AnecdotalRecordEditDialog::show(
            this, {.presetStudentId = consumer_->read(selectedAnecdotalStudentIdProvider)});
    });
    pupils_ = new PupilList(PupilList::Style::steps);
    pupilBody_ = new AsyncBody(pupils_);
    connect(pupils_, &PupilList::chosen, this, [this](const std::optional<QString>& id, const QString& name) {
        // The "전체" entry (id none) opens nothing in this layout.
        if (id)
            open(*id, name);
    });
    listStep_ = step(this, listHeader_, pupilBody_);
    steps_->addWidget(listStep_);

    pupilHeader_ = new AnecdotalHeader(QString(), true);
    connect(pupilHeader_, &AnecdotalHeader::newRecordRequested, this, [this] {
        // Does nothing unless a pupil is open. The preset comes from openId_, not from the shared
        // provider.
        if (openId_)
            AnecdotalRecordEditDialog::show(this, {.presetStudentId = openId_});
    });
    connect(pupilHeader_, &AnecdotalHeader::backRequested, this, &MobileAnecdotalRecord::goBack);
    records_ = new AnecdotalRecordsBody;
    pupilStep_ = step(this, pupilHeader_, records_);
    steps_->addWidget(pupilStep_);

    // Created after every widget that refresh touches. The manual refresh that follows does the
    // first fill.
    consumer_ = new state::Consumer(this, [this] { refresh(); });
    refresh();
}

void MobileAnecdotalRecord::open(const QString& id, const QString& name) {
    openId_ = id;
    openName_ = name;
    // The shared filter follows the pupil opened.
    consumer_->read(selectedAnecdotalStudentIdProvider.notifier).setState(id);
    refresh();
}

void MobileAnecdotalRecord::goBack() {
    // openName_ is left as it is; it is only shown while a pupil is open.
    openId_.reset();
    refresh();
}

void MobileAnecdotalRecord::refresh() {
    const auto all = consumer_->watch(allAnecdotalRecordsProvider);
    const QHash<QString, int> counts = consumer_->watch(anecdotalCountByStudentProvider);
    const QList<AnecdotalRecord> filtered = consumer_->watch(filteredAnecdotalRecordsProvider);
    const auto students = consumer_->watch(studentsProvider);
    // Watched only so that a change of the selected pupil reruns refresh, where the check below
    // puts it back.
    consumer_->watch(selectedAnecdotalStudentIdProvider);

    int total = 0;
    for (const int count : counts)
        total += count;
    // Sums the per-pupil counts, for example {a: 3, b: 2} gives "5건".
    listHeader_->setBadge(QStringLiteral("%1건").arg(total));
    if (students.hasError()) {
        pupilBody_->showMessage(QStringLiteral("오류: ") + errorText(students.error()));
    } else if (!students.hasValue()) {
        pupilBody_->showLoading();
    } else {
        // Unlike the wide layout, no selected pupil is marked in the list.
        pupils_->setPupils(*students.value());
        pupils_->setCounts(counts);
        pupilBody_->showContent();
    }

    // With no pupil open, the list step is shown and the records body is left untouched.
    if (!openId_) {
        steps_->setCurrentWidget(listStep_);
        return;
    }
    // Another choice of pupil (from elsewhere) is taken back to the one open here.
    if (consumer_->read(selectedAnecdotalStudentIdProvider) != openId_)
        consumer_->read(selectedAnecdotalStudentIdProvider.notifier).setState(openId_);
    pupilHeader_->setTitle(openName_);
    steps_->setCurrentWidget(pupilStep_);
    // This layout has no kind chips or search field. The filtered list still applies whatever kind
    // and search the shared providers hold.
    records_->showRecords(all, filtered, students.valueOr({}),
                          {QStringLiteral("오류: "), ui::icons::history, QStringLiteral("기록이 없어요")});
}

}  // namespace quillory
