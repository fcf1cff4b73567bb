#pragma once

#include "app/data/models/local_schedule.h"
#include "app/data/repositories/repository_scope.h"

#include <QCoroTask>
#include <QList>

namespace quillory {

// The teacher's own schedules of one school year: {year document}/localSchedules.
class LocalScheduleRepository {
public:
    LocalScheduleRepository(cloud::AuthClient* auth, cloud::CloudDatabase* database, int schoolYear);

    int schoolYear() const { return scope_.schoolYear(); }

    // The schedules whose `date` lies in the month of `month`, earliest first (one read).
    QCoro::Task<QList<LocalSchedule>> fetchSchedulesForMonth(QDateTime month) const;
    // Stores a new schedule and returns it with its generated id.
    QCoro::Task<LocalSchedule> addSchedule(LocalScheduleDraft draft) const;
    QCoro::Task<> updateSchedule(QString id, LocalScheduleDraft draft) const;
    QCoro::Task<> deleteSchedule(QString id) const;

private:
    // Throws StateError("로그인이 필요합니다") with nobody signed in.
    cloud::CollectionReference collection() const;

    YearScope scope_;
};

}  // namespace quillory
