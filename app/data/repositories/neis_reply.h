#pragma once

#include "app/data/models/neis_meal.h"
#include "app/data/models/neis_school.h"

#include <QByteArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QList>
#include <QString>

namespace quillory {

// Reading the JSON replies of the NEIS service. Each function throws NeisException for a result block
// other than "INFO-200" (no data, read as no rows) and "parse_error" for a body that is not an object.

// The rows of a dataset ("schoolInfo", "mealServiceDietInfo"): the "row" list of its second element.
QList<QJsonObject> extractNeisRows(const QJsonDocument& body, const QString& dataset);

// The meals of a "mealServiceDietInfo" reply, in the service's order; rows without a usable date are
// skipped.
QList<NeisMeal> neisMealsFromReply(const QJsonDocument& body);

// The schools of a "schoolInfo" reply, in the service's order; a school field that is not text is a
// "parse_error".
QList<NeisSchool> neisSchoolsFromReply(const QJsonDocument& body);

// Decodes the raw bytes of a meal reply: JSON text that is not an object is a "parse_error".
QList<NeisMeal> decodeNeisMealReply(const QByteArray& bytes);

}  // namespace quillory
