/*
 * Reads and writes one year's school events under schoolEvents. The watches map snapshots through
 * recordsOf, so unreadable documents are left out and announced. Writes address each event by its
 * id, or by one built from its date and title. add refuses an id already taken, save merges and
 * deletes cleared optional fields, and watchOverlapping combines two queries because a query
 * allows inequalities on one field only.
 */
#include "app/data/repositories/school_event_repository.h"

#include "app/core/utils/stored_fields.h"
#include "app/data/repositories/date_range_query.h"
#include "app/data/repositories/record_mapping.h"
#include "platform/state/stream_ops.h"

#include <algorithm>

namespace quillory {

namespace {

// An event that already has an id keeps it, so editing its title or date writes to the same
// document. Only events without an id get the built one.
SchoolEvent withStoredId(SchoolEvent event) {
    if (event.id.isEmpty())
        event.id = SchoolEvent::buildId(event.date, event.title);
    return event;
}

}  // namespace

DuplicateSchoolEventException::DuplicateSchoolEventException()
    : AppException(QStringLiteral("duplicate-school-event"),
                   QStringLiteral("같은 날짜에 같은 제목의 행사가 이미 있어요"),
                   QStringLiteral("DuplicateSchoolEventException")) {}

SchoolEventRepository::SchoolEventRepository(cloud::AuthClient* auth, cloud::CloudDatabase* database,
                                             int schoolYear)
    : scope_(auth, database, schoolYear, notSignedInText("SchoolEventRepository")) {}

cloud::CollectionReference SchoolEventRepository::events() const {
    return scope_.yearDoc().collection(QStringLiteral("schoolEvents"));
}

Stream<QList<SchoolEvent>> SchoolEventRepository::watchAll() const {
    return events().orderBy(QStringLiteral("date")).snapshots().map(recordsOf<SchoolEvent>);
}

Stream<QList<SchoolEvent>> SchoolEventRepository::watchInRange(const QDate& start, const QDate& end) const {
    return dayRangeQuery(events(), localMidnight(start), localMidnight(end))
        .snapshots()
        .map(recordsOf<SchoolEvent>);
}

Stream<QList<SchoolEvent>> SchoolEventRepository::watchOverlapping(const QDate& start,
                                                                   const QDate& end) const {
    // One field may carry inequalities per query: the events beginning in the range come by their first
    // day, the longer ones begun before it by their last.
    const Stream<QList<SchoolEvent>> beginning = watchInRange(start, end);
    const Stream<QList<SchoolEvent>> reaching =
        events()
            .where(QStringLiteral("endDate"), cloud::WhereOp::GreaterThanOrEqualTo,
                   stored::timestamp(localMidnight(start)))
            .snapshots()
            .map(recordsOf<SchoolEvent>);
    // Emits none until both queries have delivered once, then a merged list on every later change
    // of either. Example: for the range 10 to 12, an event running from 8 to 11 fails the first
    // query, but its end date passes the second, and date < start keeps it exactly once.
    return state::combineLatest(
        beginning, reaching,
        [start](const std::optional<QList<SchoolEvent>>& inRange,
                const std::optional<QList<SchoolEvent>>& begunEarlier) -> std::optional<QList<SchoolEvent>> {
            if (!inRange || !begunEarlier)
                return std::nullopt;
            QList<SchoolEvent> all;
            // Only events begun before start are taken from the second query. The ones starting
            // later either already come from the first query or lie past the range, so no event
            // appears twice.
            for (const SchoolEvent& event : *begunEarlier) {
                if (event.date < start)
                    all.append(event);
            }
            all += *inRange;
            // The list holds the earlier-begun events first, and the stable sort keeps that order
            // among events of the same date.
            std::stable_sort(all.begin(), all.end(),
                             [](const SchoolEvent& a, const SchoolEvent& b) { return a.date < b.date; });
            return all;
        });
}

QCoro::Task<SchoolEvent> SchoolEventRepository::add(SchoolEvent event) const {
    const SchoolEvent stored = withStoredId(std::move(event));
    const cloud::DocumentReference document = events().doc(stored.id);
    const QVariantMap data = stored.toFirestore();
    auto read = document.get();
    // The check uses the built id, so a second event with the same day and title is refused rather
    // than overwriting the stored one.
    const cloud::DocumentSnapshot existing = co_await read;
    if (existing.exists())
        throw DuplicateSchoolEventException();
    auto write = document.set(data);
    co_await write;
    co_return stored;
}

QCoro::Task<> SchoolEventRepository::save(SchoolEvent event) const {
    const SchoolEvent stored = withStoredId(std::move(event));
    const cloud::DocumentReference document = events().doc(stored.id);
    QVariantMap data = stored.toFirestore();
    // A merge keeps fields the value lacks; an edit that cleared them must remove them.
    if (!stored.endDate)
        data.insert(QStringLiteral("endDate"), cloud::FieldValue::delete_());
    if (!stored.memo)
        data.insert(QStringLiteral("memo"), cloud::FieldValue::delete_());
    auto write = document.set(data, cloud::SetOptions{.merge = true});
    co_await write;
}

QCoro::Task<> SchoolEventRepository::remove(QString id) const {
    const cloud::DocumentReference document = events().doc(id);
    auto write = document.remove();
    co_await write;
}

}  // namespace quillory
