/*
 * Turns a class record and its pupils into xlsx bytes and a dated file name, and picks which pupil
 * list to export. build writes a title row, a head-count row, a blank row and a header row, then
 * one row per pupil sorted by number starting at row 4, and finally sets the five column widths.
 * rosterExportStudents supplies the pupils from the students provider, falling back to the
 * caller's list while the provider has no value.
 */
#include "app/features/class_management/services/roster_xlsx_exporter.h"

#include "app/data/providers/shared_data_providers.h"
#include "platform/core/clock.h"
#include "platform/state/provider_container.h"
#include "platform/xlsx/workbook.h"

#include <algorithm>

namespace quillory {

namespace {

const QString kSheetName = QStringLiteral("명렬표");
// One width per column, read by the loop at the end of build, so it must keep five entries to
// match the five headers.
constexpr double kColumnWidths[] = {8, 14, 8, 14, 18};

// Only an exact "M" or "F" is translated; any other value, or none, leaves the cell empty.
QString genderText(const std::optional<QString>& gender) {
    if (gender == QStringLiteral("M"))
        return QStringLiteral("남");
    if (gender == QStringLiteral("F"))
        return QStringLiteral("여");
    return {};
}

}  // namespace

const QString RosterXlsxExporter::kContentType =
    QStringLiteral("application/vnd.openxmlformats-officedocument.spreadsheetml.sheet");

RosterXlsxExporter::Built RosterXlsxExporter::build(const std::optional<ClassInfo>& classInfo,
                                                    const QList<Student>& students) {
    xlsx::Workbook workbook;
    xlsx::Sheet& sheet = workbook.addSheet(kSheetName);
    sheet.writeText(
        0, 0, classInfo ? classInfo->label() + QStringLiteral(" 명렬표") : QStringLiteral("학급 명렬표"));
    sheet.writeText(1, 0, QStringLiteral("총 %1명").arg(students.size()));
    sheet.writeText(2, 0, QString());
    const QStringList headers = {QStringLiteral("번호"), QStringLiteral("성명"), QStringLiteral("성별"),
                                 QStringLiteral("생년월일"), QStringLiteral("학부모 연락처")};
    for (int column = 0; column < headers.size(); ++column)
        sheet.writeText(3, column, headers.at(column));

    // stable_sort keeps pupils who share a number in their given order, e.g. pupils numbered 3, 1,
    // 3 come out 1, 3, 3 with the two 3s as passed.
    QList<Student> byNumber = students;
    std::stable_sort(byNumber.begin(), byNumber.end(),
                     [](const Student& a, const Student& b) { return a.number < b.number; });
    // Rows 0 to 3 hold the title, head count, blank row and headers, so pupils start at row 4.
    int row = 4;
    for (const Student& student : byNumber) {
        sheet.writeNumber(row, 0, student.number);
        // Every other cell is text, so a name such as "=1+1" is never read as a formula.
        sheet.writeText(row, 1, student.name);
        sheet.writeText(row, 2, genderText(student.gender));
        sheet.writeText(
            row, 3,
            student.birthDate ? student.birthDate->date().toString(QStringLiteral("yyyy-MM-dd")) : QString());
        sheet.writeText(row, 4, student.parentPhone.value_or(QString()));
        ++row;
    }
    for (int column = 0; column < 5; ++column)
        sheet.setColumnWidth(column, kColumnWidths[column]);

    const QString tag = classInfo ? classInfo->fileTag() : QStringLiteral("학급");
    const QString date = Clock::current().today().toString(QStringLiteral("yyyyMMdd"));
    // finish encodes the workbook; the name joins the class's file tag (or the fixed fallback when
    // there is no record) with today's date as yyyyMMdd.
    return {workbook.finish(), QStringLiteral("%1_명렬표_%2.xlsx").arg(tag, date)};
}

QList<Student> rosterExportStudents(state::ProviderContainer& container, const QList<Student>& fallback) {
    // currentValue is empty while the provider has no value, and then the caller's fallback list
    // is exported instead.
    const std::optional<QList<Student>> current = container.read(studentsProvider).currentValue();
    return current.value_or(fallback);
}

}  // namespace quillory
