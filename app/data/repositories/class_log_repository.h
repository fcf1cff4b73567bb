#pragma once

#include "app/data/models/auto_adjust.h"
#include "app/data/models/class_log_entry.h"
#include "app/data/repositories/repository_scope.h"
#include "platform/core/stream.h"

#include <QCoroTask>
#include <QList>
#include <QMap>

#include <chrono>

namespace quillory {

// The homeroom class log: classLogs below the year document, one record per day and period.
class ClassLogRepository {
public:
    static constexpr int kChunkSize = 200;
    static constexpr std::chrono::seconds kBulkWait{30};

    // `bulkWait` bounds each commit and the server read of the adjuster's bulk operations.
    ClassLogRepository(cloud::AuthClient* auth, cloud::CloudDatabase* database, int schoolYear,
                       std::chrono::milliseconds bulkWait = kBulkWait);

    // Monday to Friday of the week starting on monday's day.
    Stream<QList<ClassLogEntry>> watchWeek(const QDateTime& monday) const;
    Stream<QList<ClassLogEntry>> watchSemesterRange(const QDateTime& start, const QDateTime& end) const;
    // With serverOnly the read fails when the server cannot be reached.
    QCoro::Task<QList<ClassLogEntry>> getForRange(QDateTime start, QDateTime end,
                                                  bool serverOnly = false) const;

    QCoro::Task<> saveRange(QDateTime date, int startPeriod, int endPeriod, QString subject, QString unit,
                            QString activity, bool isSpecialistTime) const;
    QCoro::Task<> deleteCell(QDateTime date, int period) const;
    QCoro::Task<> deleteRange(QDateTime date, int startPeriod, int endPeriod) const;
    // Marks the period as one in which no lesson took place.
    QCoro::Task<> clearCell(QDateTime date, int period) const;

    // Writes the proposals into periods without a record, in batches of 200. A failed or timed-out
    // batch stops with AutoAdjustApplyException; earlier batches stay.
    QCoro::Task<AutoAdjustApplyResult> applyAutoAdjust(QList<AutoAdjustChange> changes) const;
    // Deletes applied proposals (id -> applied subject) that the teacher has not touched since.
    QCoro::Task<AutoAdjustRevertResult> revertAutoAdjust(QMap<QString, QString> applied) const;

private:
    cloud::CollectionReference collection() const;

    YearScope scope_;
    std::chrono::milliseconds bulkWait_;
};

}  // namespace quillory
