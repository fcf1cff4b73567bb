#pragma once

#include <QDateTime>
#include <QJsonObject>
#include <QString>
#include <QStringList>

#include <optional>

namespace quillory {

enum class MealType { breakfast, lunch, dinner };

// One meal of one day at one school, read from a row of the NEIS meal reply.
struct NeisMeal {
    QDateTime date;  // the day at local midnight
    MealType type = MealType::lunch;
    QStringList dishes;
    std::optional<double> calories;
    std::optional<QString> nutritionInfo;

    // None when the row has no usable date ("MLSV_YMD" other than eight digits of a real day):
    // such a row cannot be placed on the calendar. Other malformed fields are left empty.
    static std::optional<NeisMeal> fromJson(const QJsonObject& row);

    // The dish names of a "DDISH_NM" text: split at line-break tags, allergy numbers removed.
    static QStringList dishNames(const QString& text);
    // The first run of digits and dots in a "CAL_INFO" text, when it reads as a number.
    static std::optional<double> caloriesOf(const QString& text);

    friend bool operator==(const NeisMeal&, const NeisMeal&) = default;
};

}  // namespace quillory
