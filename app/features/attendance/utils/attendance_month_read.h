#pragma once

#include "app/data/models/attendance_month.h"
#include "app/data/repositories/attendance_repository.h"

#include <QCoroTask>

#include <memory>

namespace quillory {

// The month as its live stream first delivers it: what is stored, or an empty month of that id while its
// document does not exist. The stream's error is thrown.
QCoro::Task<AttendanceMonth> readAttendanceMonth(std::shared_ptr<AttendanceRepository> repository,
                                                 QString monthId);

}  // namespace quillory
