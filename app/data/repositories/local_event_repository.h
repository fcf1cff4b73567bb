#pragma once

#include "app/data/models/calendar_event.h"
#include "app/data/repositories/repository_scope.h"

#include <QCoroTask>
#include <QList>
#include <QVariantMap>

#include <optional>

namespace quillory {

// The local events of one school year ({year document}/localEvents); the system only reads them.
class LocalEventRepository {
public:
    LocalEventRepository(cloud::AuthClient* auth, cloud::CloudDatabase* database, int schoolYear);

    int schoolYear() const { return scope_.schoolYear(); }

    // The events whose `start` lies in the month of `month`, earliest first (one read).
    QCoro::Task<QList<CalendarEvent>> fetchEventsForMonth(QDateTime month) const;

    // None when `start` holds no timestamp; other missing or wrongly typed fields read as their defaults.
    static std::optional<CalendarEvent> eventFromFirestore(const QVariantMap& data);
    // The stored fields of an event (the demo's events are made with it); the description, location and
    // colour only when set.
    static QVariantMap eventToFirestore(const CalendarEvent& event);

private:
    YearScope scope_;
};

}  // namespace quillory
