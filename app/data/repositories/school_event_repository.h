#pragma once

#include "app/data/models/school_event.h"
#include "app/data/repositories/repository_scope.h"
#include "platform/core/app_exception.h"
#include "platform/core/stream.h"

#include <QCoroTask>
#include <QDate>
#include <QList>

#include <exception>

namespace quillory {

// A new event would take the id of a stored one (same day and title).
class DuplicateSchoolEventException : public AppException {
public:
    DuplicateSchoolEventException();
};

// The school events of the signed-in user and one school year (schoolEvents below the year document).
class SchoolEventRepository {
public:
    SchoolEventRepository(cloud::AuthClient* auth, cloud::CloudDatabase* database, int schoolYear);

    // All events by date.
    Stream<QList<SchoolEvent>> watchAll() const;
    // Events whose first day lies from start's day to end's day; an event that begins earlier is not found.
    Stream<QList<SchoolEvent>> watchInRange(const QDate& start, const QDate& end) const;
    // Events on any day from start's day to end's day: those beginning in the range, and those begun
    // earlier whose end date reaches into it; by first day.
    Stream<QList<SchoolEvent>> watchOverlapping(const QDate& start, const QDate& end) const;
    // Stores a new event under its id (or the id built from its day and title) and returns it with that
    // id; refuses with DuplicateSchoolEventException when that id is taken.
    QCoro::Task<SchoolEvent> add(SchoolEvent event) const;
    // Writes an event under its id (or the built id), removing a stored end date or memo it no longer has.
    QCoro::Task<> save(SchoolEvent event) const;
    QCoro::Task<> remove(QString id) const;

private:
    cloud::CollectionReference events() const;

    YearScope scope_;
};

}  // namespace quillory
