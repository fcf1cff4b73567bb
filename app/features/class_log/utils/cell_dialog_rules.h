#pragma once

#include "app/data/models/class_info.h"
#include "app/data/models/class_log_entry.h"
#include "app/data/models/timetable_entry.h"
#include "app/features/class_log/utils/day_status.h"

#include <QDate>
#include <QList>
#include <QString>

#include <optional>

namespace quillory {

// What the cell dialog opens on: one day and period of the homeroom class.
struct ClassLogCellRequest {
    ClassInfo classInfo;
    QDate date;
    int period = 1;
    QList<TimetableEntry> timetable;
    std::optional<ClassLogEntry> existing;
    std::optional<int> rangeStart;
    std::optional<int> rangeEnd;

    int maxPeriods() const { return classInfo.effectiveMaxPeriods(); }
    bool isAdhocPeriod() const { return period > maxPeriods(); }
    bool hasRecord() const { return existing && !existing->isCleared; }
    bool isCleared() const { return existing && existing->isCleared; }
    // The timetable's entry for the day and period, within the class's periods only.
    std::optional<TimetableEntry> timetableEntry() const;
};

// The dialog's starting values; a cleared record counts as none.
struct CellDialogStart {
    QString subject;
    int startPeriod = 1;
    int endPeriod = 1;
    QString unit;
    QString activity;
    bool isSpecialistTime = false;
    bool subjectFromList = false;  // taken from the subject list, so it follows changes of the list
};
CellDialogStart cellDialogStart(const ClassLogCellRequest& request, const QStringList& subjects);

// The note about the day above the fields, or none.
std::optional<QString> dayBannerText(const ClassLogCellRequest& request, const DayStatusInfo& day);
// Whether "수업 안 함" is offered.
bool offersNotTaught(const ClassLogCellRequest& request, const DayStatusInfo& day);

// "<start>교시" or "<start>~<end>교시".
QString periodsText(int start, int end);

}  // namespace quillory
