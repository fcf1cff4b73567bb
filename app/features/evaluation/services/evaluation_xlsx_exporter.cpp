/*
 * Turns plans, results and pupils into workbook bytes and a file name. build sorts pupils by
 * number once. For each plan with areas, it adds a sheet named through uniqueSheetName, writes a
 * header row of number, name and area names, then writes one row per pupil whose comment cells are
 * looked up by pupil id and area id. The used set carries sheet names across plans in lower case,
 * so names differing only in case get suffixes. Any single comment over the cell limit aborts the
 * whole build with an error naming where it is.
 */
#include "app/features/evaluation/services/evaluation_xlsx_exporter.h"

#include "app/core/constants/subject_catalog.h"
#include "platform/xlsx/workbook.h"

#include <QHash>

#include <algorithm>

namespace quillory {

namespace {

// Widths passed to setColumnWidth, in order: the number column, the name column, then each area's
// comment column.
constexpr double kNumberWidth = 6;
constexpr double kNameWidth = 12;
constexpr double kCommentWidth = 40;

const xlsx::CellStyle kHeaderStyle{.fill = QColor(0x2E, 0x30, 0x47),
                                   .fontColor = QColor(0xFF, 0xFF, 0xFF),
                                   .bold = true,
                                   .horizontal = xlsx::HorizontalAlignment::center,
                                   .vertical = xlsx::VerticalAlignment::center,
                                   .border = xlsx::Border::thin};
const xlsx::CellStyle kPupilStyle{.fill = QColor(0xF5, 0xF5, 0xF5),
                                  .horizontal = xlsx::HorizontalAlignment::center,
                                  .vertical = xlsx::VerticalAlignment::center,
                                  .border = xlsx::Border::thin};
const xlsx::CellStyle kCommentStyle{.border = xlsx::Border::thin};

// Strips every leading and trailing apostrophe, not only one; a name made only of apostrophes
// becomes empty.
QString withoutEdgeApostrophes(QString name) {
    while (name.startsWith(u'\''))
        name.remove(0, 1);
    while (name.endsWith(u'\''))
        name.chop(1);
    return name;
}

// At most `units` UTF-16 units, never half a surrogate pair; a cut that ends on an apostrophe drops it,
// as a sheet name may not end with one.
QString cutName(const QString& name, int units) {
    if (name.size() <= units)
        return name;
    int end = units;
    // If the last unit kept would be a high surrogate, its partner would be cut off, so one unit
    // fewer is kept. For example, a 31-unit cut whose 31st unit starts a pair keeps 30.
    if (end > 0 && name.at(end - 1).isHighSurrogate())
        --end;
    return withoutEdgeApostrophes(name.left(end));
}

}  // namespace

const QString EvaluationXlsxExporter::kContentType =
    QStringLiteral("application/vnd.openxmlformats-officedocument.spreadsheetml.sheet");

QString EvaluationXlsxExporter::sanitizeSheetName(const QString& name) {
    QString cleaned = name;
    // Each of these seven characters becomes an underscore wherever it occurs.
    for (const QChar forbidden : QStringView(u":\\/?*[]"))
        cleaned.replace(forbidden, u'_');
    cleaned = withoutEdgeApostrophes(cleaned);
    // A name that is empty or only whitespace after cleaning gets the fixed default name. The
    // check trims, but the returned name keeps its own spaces.
    if (cleaned.trimmed().isEmpty())
        return QStringLiteral("과목");
    return cutName(cleaned, kMaxSheetName);
}

QString EvaluationXlsxExporter::uniqueSheetName(const QString& name, QSet<QString>& usedLower) {
    const QString base = sanitizeSheetName(name);
    QString candidate = base;
    // Suffixes count up from 2 until the lower-cased candidate is neither used nor the reserved
    // "history". The base is cut to leave room: for a 31-unit base, "_2" keeps 29 units of it and
    // "_10" keeps 28.
    for (int n = 2;
         usedLower.contains(candidate.toLower()) || candidate.toLower() == QStringLiteral("history"); ++n) {
        const QString suffix = QStringLiteral("_%1").arg(n);
        candidate = cutName(base, kMaxSheetName - static_cast<int>(suffix.size())) + suffix;
    }
    // Recorded in lower case so that later calls in the same build compare against it regardless
    // of case.
    usedLower.insert(candidate.toLower());
    return candidate;
}

EvaluationXlsxExporter::Built EvaluationXlsxExporter::build(
    const std::optional<ClassInfo>& classInfo, const QDateTime& now, const QList<Evaluation>& plans,
    const QMap<QString, QList<EvaluationResult>>& results, const QList<Student>& students) {
    xlsx::Workbook workbook;
    QList<Student> byNumber = students;
    // Stable, so pupils sharing a number stay in their input order; the same row order is used on
    // every sheet.
    std::stable_sort(byNumber.begin(), byNumber.end(),
                     [](const Student& a, const Student& b) { return a.number < b.number; });
    // The workbook's own default sheet keeps its name taken, as the writer of record does.
    QSet<QString> used = {QStringLiteral("sheet1")};

    for (const Evaluation& plan : plans) {
        // Plans without areas are skipped here too, so no empty sheet is added even when the
        // caller has not filtered them out.
        if (plan.areas.isEmpty())
            continue;
        QList<EvaluationArea> areas = plan.areas;
        // Stable sort by order: areas with equal order keep their stored sequence, which fixes the
        // header and cell column order.
        std::stable_sort(areas.begin(), areas.end(),
                         [](const EvaluationArea& a, const EvaluationArea& b) { return a.order < b.order; });
        const QString subjectName = SubjectCatalog::displayFull(plan.subject);
        xlsx::Sheet& sheet = workbook.addSheet(uniqueSheetName(subjectName, used));

        sheet.writeText(0, 0, QStringLiteral("번호"), kHeaderStyle);
        sheet.writeText(0, 1, QStringLiteral("이름"), kHeaderStyle);
        for (int a = 0; a < areas.size(); ++a)
            sheet.writeText(0, 2 + a, areas.at(a).name, kHeaderStyle);

        // Points into subjectResults, which lives through this plan's loop. If a student id is
        // duplicated, the last result wins.
        QHash<QString, const EvaluationResult*> byPupil;
        // A subject missing from results gives an empty list, so every comment cell on its sheet
        // is written empty.
        const QList<EvaluationResult>& subjectResults = results[plan.subject];
        for (const EvaluationResult& result : subjectResults)
            byPupil.insert(result.studentId, &result);

        int row = 1;
        for (const Student& pupil : byNumber) {
            sheet.writeNumber(row, 0, pupil.number, kPupilStyle);
            sheet.writeText(row, 1, pupil.name, kPupilStyle);
            // A pupil with no result gets null here, and then every one of their comment cells is
            // empty.
            const EvaluationResult* result = byPupil.value(pupil.id);
            for (int a = 0; a < areas.size(); ++a) {
                const QString comment = result ? result->comments.value(areas.at(a).id) : QString();
                // A single over-long comment stops the whole build, so no partial workbook is
                // returned.
                if (comment.size() > kMaxCellText) {
                    throw xlsx::WorkbookError(
                        QStringLiteral("text-too-long"),
                        QStringLiteral(
                            "%1 %2번 %3 학생의 '%4' 평가문이 한 칸에 쓸 수 있는 글자 수(32,767자)를 "
                            "넘었어요.")
                            .arg(subjectName)
                            .arg(pupil.number)
                            .arg(pupil.name, areas.at(a).name));
                }
                sheet.writeText(row, 2 + a, comment, kCommentStyle);
            }
            ++row;
        }
        sheet.setColumnWidth(0, kNumberWidth);
        sheet.setColumnWidth(1, kNameWidth);
        for (int a = 0; a < areas.size(); ++a)
            sheet.setColumnWidth(2 + a, kCommentWidth);
    }

    const QByteArray bytes = workbook.finish();
    // Empty bytes from finish are treated as a failed write.
    if (bytes.isEmpty())
        throw xlsx::WorkbookError(QStringLiteral("write-failed"),
                                  QStringLiteral("엑셀 파일을 만들지 못했어요."));
    // With class info the name reads "학생평가_<tag>_<yyyy-MM-dd>.xlsx". Without it, the tag and its
    // underscore are left out.
    const QString tag = classInfo ? classInfo->fileTag() + u'_' : QString();
    return {bytes,
            QStringLiteral("학생평가_%1%2.xlsx").arg(tag, now.date().toString(QStringLiteral("yyyy-MM-dd")))};
}

}  // namespace quillory
