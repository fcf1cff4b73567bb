/*
 * Reads the JSON demo data strictly and turns every problem into a DemoDataError whose message
 * starts with a dotted path to the bad spot. Each typed getter goes through required(), which
 * rejects an absent field, then checks the JSON type and throws through fail(). object() and
 * objects() wrap nested values in new DemoDataObject instances with a longer path, so errors read
 * like "demo.students[2].gender is not M or F". Two free helpers put "MM-dd" days into a
 * March-to-February school year.
 */
#include "app/features/demo/data/demo_data_reader.h"

#include <QRegularExpression>

namespace quillory {

// Unknown keys are rejected here, at construction, so a misspelt field fails even if no getter
// ever asks for it.
DemoDataObject::DemoDataObject(QJsonObject object, QString where, const QStringList& knownFields)
    : object_(std::move(object)), where_(std::move(where)) {
    for (auto field = object_.constBegin(); field != object_.constEnd(); ++field) {
        if (!knownFields.contains(field.key()))
            fail(field.key(), QStringLiteral("is not a known field"));
    }
}

// Message layout is "<where>.<field> <problem>", for example "demo.semesters.semester1Start is
// missing".
void DemoDataObject::fail(const QString& field, const QString& problem) const {
    throw DemoDataError(QStringLiteral("%1.%2 %3").arg(where_, field, problem));
}

QJsonValue DemoDataObject::required(const QString& field) const {
    if (!object_.contains(field))
        fail(field, QStringLiteral("is missing"));
    return object_.value(field);
}

QString DemoDataObject::text(const QString& field) const {
    const QJsonValue value = required(field);
    if (!value.isString())
        fail(field, QStringLiteral("is not a text"));
    return value.toString();
}

std::optional<QString> DemoDataObject::optionalText(const QString& field) const {
    if (!has(field))
        return std::nullopt;
    return text(field);
}

int DemoDataObject::integer(const QString& field) const {
    const QJsonValue value = required(field);
    // The 0.5 fallback for a non-number also fails the whole-number test below, so strings and
    // nulls are rejected along with fractions: 3.0 gives 3, 3.5 fails.
    const double number = value.toDouble(0.5);
    if (!value.isDouble() || number != double(int(number)))
        fail(field, QStringLiteral("is not a whole number"));
    return int(number);
}

std::optional<int> DemoDataObject::optionalInteger(const QString& field) const {
    if (!has(field))
        return std::nullopt;
    return integer(field);
}

// Only flag() may be absent without an error, in which case it returns the caller's fallback; a
// present non-bool value still fails.
bool DemoDataObject::flag(const QString& field, bool fallback) const {
    if (!has(field))
        return fallback;
    const QJsonValue value = object_.value(field);
    if (!value.isBool())
        fail(field, QStringLiteral("is not true or false"));
    return value.toBool();
}

QJsonArray DemoDataObject::array(const QString& field) const {
    const QJsonValue value = required(field);
    if (!value.isArray())
        fail(field, QStringLiteral("is not a list"));
    return value.toArray();
}

QStringList DemoDataObject::texts(const QString& field) const {
    QStringList result;
    for (const QJsonValue& value : array(field)) {
        if (!value.isString())
            fail(field, QStringLiteral("holds something that is not a text"));
        result.append(value.toString());
    }
    return result;
}

DemoDataObject DemoDataObject::object(const QString& field, const QStringList& knownFields) const {
    const QJsonValue value = required(field);
    if (!value.isObject())
        fail(field, QStringLiteral("is not an object"));
    return DemoDataObject(value.toObject(), where_ + QLatin1Char('.') + field, knownFields);
}

QList<DemoDataObject> DemoDataObject::objects(const QString& field, const QStringList& knownFields) const {
    QList<DemoDataObject> result;
    const QJsonArray values = array(field);
    for (qsizetype i = 0; i < values.size(); ++i) {
        if (!values[i].isObject())
            fail(QStringLiteral("%1[%2]").arg(field).arg(i), QStringLiteral("is not an object"));
        result.append(DemoDataObject(values[i].toObject(),
                                     QStringLiteral("%1.%2[%3]").arg(where_, field).arg(i), knownFields));
    }
    return result;
}

// Example: 2025-02-10 gives 2024, while 2025-03-01 gives 2025.
int schoolYearOf(const QDate& day) {
    return day.month() <= 2 ? day.year() - 1 : day.year();
}

QDate dayInSchoolYear(const QString& monthDay, int schoolYear, const QString& where) {
    static const QRegularExpression pattern(QStringLiteral(R"(^(\d\d)-(\d\d)$)"));
    const auto match = pattern.match(monthDay);
    // Without a match the month stays 0, which makes the QDate invalid, so one check below covers
    // both a bad pattern and an impossible day such as "02-30".
    const int month = match.hasMatch() ? match.captured(1).toInt() : 0;
    // January and February move to the next calendar year: "01-15" with school year 2024 gives
    // 2025-01-15.
    const QDate day(month <= 2 ? schoolYear + 1 : schoolYear, month, match.captured(2).toInt());
    if (!match.hasMatch() || !day.isValid())
        throw DemoDataError(QStringLiteral("%1: \"%2\" is no day of the school year").arg(where, monthDay));
    return day;
}

}  // namespace quillory
