/*
 * Reads and writes the teacher's own schedules of one school year under the year document. The
 * month read goes through fetchMonth and LocalSchedule::fromFirestore and sorts the result by
 * date. add builds a record from a draft, stores it with a server createdAt and returns it with
 * the generated id. update merges the draft's fields into an existing document, and delete removes
 * the document.
 */
#include "app/data/repositories/local_schedule_repository.h"

#include "app/core/utils/stored_fields.h"
#include "app/data/repositories/month_window.h"
#include "app/data/repositories/record_mapping.h"
#include "platform/cloud/values.h"

#include <algorithm>

namespace quillory {
namespace {

// A missing text becomes a null QVariant. The merged update then stores null and clears the field
// instead of keeping the old value.
QVariant textOrNull(const std::optional<QString>& text) {
    return text ? QVariant(*text) : QVariant();
}

}  // namespace

LocalScheduleRepository::LocalScheduleRepository(cloud::AuthClient* auth, cloud::CloudDatabase* database,
                                                 int schoolYear)
    : scope_(auth, database, schoolYear, QStringLiteral("로그인이 필요합니다")) {}

cloud::CollectionReference LocalScheduleRepository::collection() const {
    return scope_.yearDoc().collection(QStringLiteral("localSchedules"));
}

// Each operation resolves its collection before its first wait, so it never touches the repository
// afterwards (a rebuilt provider may drop it meanwhile).
QCoro::Task<QList<LocalSchedule>> LocalScheduleRepository::fetchSchedulesForMonth(QDateTime month) const {
    auto read = fetchMonth(collection(), QStringLiteral("date"), month);
    const QList<cloud::DocumentSnapshot> documents = co_await read;
    QList<LocalSchedule> schedules =
        readableRecords<LocalSchedule>(documents, [](const cloud::DocumentSnapshot& document) {
            return LocalSchedule::fromFirestore(document.id(), document.data());
        });
    // The stable sort keeps the fetched order among schedules with the same date.
    std::stable_sort(schedules.begin(), schedules.end(),
                     [](const LocalSchedule& a, const LocalSchedule& b) { return a.date < b.date; });
    co_return schedules;
}

QCoro::Task<LocalSchedule> LocalScheduleRepository::addSchedule(LocalScheduleDraft draft) const {
    const cloud::CollectionReference schedules = collection();
    // Blank optional texts count as unset: "" becomes nullopt, while "x" stays.
    const auto filled = [](const std::optional<QString>& text) {
        return text && !text->isEmpty() ? text : std::nullopt;
    };
    const LocalSchedule stored{
        .title = draft.title,
        .date = draft.date,
        .isAllDay = false,
        .startTime = draft.startTime,
        .endTime = draft.endTime,
        .memo = filled(draft.memo),
        .location = filled(draft.location),
        .colorHex = filled(draft.colorHex),
    };
    QVariantMap data = stored.toFirestore();
    // createdAt is set only here; updateSchedule never writes it, so it keeps the creation time.
    data.insert(QStringLiteral("createdAt"), cloud::FieldValue::serverTimestamp());

    auto add = schedules.add(data);
    // add() creates a new document with a generated id, and that id is read back from the returned
    // reference.
    const cloud::DocumentReference added = co_await add;
    // The returned record is built from the draft and the new id, not read back from the stored
    // document.
    co_return LocalSchedule{
        .id = added.id(),
        .title = draft.title,
        .date = draft.date,
        .isAllDay = false,
        .startTime = draft.startTime,
        .endTime = draft.endTime,
        .gradesApplied = {},
        .memo = draft.memo,
        .location = draft.location,
        .colorHex = draft.colorHex,
    };
}

QCoro::Task<> LocalScheduleRepository::updateSchedule(QString id, LocalScheduleDraft draft) const {
    const cloud::DocumentReference schedule = collection().doc(id);
    // Every draft field is written on each update. isAllDay is reset to false and gradesApplied to
    // an empty list.
    const QVariantMap data{
        {"title", draft.title},
        {"date", stored::timestamp(draft.date)},
        {"isAllDay", false},
        {"startTime", stored::timestamp(draft.startTime)},
        {"endTime", stored::timestamp(draft.endTime)},
        {"gradesApplied", QVariantList()},
        {"memo", textOrNull(draft.memo)},
        {"location", textOrNull(draft.location)},
        {"colorHex", draft.colorHex},
    };
    // The merge keeps fields this map does not list, such as createdAt.
    auto write = schedule.set(data, {.merge = true});
    co_await write;
}

QCoro::Task<> LocalScheduleRepository::deleteSchedule(QString id) const {
    const cloud::DocumentReference schedule = collection().doc(id);
    auto remove = schedule.remove();
    co_await remove;
}

}  // namespace quillory
