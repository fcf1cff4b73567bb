/*
 * Moves hour targets between stored maps and the text fields of the hours screens, and decides
 * which subject columns those screens show. hoursTargetColumns and specialistHoursSubjects start
 * from the catalogue, base columns or timetable and append missing saved or timetabled subjects in
 * sorted order. teacherHoursTargetFromFields and semesterHoursChange read the fields back, where a
 * blank, unparsable or non-positive field removes a target.
 */
#include "app/features/class_management/utils/hours_target_rules.h"

#include "app/core/constants/subject_catalog.h"

#include <QSet>

#include <algorithm>

namespace quillory {

namespace {

// Columns with exactly these names go to the creative group in hoursColumnGroups.
const QStringList& creativeSubjects() {
    static const QStringList names{QStringLiteral("자율"), QStringLiteral("동아리"), QStringLiteral("진로")};
    return names;
}

bool isReservedName(const QString& name) {
    // The lower-cased reserved names are built once on first use; the check ignores case and
    // surrounding spaces.
    static const QSet<QString> lower = [] {
        QSet<QString> set;
        for (const QString& reserved : SubjectCatalog::reservedNames())
            set.insert(reserved.toLower());
        return set;
    }();
    return lower.contains(name.trimmed().toLower());
}

bool mayBeExtra(const QString& name) {
    const QString trimmed = name.trimmed();
    return !trimmed.isEmpty() && trimmed != SubjectCatalog::kService;
}

// std::sort orders QStrings by UTF-16 code units, not by locale.
QStringList sortedByCodeUnits(const QSet<QString>& names) {
    QStringList list(names.cbegin(), names.cend());
    std::sort(list.begin(), list.end());
    return list;
}

}  // namespace

int hoursFromText(const QString& text) {
    bool ok = false;
    // Anything that is not a base-10 integer after trimming, including blank text, reads as 0.
    const int hours = text.trimmed().toInt(&ok, 10);
    return ok ? hours : 0;
}

QString hoursText(std::optional<int> hours) {
    return hours && *hours > 0 ? QString::number(*hours) : QString();
}

int semesterIndexFor(std::optional<int> pickedIndex, int todaySemester) {
    if (pickedIndex)
        return *pickedIndex;
    // With no semester picked, today's semester 2 gives index 1 and any other value gives index 0.
    return todaySemester == 2 ? 1 : 0;
}

QStringList homeroomTimetableSubjects(const QList<TimetableEntry>& cells, int maxPeriods) {
    QStringList subjects;
    for (const TimetableEntry& cell : cells) {
        // Specialist cells and periods past the maximum are left out; blanks and duplicates are
        // kept.
        if (!cell.isSpecialist && cell.period <= maxPeriods)
            subjects.append(cell.subject.trimmed());
    }
    return subjects;
}

QStringList hoursTargetColumns(const std::optional<QStringList>& baseColumns,
                               const QStringList& customSubjects, int grade, const SubjectHours& savedTargets,
                               const QStringList& timetableSubjects) {
    // Only when the columns come from the catalogue are saved targets with reserved names kept out
    // of the extras; base columns let them in.
    const bool fromCatalogue = !baseColumns.has_value();
    QStringList columns = fromCatalogue ? SubjectCatalog::forTimetable(grade, customSubjects) : *baseColumns;
    QSet<QString> extras;
    // A saved target becomes an extra only when its hours are above zero and the columns lack it,
    // while timetable subjects are added regardless of hours; the set drops duplicates before
    // sorting.
    for (auto saved = savedTargets.cbegin(); saved != savedTargets.cend(); ++saved) {
        if (saved.value() > 0 && !columns.contains(saved.key()) && mayBeExtra(saved.key()) &&
            !(fromCatalogue && isReservedName(saved.key())))
            extras.insert(saved.key());
    }
    for (const QString& subject : timetableSubjects) {
        if (!columns.contains(subject) && mayBeExtra(subject))
            extras.insert(subject);
    }
    columns.append(sortedByCodeUnits(extras));
    return columns;
}

HoursColumnGroups hoursColumnGroups(const QStringList& columns) {
    HoursColumnGroups groups;
    for (const QString& column : columns)
        (creativeSubjects().contains(column) ? groups.creative : groups.regular).append(column);
    return groups;
}

QStringList specialistHoursSubjects(const QList<TimetableEntry>& cells, int maxPeriods,
                                    const SubjectHours& savedTargets) {
    QStringList subjects;
    for (const TimetableEntry& cell : cells) {
        const QString subject = cell.subject.trimmed();
        // Timetable subjects keep their first-seen order and saved-only ones follow sorted, e.g.
        // timetable B, A plus a saved C with 2 hours give B, A, C.
        if (cell.isSpecialist && cell.period <= maxPeriods && !subject.isEmpty() &&
            !subjects.contains(subject))
            subjects.append(subject);
    }
    QSet<QString> savedOnly;
    for (auto saved = savedTargets.cbegin(); saved != savedTargets.cend(); ++saved) {
        if (saved.value() > 0 && !saved.key().trimmed().isEmpty() && !subjects.contains(saved.key()))
            savedOnly.insert(saved.key());
    }
    subjects.append(sortedByCodeUnits(savedOnly));
    return subjects;
}

QMap<QString, QStringList> subjectsPerClass(const QList<SpecialistClass>& classes,
                                            const QList<SpecialistTimetableEntry>& cells, int maxPeriods) {
    QMap<QString, QSet<QString>> sets;
    // Every listed class gets an entry, so a class with no cells maps to an empty list; cells of
    // unlisted classes are dropped.
    for (const SpecialistClass& each : classes)
        sets.insert(SpecialistClass::makeId(each.grade, each.classNumber), {});
    for (const SpecialistTimetableEntry& cell : cells) {
        const QString subject = cell.subject.trimmed();
        const auto found = sets.find(SpecialistClass::makeId(cell.grade, cell.classNumber));
        if (!subject.isEmpty() && cell.period <= maxPeriods && found != sets.end())
            found->insert(subject);
    }
    QMap<QString, QStringList> subjects;
    for (auto each = sets.cbegin(); each != sets.cend(); ++each)
        subjects.insert(each.key(), sortedByCodeUnits(each.value()));
    return subjects;
}

QString teacherHoursFieldKey(const QString& classKey, int semester, const QString& subject) {
    // teacherHoursTargetFromFields splits this key on '|' and takes everything after the second
    // one as the subject, so a subject containing '|' survives, but a class key containing it does
    // not.
    return classKey + QLatin1Char('|') + QString::number(semester) + QLatin1Char('|') + subject;
}

SpecialistTeacherHoursTarget teacherHoursTargetFromFields(
    const SpecialistTeacherHoursTarget& stored, const QMap<QString, QString>& fieldTexts,
    const std::optional<QMap<QString, QStringList>>& taughtSubjects) {
    // Per semester, the classes that have fields and each field's hours.
    QMap<QString, SubjectHours> entered[2];
    for (auto field = fieldTexts.cbegin(); field != fieldTexts.cend(); ++field) {
        const QStringList parts = field.key().split(QLatin1Char('|'));
        // Keys with fewer than three parts are skipped; a semester part that is not a number reads
        // as 1, and numbers other than 1 and 2 are skipped.
        if (parts.size() < 3)
            continue;
        bool ok = false;
        int semester = parts[1].toInt(&ok);
        if (!ok)
            semester = 1;
        if (semester != 1 && semester != 2)
            continue;
        const QString subject = parts.mid(2).join(QLatin1Char('|'));
        entered[semester - 1][parts[0]].insert(subject, hoursFromText(field.value()));
    }
    // Starting from the stored target leaves classes without any field exactly as stored.
    SpecialistTeacherHoursTarget target = stored;
    for (int semester = 1; semester <= 2; ++semester) {
        const SpecialistTeacherHoursTarget::ByClass& byClass =
            semester == 1 ? stored.semester1 : stored.semester2;
        const QMap<QString, SubjectHours>& classes = entered[semester - 1];
        for (auto each = classes.cbegin(); each != classes.cend(); ++each) {
            // A stored subject without a field keeps its target while it is taught only in periods hidden
            // for now; one the timetable no longer assigns to the class goes.
            SubjectHours hours = byClass.value(each.key());
            if (taughtSubjects) {
                // A class absent from taughtSubjects gives an empty list, so all of its stored
                // targets are dropped before the fields are applied.
                const QStringList taught = taughtSubjects->value(each.key());
                hours.removeIf([&taught](const auto& target) { return !taught.contains(target.key()); });
            }
            for (auto field = each.value().cbegin(); field != each.value().cend(); ++field) {
                // Fields override what remains: hours above zero set the target, zero or less
                // remove it, e.g. a field of "0" for a stored 3-hour subject removes it.
                if (field.value() > 0)
                    hours.insert(field.key(), field.value());
                else
                    hours.remove(field.key());
            }
            target.setClass(semester, each.key(), hours);
        }
    }
    return target;
}

SemesterHoursChange semesterHoursChange(const QMap<QString, QString>& textsBySubject) {
    SemesterHoursChange change;
    for (auto field = textsBySubject.cbegin(); field != textsBySubject.cend(); ++field) {
        const int hours = hoursFromText(field.value());
        // Each field lands in exactly one list: hours above zero are set, and every other field is
        // listed for removal.
        if (hours > 0)
            change.hours.insert(field.key(), hours);
        else
            change.removed.append(field.key());
    }
    return change;
}

}  // namespace quillory
