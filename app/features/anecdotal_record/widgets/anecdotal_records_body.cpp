#include "app/features/anecdotal_record/widgets/anecdotal_records_body.h"

#include "app/core/utils/error_text.h"
#include "app/features/anecdotal_record/widgets/anecdotal_record_edit_dialog.h"
#include "app/features/anecdotal_record/widgets/anecdotal_record_list.h"

namespace quillory {

AnecdotalRecordsBody::AnecdotalRecordsBody(QWidget* parent)
    : AsyncBody(new AnecdotalRecordList, parent), list_(static_cast<AnecdotalRecordList*>(widget(2))) {
    connect(list_, &AnecdotalRecordList::recordOpened, this, [this](const AnecdotalRecord& record) {
        // A kept list of a previous school year is shown while the new one loads, but not edited.
        if (!stale_)
            AnecdotalRecordEditDialog::show(this, {.initial = record});
    });
}

void AnecdotalRecordsBody::showRecords(const state::AsyncValue<QList<AnecdotalRecord>>& all,
                                       const QList<AnecdotalRecord>& filtered, const QList<Student>& students,
                                       const Lines& lines) {
    stale_ = all.isStale();
    const bool listed = !all.hasError() && all.hasValue() && !filtered.isEmpty();
    QHash<QString, Student> pupils;
    if (listed) {
        for (const Student& student : students)
            pupils.insert(student.id, student);
    }
    // Set again only when something shown changed, so the list keeps its scroll position; emptied while a
    // line shows instead, so a screen reader is never offered hidden tiles as showing.
    const QList<AnecdotalRecord> records = listed ? filtered : QList<AnecdotalRecord>();
    if (records != shownRecords_ || pupils != shownPupils_) {
        shownRecords_ = records;
        shownPupils_ = pupils;
        list_->setRecords(records, pupils);
    }
    if (all.hasError())
        showMessage(lines.failurePrefix + errorText(all.error()));
    else if (!all.hasValue())
        showLoading();
    else if (filtered.isEmpty())
        showMessage(lines.empty, lines.emptyIcon);
    else
        showContent();
}

}  // namespace quillory
