/*
 * Turns NEIS JSON replies into meal and school records. extractNeisRows checks for a result block
 * and pulls the row list of one dataset. The two typed readers build records from those rows: the
 * meal reader drops rows it cannot decode and logs how many, and the school reader turns a wrongly
 * typed field into the same "parse_error" that a non-object body gets.
 */
#include "app/data/repositories/neis_reply.h"

#include "app/core/utils/stored_fields.h"
#include "app/data/repositories/neis_exception.h"

#include <QDebug>
#include <QJsonArray>

namespace quillory {

namespace {

NeisException malformedReply() {
    return NeisException(QStringLiteral("parse_error"), QStringLiteral("응답 형식이 올바르지 않아요"));
}

}  // namespace

QList<QJsonObject> extractNeisRows(const QJsonDocument& body, const QString& dataset) {
    if (!body.isObject())
        throw malformedReply();
    const QJsonObject root = body.object();
    // A top-level RESULT block stands in place of the dataset. "INFO-200" gives an empty list; any
    // other code is thrown with the service's message.
    if (root.contains(QLatin1String("RESULT"))) {
        const QJsonObject result = root.value(QLatin1String("RESULT")).toObject();
        const QString code = result.value(QLatin1String("CODE")).toString();
        if (code == QLatin1String("INFO-200"))
            return {};
        throw NeisException(code, result.value(QLatin1String("MESSAGE")).toString());
    }

    const QJsonArray parts = root.value(dataset).toArray();
    // The rows sit in the dataset's second element. A missing dataset reads as an empty array, so
    // it and a one-element array both give no rows.
    if (parts.size() < 2)
        return {};
    QList<QJsonObject> rows;
    for (const QJsonValue& row : parts.at(1).toObject().value(QLatin1String("row")).toArray()) {
        if (row.isObject())
            rows.append(row.toObject());
    }
    return rows;
}

QList<NeisMeal> neisMealsFromReply(const QJsonDocument& body) {
    QList<NeisMeal> meals;
    const QList<QJsonObject> rows = extractNeisRows(body, QStringLiteral("mealServiceDietInfo"));
    for (const QJsonObject& row : rows) {
        if (auto meal = NeisMeal::fromJson(row))
            meals.append(std::move(*meal));
    }
    // Example: 5 rows of which 2 have no valid date give 3 meals and the log line "skipped 2".
    if (meals.size() < rows.size()) {
        qDebug().noquote() << "[NeisRepository] skipped" << rows.size() - meals.size()
                           << "meal rows without a valid date";
    }
    return meals;
}

QList<NeisSchool> neisSchoolsFromReply(const QJsonDocument& body) {
    QList<NeisSchool> schools;
    try {
        for (const QJsonObject& row : extractNeisRows(body, QStringLiteral("schoolInfo")))
            schools.append(NeisSchool::fromJson(row.toVariantMap()));
    } catch (const RecordTypeError&) {
        throw malformedReply();  // a school field that is not text
    }
    return schools;
}

QList<NeisMeal> decodeNeisMealReply(const QByteArray& bytes) {
    return neisMealsFromReply(QJsonDocument::fromJson(bytes));
}

}  // namespace quillory
