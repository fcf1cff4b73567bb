/*
 * Turns a month of attendance into xlsx bytes and a file name. build works out the month's
 * teaching days and sorts the pupils by number. It then fills a grid sheet and a per-mark detail
 * sheet from the same day set, so both sheets count only teaching days and leave out marks on
 * other days.
 */
#include "app/features/attendance/services/attendance_xlsx_exporter.h"

#include "app/features/attendance/utils/attendance_mark_style.h"
#include "app/features/attendance/utils/attendance_month_helper.h"
#include "platform/xlsx/workbook.h"

#include <QSet>

#include <algorithm>
#include <array>

namespace quillory {

namespace {

constexpr double kNumberWidth = 6;
constexpr double kNameWidth = 12;
constexpr double kDayWidth = 4;
constexpr double kTeachingDaysWidth = 10;
constexpr double kCountWidth = 6;

// Group totals in the order of the grid's closing headers and the detail sheet's totals: absent,
// late, early leave, result.
QList<int> groupCounts(const AttendanceCounts& counts) {
    return {counts.absent, counts.late, counts.earlyLeave, counts.result};
}

void writeGridSheet(xlsx::Sheet& sheet, const QString& title, const QList<QDate>& days,
                    const QSet<int>& daySet, const AttendanceMonth& month, const QList<Student>& pupils) {
    // Row 0 holds the title and row 1 stays blank.
    sheet.writeText(0, 0, title);
    sheet.writeText(1, 0, QString());

    // Columns: 0 is the number, 1 the name, then one column per teaching day from 2, then the
    // teaching-day count and four group counts. With 20 teaching days the days fill columns 2 to
    // 21, 수업일수 is column 22 and the counts are 23 to 26.
    const int n = int(days.size());
    sheet.writeText(2, 0, QStringLiteral("번호"));
    sheet.writeText(2, 1, QStringLiteral("성명"));
    // The header spans rows 2 and 3: each day number sits above its weekday letter, and the other
    // columns are blank underneath.
    sheet.writeText(3, 0, QString());
    sheet.writeText(3, 1, QString());
    for (int index = 0; index < n; ++index) {
        sheet.writeNumber(2, 2 + index, days.at(index).day());
        sheet.writeText(3, 2 + index, AttendanceMonthHelper::weekdayShort(days.at(index)));
    }
    const QStringList closing{QStringLiteral("수업일수"), QStringLiteral("결석"), QStringLiteral("지각"),
                              QStringLiteral("조퇴"), QStringLiteral("기타")};
    for (int index = 0; index < closing.size(); ++index) {
        sheet.writeText(2, 2 + n + index, closing.at(index));
        sheet.writeText(3, 2 + n + index, QString());
    }

    // Pupil rows begin under the two header rows.
    int row = 4;
    for (const Student& pupil : pupils) {
        sheet.writeNumber(row, 0, pupil.number);
        // Names and symbols are text cells, so a name such as "=1+1" is never read as a formula.
        sheet.writeText(row, 1, pupil.name);
        for (int index = 0; index < n; ++index) {
            const auto mark = month.markOf(pupil.id, days.at(index).day());
            // A day with no mark gets an empty text cell.
            sheet.writeText(row, 2 + index, mark ? markSymbol(*mark) : QString());
        }
        // Every pupil gets the same teaching-day count, n.
        sheet.writeNumber(row, 2 + n, n);
        const QList<int> counts = groupCounts(month.countsFor(pupil.id, daySet));
        for (int index = 0; index < counts.size(); ++index)
            sheet.writeNumber(row, 3 + n + index, counts.at(index));
        ++row;
    }

    sheet.setColumnWidth(0, kNumberWidth);
    sheet.setColumnWidth(1, kNameWidth);
    for (int index = 0; index < n; ++index)
        sheet.setColumnWidth(2 + index, kDayWidth);
    sheet.setColumnWidth(2 + n, kTeachingDaysWidth);
    for (int index = 0; index < 4; ++index)
        sheet.setColumnWidth(3 + n + index, kCountWidth);
}

void writeDetailSheet(xlsx::Sheet& sheet, const QSet<int>& daySet, const AttendanceMonth& month,
                      const QList<Student>& pupils) {
    const auto& marks = AttendanceMark::values();
    sheet.writeText(0, 0, QStringLiteral("번호"));
    sheet.writeText(0, 1, QStringLiteral("성명"));
    for (int index = 0; index < AttendanceMark::count; ++index)
        sheet.writeText(0, 2 + index, markSymbol(marks[index]) + QLatin1Char(' ') + markLabel(marks[index]));
    const QStringList totals{QStringLiteral("결석 합계"), QStringLiteral("지각 합계"),
                             QStringLiteral("조퇴 합계"), QStringLiteral("기타(결과) 합계")};
    for (int index = 0; index < totals.size(); ++index)
        sheet.writeText(0, 2 + AttendanceMark::count + index, totals.at(index));

    int row = 1;
    for (const Student& pupil : pupils) {
        sheet.writeNumber(row, 0, pupil.number);
        sheet.writeText(row, 1, pupil.name);
        // Indexed by each mark's value, which the header loop above also follows.
        std::array<int, AttendanceMark::count> perMark{};
        const auto days = month.marks.value(pupil.id);
        for (auto it = days.cbegin(); it != days.cend(); ++it) {
            // Days outside the teaching-day set are skipped, so a mark on a holiday shows in no
            // column.
            if (daySet.contains(it.key()))
                ++perMark[it.value().value()];
        }
        for (int index = 0; index < AttendanceMark::count; ++index)
            sheet.writeNumber(row, 2 + index, perMark[index]);
        const QList<int> counts = groupCounts(month.countsFor(pupil.id, daySet));
        for (int index = 0; index < counts.size(); ++index)
            sheet.writeNumber(row, 2 + AttendanceMark::count + index, counts.at(index));
        ++row;
    }
    // Only the number and name columns get a width here.
    sheet.setColumnWidth(0, kNumberWidth);
    sheet.setColumnWidth(1, kNameWidth);
}

}  // namespace

const QString AttendanceXlsxExporter::kContentType =
    QStringLiteral("application/vnd.openxmlformats-officedocument.spreadsheetml.sheet");

AttendanceXlsxExporter::Built AttendanceXlsxExporter::build(const std::optional<ClassInfo>& classInfo,
                                                            const QList<CustomHoliday>& customHolidays,
                                                            const AttendanceMonth& month, int year,
                                                            int monthNumber, const QList<Student>& students) {
    const QList<QDate> days = AttendanceMonthHelper::teachingDaysIn(year, monthNumber, customHolidays);
    // These are day-of-month numbers, which works because every teaching day lies in the one
    // month.
    QSet<int> daySet;
    for (const QDate& day : days)
        daySet.insert(day.day());
    // A copy is sorted, so the caller's list is left as it is.
    QList<Student> pupils = students;
    // The sort is stable, so pupils who share a number keep their input order.
    std::stable_sort(pupils.begin(), pupils.end(),
                     [](const Student& a, const Student& b) { return a.number < b.number; });

    // The month is padded to two digits: a monthNumber of 3 gives "-03".
    const QString period = QStringLiteral("%1-%2").arg(year).arg(monthNumber, 2, 10, QLatin1Char('0'));
    const QString title = (classInfo ? classInfo->label() + QLatin1Char(' ') : QString()) +
                          QStringLiteral("출결 현황 (") + period + QLatin1Char(')');

    xlsx::Workbook workbook;
    writeGridSheet(workbook.addSheet(QStringLiteral("월별 그리드")), title, days, daySet, month, pupils);
    writeDetailSheet(workbook.addSheet(QStringLiteral("학생별 상세")), daySet, month, pupils);

    // Without class info the file name starts with "학급".
    const QString tag = classInfo ? classInfo->fileTag() : QStringLiteral("학급");
    return {workbook.finish(), tag + QStringLiteral("_출결_") + period + QStringLiteral(".xlsx")};
}

}  // namespace quillory
