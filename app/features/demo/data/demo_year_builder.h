#pragma once

#include <QByteArray>
#include <QDate>
#include <QList>
#include <QString>
#include <QVariantMap>

namespace quillory {

// One document of the demo account's data: its path below users/{demo uid} and its stored fields.
struct DemoDocument {
    QString path;
    QVariantMap fields;
};

struct DemoYear {
    int version = 0;
    int schoolYear = 0;
    QDate anchorWeek;  // the Monday of the anchor day's week
    QList<DemoDocument> documents;
};

// Builds the demo account's school year from the demo data file and the anchor day (the day the program
// starts): month-and-day dates fall in the school year holding the anchor day, and lessons and attendance
// are placed on the school days before it. Pure: the same file and day give the same documents.
// Throws DemoDataError for a file that is not what it expects.
class DemoYearBuilder {
public:
    static DemoYear build(const QByteArray& file, const QDate& anchorDay);
    // The Monday of the day's week: the data set is rebuilt once a week.
    static QDate weekOf(const QDate& day) { return day.addDays(1 - day.dayOfWeek()); }
};

}  // namespace quillory
