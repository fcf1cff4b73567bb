#pragma once

#include "app/data/models/anecdotal_record.h"
#include "app/data/models/student.h"
#include "app/shared/widgets/async_body.h"
#include "platform/state/async_value.h"

#include <QHash>
#include <QList>

namespace quillory {

class AnecdotalRecordList;

// The record list of either layout by the state of the record stream: a spinner until the first list, the
// failure line, the empty line, or the tiles of the filtered records. A tap on a tile opens the editor on
// that record, unless the list still shows a previous school year's records.
class AnecdotalRecordsBody : public AsyncBody {
    Q_OBJECT
public:
    struct Lines {
        QString failurePrefix;  // "로드 실패: ", "오류: "
        char16_t emptyIcon;
        QString empty;
    };

    explicit AnecdotalRecordsBody(QWidget* parent = nullptr);

    AnecdotalRecordList* list() const { return list_; }
    void showRecords(const state::AsyncValue<QList<AnecdotalRecord>>& all,
                     const QList<AnecdotalRecord>& filtered, const QList<Student>& students,
                     const Lines& lines);

private:
    AnecdotalRecordList* list_;
    bool stale_ = false;
    std::optional<QList<AnecdotalRecord>> shownRecords_;
    QHash<QString, Student> shownPupils_;
};

}  // namespace quillory
