/*
 * Builds JSON bodies shaped like the NEIS service's replies for tests. The row builders fill one
 * meal or one school with fixed sample values around the caller's fields. neisDatasetReply wraps
 * rows under a dataset name with a head block holding the row count and a success code, and
 * neisResultReply gives the bare result block used for errors or no data. neisMonthOfMealsReply
 * generates many meal rows through the same path.
 */
#pragma once

#include <QByteArray>
#include <QDate>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QString>

// Replies shaped like the NEIS service's own, for tests and benchmarks.
namespace quillory::test {

// Only the date, meal code, dishes and calories vary. The meal name follows the code: '1' and '3'
// each have their own label, and every other code gets the third.
inline QJsonObject neisMealRow(const QString& ymd, const QString& mealCode, const QString& dishes,
                               const QString& calories = QStringLiteral("612.3 Kcal")) {
    return QJsonObject{
        {"ATPT_OFCDC_SC_CODE", "B10"},
        {"ATPT_OFCDC_SC_NM", "서울특별시교육청"},
        {"SD_SCHUL_CODE", "7010057"},
        {"SCHUL_NM", "서울한빛초등학교"},
        {"MMEAL_SC_CODE", mealCode},
        {"MMEAL_SC_NM", mealCode == "1"   ? "조식"
                        : mealCode == "3" ? "석식"
                                          : "중식"},
        {"MLSV_YMD", ymd},
        {"MLSV_FGR", 512},
        {"DDISH_NM", dishes},
        {"ORPLC_INFO", "쌀 : 국내산<br/>배추 : 국내산<br/>고춧가루(김치류) : 국내산"},
        {"CAL_INFO", calories},
        {"NTR_INFO", "탄수화물(g) : 85.2<br/>단백질(g) : 27.1<br/>지방(g) : 15.4<br/>칼슘(mg) : 212.7"},
        {"MLSV_FROM_YMD", ymd},
        {"MLSV_TO_YMD", ymd},
        {"LOAD_DTM", "20260220"},
    };
}

// A successful reply of a dataset: the head (count and result block) followed by the rows.
inline QByteArray neisDatasetReply(const QString& dataset, const QJsonArray& rows) {
    // The count is the number of rows passed, so the reply presents them as the whole result.
    const QJsonObject head{
        {"head", QJsonArray{QJsonObject{{"list_total_count", rows.size()}},
                            QJsonObject{{"RESULT", QJsonObject{{"CODE", "INFO-000"},
                                                               {"MESSAGE", "정상 처리되었습니다."}}}}}}};
    // Nested as {dataset: [{head: [...]}, {row: rows}]} and written without whitespace.
    const QJsonObject body{{dataset, QJsonArray{head, QJsonObject{{"row", rows}}}}};
    return QJsonDocument(body).toJson(QJsonDocument::Compact);
}

inline QByteArray neisMealReply(const QJsonArray& rows) {
    return neisDatasetReply("mealServiceDietInfo", rows);
}

// The school-day lunches (and, from the count, breakfasts and dinners) of a month: `count` rows.
inline QByteArray neisMonthOfMealsReply(int year, int month, int count) {
    // One dish list shared by every row, keeping the <br/> separators and number markers that a
    // parser must handle.
    static const QString dishes = QStringLiteral(
        "현미밥<br/>쇠고기미역국 (5.6.13.16)<br/>돼지고기김치볶음 9.10.13.<br/>"
        "배추김치 (9.13)<br/>우유 2.<br/>사과");
    QJsonArray rows;
    for (int i = 0; i < count; ++i) {
        // Every three rows share a day, with codes cycling 1, 2, 3, so a count of 6 fills the 1st
        // and 2nd. Past the month's end the day wraps to the 1st: 93 rows in a 30-day month put
        // rows 90 to 92 back on the 1st.
        const QDate day(year, month, 1 + (i / 3) % QDate(year, month, 1).daysInMonth());
        rows.append(neisMealRow(day.toString("yyyyMMdd"), QString::number(1 + i % 3), dishes));
    }
    return neisMealReply(rows);
}

inline QJsonObject neisSchoolRow(const QString& officeCode, const QString& schoolCode, const QString& name,
                                 const QString& address) {
    return QJsonObject{
        {"ATPT_OFCDC_SC_CODE", officeCode},
        {"ATPT_OFCDC_SC_NM", "서울특별시교육청"},
        {"SD_SCHUL_CODE", schoolCode},
        {"SCHUL_NM", name},
        {"ENG_SCHUL_NM", "Hanbit Elementary School"},
        {"SCHUL_KND_SC_NM", "초등학교"},
        {"LCTN_SC_NM", "서울특별시"},
        {"JU_ORG_NM", "서울특별시강남서초교육지원청"},
        {"FOND_SC_NM", "공립"},
        {"ORG_RDNZC", "06500"},
        {"ORG_RDNMA", address},
        {"ORG_RDNDA", "/ 한빛초등학교"},
        {"ORG_TELNO", "02-123-4567"},
        {"HMPG_ADRES", "http://hanbit.es.kr"},
        {"COEDU_SC_NM", "남여공학"},
        {"FOAS_MEMRD", "20000301"},
        {"LOAD_DTM", "20260101"},
    };
}

inline QByteArray neisSchoolReply(const QJsonArray& rows) {
    return neisDatasetReply("schoolInfo", rows);
}

// The service's answer for an error or for no data: a top-level result block only.
inline QByteArray neisResultReply(const QString& code, const QString& message) {
    // No head and no rows, only the result block at the top level.
    return QJsonDocument(QJsonObject{{"RESULT", QJsonObject{{"CODE", code}, {"MESSAGE", message}}}})
        .toJson(QJsonDocument::Compact);
}

}  // namespace quillory::test
