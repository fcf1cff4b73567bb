/*
 * Converts between the set-up page's four semester days and stored SemesterSettings, checks their
 * order, and builds the summary and vacation texts shown beside them. Stored moments become local
 * days through localDay and go back through localMidnight. The summary and vacation texts are
 * built from settings made by toSettings, so unsaved edits are read the same way as saved
 * settings.
 */
#include "app/features/class_management/utils/semester_dates.h"

#include "app/core/utils/local_days.h"
#include "app/data/models/semester_of_date.h"

namespace quillory {

namespace {

const QString kDayFormat = QStringLiteral("yyyy-MM-dd");

QString dayText(const QDateTime& moment) {
    return localDay(moment).toString(kDayFormat);
}

QString monthDay(const QDate& day) {
    // No zero padding: March 2 gives "3/2".
    return QStringLiteral("%1/%2").arg(day.month()).arg(day.day());
}

QString vacationText(const QString& name, const DateRange& range) {
    return QStringLiteral("%1 %2~%3").arg(name, dayText(range.startDate), dayText(range.endDate));
}

}  // namespace

SemesterDates SemesterDates::defaultsFor(int schoolYear) {
    return {QDate(schoolYear, 3, 2), QDate(schoolYear, 7, 18), QDate(schoolYear, 8, 26),
            QDate(schoolYear, 12, 31)};
}

SemesterDates SemesterDates::of(const SemesterSettings& settings) {
    // Each stored moment is reduced to its local calendar day, so the time of day is dropped.
    return {localDay(settings.semester1Start), localDay(settings.semester1End),
            localDay(settings.semester2Start), localDay(settings.semester2End)};
}

SemesterSettings SemesterDates::toSettings(int schoolYear, const QList<DateRange>& extraVacations) const {
    SemesterSettings settings;
    settings.academicYear = schoolYear;
    settings.semester1Start = localMidnight(semester1Start);
    settings.semester1End = localMidnight(semester1End);
    settings.semester2Start = localMidnight(semester2Start);
    settings.semester2End = localMidnight(semester2End);
    // The extra vacations are passed through as given; the four days do not check them.
    settings.extraVacations = extraVacations;
    return settings;
}

std::optional<QString> validateSemesterDates(const QDate& semester1Start, const QDate& semester1End,
                                             const QDate& semester2Start, const QDate& semester2End) {
    // A start equal to its end passes, giving a one-day semester. Semester 2, however, must start
    // strictly after semester 1 ends: a semester 1 ending 7/18 and a semester 2 starting 7/18 is
    // refused.
    if (semester1End < semester1Start)
        return QStringLiteral("1학기 종료일은 1학기 시작일 이후여야 해요");
    if (semester2End < semester2Start)
        return QStringLiteral("2학기 종료일은 2학기 시작일 이후여야 해요");
    if (semester2Start <= semester1End)
        return QStringLiteral("2학기 시작일은 1학기 종료일 이후여야 해요");
    return std::nullopt;
}

QString semesterSummary(int schoolYear, const SemesterDates& dates, const QDate& today) {
    // Any result other than 1 shows semester 2's first and last day.
    const int semester = autoCurrentSemester(dates.toSettings(schoolYear, {}), localMidnight(today));
    const QDate start = semester == 1 ? dates.semester1Start : dates.semester2Start;
    const QDate end = semester == 1 ? dates.semester1End : dates.semester2End;
    return QStringLiteral("%1년 %2학기 %3~%4")
        .arg(schoolYear)
        .arg(semester)
        .arg(monthDay(start), monthDay(end));
}

QString summerVacationText(const SemesterDates& dates) {
    return vacationText(QStringLiteral("여름방학"), dates.toSettings(0, {}).summerVacation());
}

QString winterVacationText(const SemesterDates& dates) {
    return vacationText(QStringLiteral("겨울방학"), dates.toSettings(0, {}).winterVacation());
}

QString extraVacationText(const DateRange& vacation) {
    QString text = QStringLiteral("%1 ~ %2").arg(dayText(vacation.startDate), dayText(vacation.endDate));
    // Without a label the text ends at the second day, with no empty parentheses.
    if (vacation.label)
        text += QStringLiteral(" (%1)").arg(*vacation.label);
    return text;
}

void pickRangeStart(QDate& start, QDate& end, const QDate& day) {
    // Example: the range 3/2 to 3/5 with a new start of 3/9 becomes 3/9 to 3/9.
    start = day;
    if (end < start)
        end = start;
}

void pickRangeEnd(QDate& start, QDate& end, const QDate& day) {
    // Example: the range 3/2 to 3/5 with a new end of 3/1 becomes 3/1 to 3/1.
    end = day;
    if (end < start)
        start = end;
}

}  // namespace quillory
