#pragma once

#include <QDate>
#include <QJsonArray>
#include <QJsonObject>
#include <QString>
#include <QStringList>

#include <optional>
#include <stdexcept>

namespace quillory {

// The demo data file is not what the program expects; the text says where.
class DemoDataError : public std::runtime_error {
public:
    explicit DemoDataError(const QString& message) : std::runtime_error(message.toStdString()) {}
};

// One object of the demo data file, read strictly: a field it does not know, a missing field or a value of
// the wrong type throws DemoDataError naming the object.
class DemoDataObject {
public:
    DemoDataObject(QJsonObject object, QString where, const QStringList& knownFields);

    QString text(const QString& field) const;
    std::optional<QString> optionalText(const QString& field) const;
    int integer(const QString& field) const;
    std::optional<int> optionalInteger(const QString& field) const;
    bool flag(const QString& field, bool fallback = false) const;
    QJsonArray array(const QString& field) const;
    QStringList texts(const QString& field) const;
    // The object in `field`, checked against its own known fields.
    DemoDataObject object(const QString& field, const QStringList& knownFields) const;
    // Each element of the array in `field` as an object with the known fields.
    QList<DemoDataObject> objects(const QString& field, const QStringList& knownFields) const;
    bool has(const QString& field) const { return object_.contains(field); }
    const QJsonObject& raw() const { return object_; }
    const QString& where() const { return where_; }

    [[noreturn]] void fail(const QString& field, const QString& problem) const;

private:
    QJsonValue required(const QString& field) const;

    QJsonObject object_;
    QString where_;
};

// The school year that holds the day: March to February, so January and February belong to the year before.
int schoolYearOf(const QDate& day);
// "MM-dd" in the school year: March to December of `schoolYear`, January and February of the next year.
// Throws DemoDataError for anything else.
QDate dayInSchoolYear(const QString& monthDay, int schoolYear, const QString& where);

}  // namespace quillory
