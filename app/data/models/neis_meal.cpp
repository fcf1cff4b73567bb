/*
 * Turns one row of the NEIS meal reply into a NeisMeal. fromJson reads each field as a string
 * only, parses the eight-digit day, maps the meal code, and cleans the dish and calorie texts
 * through dishNames and caloriesOf, which are public so callers can use them on their own.
 */
#include "app/data/models/neis_meal.h"

#include <QRegularExpression>

namespace quillory {
namespace {

constexpr auto unicode = QRegularExpression::UseUnicodePropertiesOption;

// Any non-string value, such as a number or a missing key, reads as none, so a numeric field is
// treated as absent.
std::optional<QString> textOf(const QJsonObject& row, const QString& key) {
    const QJsonValue value = row.value(key);
    if (!value.isString())
        return std::nullopt;
    return value.toString();
}

std::optional<QDateTime> mealDate(const QString& text) {
    static const QRegularExpression eightDigits(QStringLiteral("^[0-9]{8}$"));
    if (!eightDigits.match(text).hasMatch())
        return std::nullopt;
    // QDate rejects impossible days: "20240230" gives month 2, day 30, which is invalid, so the
    // row is dropped.
    const QDate day(text.left(4).toInt(), text.mid(4, 2).toInt(), text.mid(6, 2).toInt());
    if (!day.isValid())
        return std::nullopt;
    return day.startOfDay();
}

// Only codes "1" and "3" are recognised; any other code, including an empty or missing one, counts
// as lunch.
MealType mealType(const QString& code) {
    if (code == QLatin1String("1"))
        return MealType::breakfast;
    if (code == QLatin1String("3"))
        return MealType::dinner;
    return MealType::lunch;
}

}  // namespace

std::optional<NeisMeal> NeisMeal::fromJson(const QJsonObject& row) {
    const auto date = mealDate(textOf(row, QStringLiteral("MLSV_YMD")).value_or(QString()));
    if (!date)
        return std::nullopt;

    NeisMeal meal;
    meal.date = *date;
    meal.type = mealType(textOf(row, QStringLiteral("MMEAL_SC_CODE")).value_or(QString()));
    meal.dishes = dishNames(textOf(row, QStringLiteral("DDISH_NM")).value_or(QString()));
    meal.calories = caloriesOf(textOf(row, QStringLiteral("CAL_INFO")).value_or(QString()));
    meal.nutritionInfo = textOf(row, QStringLiteral("NTR_INFO"));
    return meal;
}

QStringList NeisMeal::dishNames(const QString& text) {
    static const QRegularExpression lineBreak(QStringLiteral("<br\\s*/?>"), unicode);
    static const QRegularExpression bracketedNumbers(QStringLiteral("\\s*\\([0-9.\\s]+\\)\\s*$"), unicode);
    static const QRegularExpression trailingNumbers(QStringLiteral("\\s+[0-9.]+$"), unicode);

    QStringList dishes;
    // Example: "Rice<br/>Soup (5.6.13.)" splits into "Rice" and "Soup (5.6.13.)", and the bracket
    // removal below leaves "Soup".
    for (const QString& piece : text.split(lineBreak)) {
        QString name = piece.trimmed();
        name.remove(bracketedNumbers);
        name = name.trimmed();
        // Then a bare trailing number run goes, as in "Soup 5.6" to "Soup"; a name made only of
        // digits such as "5.6" stays, since the pattern needs a space before it. Pieces left empty
        // are dropped.
        name.remove(trailingNumbers);
        name = name.trimmed();
        if (!name.isEmpty())
            dishes.append(name);
    }
    return dishes;
}

std::optional<double> NeisMeal::caloriesOf(const QString& text) {
    static const QRegularExpression number(QStringLiteral("[0-9.]+"));
    const auto match = number.match(text);
    if (!match.hasMatch())
        return std::nullopt;
    bool ok = false;
    const double value = match.captured().toDouble(&ok);
    if (!ok)
        return std::nullopt;
    return value;
}

}  // namespace quillory
