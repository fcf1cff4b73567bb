#pragma once

#include "app/data/models/specialist_class.h"
#include "app/data/models/specialist_class_labeler.h"
#include "app/data/models/specialist_class_log_entry.h"
#include "app/data/models/specialist_timetable_entry.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace quillory {

// A class by its grade and class number.
struct SpecialistClassKey {
    int grade = 0;
    int classNumber = 0;
    friend bool operator==(const SpecialistClassKey&, const SpecialistClassKey&) = default;
};

// What the specialist cell dialog opens on: one day and period.
struct SpecialistCellRequest {
    QDate date;
    int period = 1;
    std::optional<SpecialistTimetableEntry> timetableEntry;
    std::optional<SpecialistClassLogEntry> existing;

    // The record's subject and class, else the timetable cell's, else none.
    std::optional<QString> initialSubject() const;
    std::optional<SpecialistClassKey> initialClass() const;
};

struct SpecialistClassOption {
    SpecialistClassKey key;
    QString label;
    friend bool operator==(const SpecialistClassOption&, const SpecialistClassOption&) = default;
};

// The drop-downs' items for the live lists, and what they show for the chosen subject and class.
struct SpecialistCellOptions {
    QStringList subjects;
    QList<SpecialistClassOption> classes;
    bool noSetUp = false;                          // no subjects or no classes listed
    std::optional<QString> shownSubject;           // the chosen subject when offered
    std::optional<SpecialistClassKey> shownClass;  // the chosen class when offered
    bool showsOrphanNotice = false;                // the shown class is one no longer listed

    bool canSave() const { return !noSetUp && shownSubject && shownClass; }
};

// Listed classes by labelFor, then the request's class when it is no longer listed, labelled with
// " (삭제됨)" once; listed subjects, then the request's subject when it is not blank and not listed.
SpecialistCellOptions specialistCellOptions(const SpecialistCellRequest& request, const QStringList& subjects,
                                            const QList<SpecialistClass>& classes,
                                            const SpecialistClassLabeler& labeler,
                                            const std::optional<QString>& chosenSubject,
                                            const std::optional<SpecialistClassKey>& chosenClass);

}  // namespace quillory
