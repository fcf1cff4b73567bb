/*
 * Tests school events and custom holidays as stored records. Ids are built from the day, and for
 * events also from a suffix that depends on the exact title text. fromMap reads dates leniently,
 * falling back to 1970-01-01 or to none, but text, flag and detail fields of the wrong kind throw
 * RecordTypeError. toFirestore writes optional fields only when they are set, and reading the
 * written map must give back an equal record.
 */
#include "app/core/utils/stored_fields.h"
#include "app/data/models/custom_holiday.h"
#include "app/data/models/school_event.h"

#include <gtest/gtest.h>

namespace quillory {
namespace {

// Builds a stored timestamp from a local date and time, so expected values match what toFirestore
// writes. Hour and minute default to midnight.
QVariant at(int year, int month, int day, int hour = 0, int minute = 0) {
    return stored::timestamp(QDateTime(QDate(year, month, day), QTime(hour, minute)));
}

TEST(SchoolEventTest, IdsComeFromTheDayAndTheExactTitle) {
    // The id is "event_", the day as yyyyMMdd, "_", then an eight-character suffix taken from the
    // title alone.
    EXPECT_EQ(SchoolEvent::buildId(QDate(2026, 3, 2), QStringLiteral("abc")),
              QStringLiteral("event_20260302_ba7816bf"));
    EXPECT_EQ(SchoolEvent::buildId(QDate(2026, 3, 2), QString()), QStringLiteral("event_20260302_e3b0c442"));
    const QString id = SchoolEvent::buildId(QDate(2026, 3, 2), QStringLiteral("운동회"));
    // Titles are not normalised first: an inner space, or a change of letter case, gives a
    // different id.
    EXPECT_NE(id, SchoolEvent::buildId(QDate(2026, 3, 2), QStringLiteral("운동 회")));
    EXPECT_NE(SchoolEvent::buildId(QDate(2026, 3, 2), QStringLiteral("Abc")),
              SchoolEvent::buildId(QDate(2026, 3, 2), QStringLiteral("abc")));
    // Holiday ids come from the date only, so one day can hold at most one holiday id.
    EXPECT_EQ(CustomHoliday::buildId(QDate(2026, 4, 5)), QStringLiteral("holiday_20260405"));
}

TEST(SchoolEventTest, ReadsStoredDocumentsLeniently) {
    struct Case {
        const char* what;
        QVariantMap data;
        SchoolEvent expected;
    };
    const QVariantMap detail{{QStringLiteral("subject"), QStringLiteral("체육")},
                             {QStringLiteral("title"), QStringLiteral("운동회")}};
    const QList<Case> cases{
        {"empty document", {}, SchoolEvent{.id = QStringLiteral("e1"), .date = QDate(1970, 1, 1)}},
        {"date kept as text and end date as a number",
         {{QStringLiteral("date"), QStringLiteral("2026-03-02")}, {QStringLiteral("endDate"), 5}},
         SchoolEvent{.id = QStringLiteral("e1"), .date = QDate(1970, 1, 1)}},
        {"full event, details that are not maps skipped",
         {{QStringLiteral("title"), QStringLiteral("운동회")},
          {QStringLiteral("date"), at(2026, 5, 4, 15, 30)},
          {QStringLiteral("endDate"), at(2026, 5, 6)},
          {QStringLiteral("scope"), QStringLiteral("periods")},
          {QStringLiteral("periodDetails"), QVariantList{detail, QStringLiteral("3교시"), 4}},
          {QStringLiteral("category"), QStringLiteral("체험")},
          {QStringLiteral("affectsHours"), true},
          {QStringLiteral("memo"), QStringLiteral("우천 시 연기")}},
         SchoolEvent{.id = QStringLiteral("e1"),
                     .title = QStringLiteral("운동회"),
                     .date = QDate(2026, 5, 4),
                     .endDate = QDate(2026, 5, 6),
                     .scope = QStringLiteral("periods"),
                     .periodDetails = {EventPeriodDetail{
                         .period = 1, .subject = QStringLiteral("체육"), .title = QStringLiteral("운동회")}},
                     .category = QStringLiteral("체험"),
                     .affectsHours = true,
                     .memo = QStringLiteral("우천 시 연기")}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SchoolEvent::fromMap(QStringLiteral("e1"), c.data), c.expected) << c.what;
}

// Each document fails on one field. A periodDetails that is text throws, unlike non-map items
// inside the list, which are skipped, and a period held as text inside a detail also throws.
TEST(SchoolEventTest, FieldsOfAnotherKindFailTheRead) {
    const QList<QVariantMap> documents{
        {{QStringLiteral("title"), 3}},
        {{QStringLiteral("affectsHours"), QStringLiteral("yes")}},
        {{QStringLiteral("periodDetails"), QStringLiteral("1교시")}},
        {{QStringLiteral("memo"), QVariantList{}}},
        {{QStringLiteral("periodDetails"),
          QVariantList{QVariantMap{{QStringLiteral("period"), QStringLiteral("1")}}}}},
    };
    for (const QVariantMap& data : documents) {
        EXPECT_THROW(SchoolEvent::fromMap(QStringLiteral("e1"), data), RecordTypeError)
            << data.firstKey().toStdString();
    }
}

// The id is never written as a field. periodDetails is written as an empty list even when there
// are none.
TEST(SchoolEventTest, WritesOptionalFieldsOnlyWhenSet) {
    SchoolEvent event{
        .id = QStringLiteral("e1"), .title = QStringLiteral("개교기념 행사"), .date = QDate(2026, 4, 15)};
    QVariantMap stored = event.toFirestore();
    EXPECT_FALSE(stored.contains(QStringLiteral("endDate")));
    EXPECT_FALSE(stored.contains(QStringLiteral("memo")));
    EXPECT_FALSE(stored.contains(QStringLiteral("id")));
    EXPECT_EQ(stored.value(QStringLiteral("date")), at(2026, 4, 15));
    EXPECT_EQ(stored.value(QStringLiteral("periodDetails")).toList(), QVariantList{});

    event.endDate = QDate(2026, 4, 16);
    // An empty memo still counts as set, so it is written. "Set" means present, not non-empty.
    event.memo = QStringLiteral("");
    event.periodDetails = {
        EventPeriodDetail{.period = 2, .title = event.title, .activityContent = QStringLiteral("공연")}};
    stored = event.toFirestore();
    EXPECT_EQ(stored.value(QStringLiteral("endDate")), at(2026, 4, 16));
    EXPECT_EQ(stored.value(QStringLiteral("memo")), QStringLiteral(""));
    // The written map, with end date, memo and one detail, must read back as the same event.
    EXPECT_EQ(SchoolEvent::fromMap(event.id, stored), event);
    EXPECT_EQ(event.copyWith(QStringLiteral("e2")).id, QStringLiteral("e2"));
}

TEST(CustomHolidayTest, ReadsDatesLenientlyAndWritesEveryField) {
    // A date held as text reads as 1970-01-01, a missing createdAt as epoch 0, and a missing name
    // as empty.
    const CustomHoliday empty =
        CustomHoliday::fromMap(QStringLiteral("h"), {{QStringLiteral("date"), QStringLiteral("x")}});
    EXPECT_EQ(empty.name, QString());
    EXPECT_EQ(empty.date, QDate(1970, 1, 1));
    EXPECT_EQ(empty.createdAt.toMSecsSinceEpoch(), 0);
    // A flag in the name fails the read instead of falling back.
    EXPECT_THROW(CustomHoliday::fromMap(QStringLiteral("h"), {{QStringLiteral("name"), true}}),
                 RecordTypeError);

    const CustomHoliday holiday{.id = QStringLiteral("holiday_20260415"),
                                .name = QStringLiteral("개교기념일"),
                                .date = QDate(2026, 4, 15),
                                .createdAt = QDateTime(QDate(2026, 3, 1), QTime(9, 30))};
    const QVariantMap stored = holiday.toFirestore();
    // Every field is written, in QVariantMap's sorted key order, and the id is not among them.
    EXPECT_EQ(stored.keys(),
              (QStringList{QStringLiteral("createdAt"), QStringLiteral("date"), QStringLiteral("name")}));
    EXPECT_EQ(CustomHoliday::fromMap(holiday.id, stored), holiday);
}

}  // namespace
}  // namespace quillory
