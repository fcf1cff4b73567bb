#pragma once

#include "app/data/models/custom_holiday.h"
#include "app/data/repositories/repository_scope.h"
#include "platform/core/stream.h"

#include <QCoroTask>
#include <QDate>
#include <QList>

namespace quillory {

// The teacher's school holidays of one school year (users/{uid}/years/{year}/custom_holidays, also for
// the demo account).
class CustomHolidayRepository {
public:
    CustomHolidayRepository(cloud::AuthClient* auth, cloud::CloudDatabase* database, int schoolYear);

    Stream<QList<CustomHoliday>> watchAll() const;
    Stream<QList<CustomHoliday>> watchInRange(const QDate& start, const QDate& end) const;
    // Replaces the holiday of its day (its id, or the id built from its date).
    QCoro::Task<> add(CustomHoliday holiday) const;
    QCoro::Task<> remove(QString id) const;

private:
    cloud::CollectionReference holidays() const;

    YearScope scope_;
};

}  // namespace quillory
