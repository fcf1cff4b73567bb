/*
 * Reads the local events of one school year for a calendar month and converts between stored maps
 * and CalendarEvent. fetchEventsForMonth asks fetchMonth for the documents whose start lies in the
 * month. It hands each one to eventFromFirestore through readableRecords and sorts the result by
 * start. eventToFirestore writes the fields that eventFromFirestore reads back.
 */
#include "app/data/repositories/local_event_repository.h"

#include "app/core/utils/stored_fields.h"
#include "app/data/repositories/month_window.h"
#include "app/data/repositories/record_mapping.h"
#include "platform/cloud/values.h"

#include <algorithm>

namespace quillory {

LocalEventRepository::LocalEventRepository(cloud::AuthClient* auth, cloud::CloudDatabase* database,
                                           int schoolYear)
    : scope_(auth, database, schoolYear, QStringLiteral("로그인이 필요합니다")) {}

std::optional<CalendarEvent> LocalEventRepository::eventFromFirestore(const QVariantMap& data) {
    // start is the only required field; a document without a readable start yields no event.
    const auto start = stored::lenientDateTime(data, QStringLiteral("start"));
    if (!start)
        return std::nullopt;
    return CalendarEvent{
        .title = stored::lenientText(data, QStringLiteral("title")).value_or(QString()),
        .start = *start,
        .end = stored::lenientDateTime(data, QStringLiteral("end")).value_or(*start),
        .description = stored::lenientText(data, QStringLiteral("description")),
        .location = stored::lenientText(data, QStringLiteral("location")),
        .isAllDay = false,
        .colorHex = stored::lenientText(data, QStringLiteral("colorHex")),
    };
}

QVariantMap LocalEventRepository::eventToFirestore(const CalendarEvent& event) {
    QVariantMap data{
        {QStringLiteral("title"), event.title},
        {QStringLiteral("start"), stored::timestamp(event.start)},
        {QStringLiteral("end"), stored::timestamp(event.end)},
    };
    // Optional texts are written only when set. An event with only a location stores title, start,
    // end and location.
    for (const auto& [field, text] : {std::pair{QStringLiteral("description"), event.description},
                                      std::pair{QStringLiteral("location"), event.location},
                                      std::pair{QStringLiteral("colorHex"), event.colorHex}}) {
        if (text)
            data.insert(field, *text);
    }
    return data;
}

QCoro::Task<QList<CalendarEvent>> LocalEventRepository::fetchEventsForMonth(QDateTime month) const {
    auto read = fetchMonth(scope_.yearDoc().collection(QStringLiteral("localEvents")),
                           QStringLiteral("start"), month);
    const QList<cloud::DocumentSnapshot> documents = co_await read;
    QList<CalendarEvent> events = readableRecords<CalendarEvent>(
        documents,
        [](const cloud::DocumentSnapshot& document) { return eventFromFirestore(document.data()); });
    // The stable sort keeps the fetched order among events with equal starts.
    std::stable_sort(events.begin(), events.end(),
                     [](const CalendarEvent& a, const CalendarEvent& b) { return a.start < b.start; });
    co_return events;
}

}  // namespace quillory
