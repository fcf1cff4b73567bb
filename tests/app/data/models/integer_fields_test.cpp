#include "app/core/utils/stored_fields.h"
#include "app/data/models/evaluation_area.h"
#include "app/data/models/event_period_detail.h"
#include "app/data/models/semester_settings.h"
#include "app/data/models/specialist_class.h"
#include "app/data/models/specialist_student.h"
#include "app/data/models/specialist_timetable_entry.h"
#include "app/data/models/student.h"
#include "app/data/models/subject_hours.h"
#include "app/data/models/timetable_entry.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>

namespace quillory {
namespace {

// Stored numbers an int cannot hold: the store keeps 64-bit integers and doubles.
const QList<QVariant>& beyondInt() {
    static const QList<QVariant> values{
        QVariant::fromValue(std::numeric_limits<qint64>::max()),  // read as -1 once
        QVariant::fromValue(std::numeric_limits<qint64>::min()),  // read as 0 once
        QVariant::fromValue(qint64(1) << 32),                     // read as 0 once
        QVariant::fromValue(-(qint64(1) << 31) - 1),
        QVariant::fromValue(std::numeric_limits<quint64>::max()),
        QVariant(3e9),
        QVariant(-1e300),
    };
    return values;
}

// A pupil stored with the number 2^63 - 1 showed on 출결관리 as "-1" with an empty name: a whole-number field
// read a number it cannot hold as a wrapped one. Such a record now cannot be read, like one whose field
// holds a text, so a list leaves it out and names it.
TEST(IntegerFieldsTest, ARecordWithANumberItsFieldCannotHoldCannotBeRead) {
    const struct Reader {
        const char* what;
        QVariantMap readable;
        QString field;
        std::function<int(const QVariantMap&)> read;  // the field's value as the record holds it
    } readers[] = {
        {"pupil",
         {{"name", "하늘"}, {"number", 7}, {"grade", 3}, {"classNumber", 2}},
         "number",
         [](const QVariantMap& data) { return Student::fromFirestore("s", data).number; }},
        {"pupil's class",
         {{"name", "하늘"}, {"number", 7}, {"grade", 3}, {"classNumber", 2}},
         "classNumber",
         [](const QVariantMap& data) { return Student::fromFirestore("s", data).classNumber; }},
        {"specialist pupil",
         {{"grade", 3}, {"classNumber", 2}, {"number", 7}},
         "number",
         [](const QVariantMap& data) { return SpecialistStudent::fromMap("3_2_7", data).number; }},
        {"specialist class",
         {{"grade", 3}, {"classNumber", 2}},
         "grade",
         [](const QVariantMap& data) { return SpecialistClass::fromMap("3_2", data).grade; }},
        {"timetable cell",
         {{"weekday", 1}, {"period", 7}, {"subject", "국어"}},
         "period",
         [](const QVariantMap& data) { return TimetableEntry::fromFirestore(data).period; }},
        {"specialist timetable cell",
         {{"weekday", 1}, {"period", 7}, {"subject", "음악"}, {"grade", 3}, {"classNumber", 2}},
         "classNumber",
         [](const QVariantMap& data) { return SpecialistTimetableEntry::fromFirestore(data).classNumber; }},
        {"event period",
         {{"period", 7}, {"title", "운동회"}},
         "period",
         [](const QVariantMap& data) { return EventPeriodDetail::fromMap(data).period; }},
        {"evaluation area",
         {{"id", "a"}, {"name", "듣기"}, {"order", 7}},
         "order",
         [](const QVariantMap& data) { return EvaluationArea::fromMap(data).order; }},
        {"semester settings",
         {{"academicYear", 2026}},
         "academicYear",
         [](const QVariantMap& data) { return SemesterSettings::fromMap(data).academicYear; }},
    };
    for (const Reader& reader : readers) {
        SCOPED_TRACE(reader.what);
        QVariantMap edge = reader.readable;
        edge.insert(reader.field, std::numeric_limits<int>::max());
        EXPECT_EQ(reader.read(edge), std::numeric_limits<int>::max());
        edge.insert(reader.field, -2.9);  // truncated toward zero, as before
        EXPECT_EQ(reader.read(edge), -2);
        for (const QVariant& value : beyondInt()) {
            SCOPED_TRACE(value.toString().toStdString());
            QVariantMap data = reader.readable;
            data.insert(reader.field, value);
            EXPECT_THROW(reader.read(data), RecordTypeError);
        }
    }
}

// Fields and entries a record tolerates when damaged leave out a number they cannot hold, as they leave out
// a text: no grade, subject hours or class number is ever a wrapped value.
TEST(IntegerFieldsTest, LenientReadersLeaveOutANumberTheyCannotHold) {
    for (const QVariant& value : beyondInt()) {
        SCOPED_TRACE(value.toString().toStdString());
        EXPECT_EQ(stored::lenientInteger({{"grade", value}}, "grade"), std::nullopt);
        EXPECT_EQ(subject_hours::parse(QVariantMap{{"국어", value}, {"수학", 4}}),
                  (SubjectHours{{"수학", 4}}));
        const TimetableEntry cell =
            TimetableEntry::fromFirestore({{"subject", "국어"}, {"grade", value}, {"classNumber", 2}});
        EXPECT_EQ(cell.grade, std::nullopt);
        EXPECT_EQ(cell.classNumber, 2);
    }
}

}  // namespace
}  // namespace quillory
