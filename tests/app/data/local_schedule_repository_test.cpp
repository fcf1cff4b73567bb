/*
 * Checks LocalScheduleRepository's month read, add, update and delete over localSchedules
 * documents of a signed-in user. Documents are seeded straight into the store or written through
 * the repository, then read back both through fetchSchedulesForMonth and as raw fields. The raw
 * checks show which fields each operation writes, leaves out or writes as null. The last test
 * signs out and expects every operation to fail.
 */
#include "app/data/repositories/local_schedule_repository.h"

#include "app/core/utils/state_error.h"
#include "app/core/utils/stored_fields.h"
#include "tests/support/cloud_fixture.h"
#include "tests/support/wait.h"

#include <gtest/gtest.h>

namespace quillory {
namespace {

// Every date falls in 2026, with an optional hour and minute.
QDateTime at(int month, int day, int hour = 0, int minute = 0) {
    return QDateTime(QDate(2026, month, day), QTime(hour, minute));
}

class LocalScheduleRepositoryTest : public test::CloudTest {
protected:
    LocalScheduleRepositoryTest() : uid_(cloud.signInNewUser().uid) {}

    // An empty id gives the collection path itself, and any other id gives that document's path.
    QString path(const QString& id = {}, int year = 2026) const {
        const QString collection = QStringLiteral("users/%1/years/%2/localSchedules").arg(uid_).arg(year);
        return id.isEmpty() ? collection : collection + "/" + id;
    }
    void seed(const QString& id, const QDateTime& date, QVariantMap fields = {}, int year = 2026) {
        // The date always comes from the argument and overwrites any "date" in fields.
        fields.insert("date", stored::timestamp(date));
        cloud.seed(path(id, year), fields);
    }
    QVariantMap stored(const QString& id) { return test::await(cloud.db().doc(path(id)).get()).data(); }
    // Any moment in March selects the whole month; 17 March 15:00 shows that the time of day is
    // ignored.
    QList<LocalSchedule> march() { return test::await(repository_.fetchSchedulesForMonth(at(3, 17, 15))); }

    QString uid_;
    LocalScheduleRepository repository_{&cloud.auth(), &cloud.db(), 2026};
};

TEST_F(LocalScheduleRepositoryTest, ReadsTheMonthEarliestFirst) {
    seed("late", at(3, 31, 23, 59), {{"title", "말일"}, {"isAllDay", false}});
    // Sets the month's bounds: 28 February 23:59 and 1 April 00:00 fall outside, while 1 March
    // 00:00 and 31 March 23:59 fall inside.
    seed("before", at(2, 28, 23, 59));
    seed("first", at(3, 1),
         {{"title", "개학"}, {"gradesApplied", QVariantList{3, 4.0, "5"}}, {"memo", "강당"}});
    seed("after", at(4, 1));
    seed("otherYear", at(3, 10), {}, 2027);

    const auto schedules = march();

    ASSERT_EQ(schedules.size(), 2);
    // A missing isAllDay reads as true. Numeric grades 3 and 4.0 become 3 and 4, and the string
    // "5" is dropped.
    EXPECT_EQ(schedules.at(0), (LocalSchedule{.id = "first",
                                              .title = "개학",
                                              .date = at(3, 1),
                                              .isAllDay = true,
                                              .gradesApplied = {3, 4},
                                              .memo = QString("강당")}));
    EXPECT_EQ(schedules.at(1).id, "late");
    EXPECT_FALSE(schedules.at(1).isAllDay);
    EXPECT_TRUE(schedules.at(1).gradesApplied.isEmpty());
}

// A document with wrongly typed fields must not fail the month: those fields read as their defaults.
TEST_F(LocalScheduleRepositoryTest, MistypedFieldsReadAsDefaults) {
    seed("good", at(3, 5), {{"title", "상담 주간"}});
    // A number title reads as empty, "yes" leaves isAllDay at its default true, and the string
    // time, string grades and number memo are ignored. The undated document is dropped without
    // failing the month.
    seed("odd", at(3, 6),
         {{"title", 7}, {"isAllDay", "yes"}, {"startTime", "15:00"}, {"gradesApplied", "3"}, {"memo", 5}});
    cloud.seed(path("undated"), {{"title", "날짜 없음"}});

    const auto schedules = march();

    ASSERT_EQ(schedules.size(), 2);
    EXPECT_EQ(schedules.at(0).title, "상담 주간");
    EXPECT_EQ(schedules.at(1), (LocalSchedule{.id = "odd", .title = "", .date = at(3, 6), .isAllDay = true}));
}

TEST_F(LocalScheduleRepositoryTest, AddStoresOnlyTheGivenTexts) {
    const LocalScheduleDraft draft{.title = "학부모 상담",
                                   .date = at(3, 20),
                                   .startTime = at(3, 20, 15),
                                   .endTime = at(3, 20, 16, 30),
                                   .memo = QString(""),
                                   .location = std::nullopt,
                                   .colorHex = "#4F46E5"};

    const LocalSchedule added = test::await(repository_.addSchedule(draft));

    // The new id is generated with 20 characters. The returned schedule keeps the empty memo as
    // given, and isAllDay comes back false.
    EXPECT_EQ(added.id.size(), 20);
    EXPECT_EQ(added, (LocalSchedule{.id = added.id,
                                    .title = "학부모 상담",
                                    .date = at(3, 20),
                                    .isAllDay = false,
                                    .startTime = at(3, 20, 15),
                                    .endTime = at(3, 20, 16, 30),
                                    .memo = QString(""),
                                    .colorHex = QString("#4F46E5")}));
    // createdAt is set on add but its value is not predictable, so it is checked for presence and
    // then taken out before the other fields are compared.
    QVariantMap data = stored(added.id);
    ASSERT_TRUE(data.contains("createdAt"));
    data.remove("createdAt");
    // The nullopt location and the empty memo are not written, while an empty gradesApplied list
    // is.
    EXPECT_TRUE(test::sameFields(data, {{"title", "학부모 상담"},
                                        {"date", stored::timestamp(at(3, 20))},
                                        {"isAllDay", false},
                                        {"startTime", stored::timestamp(at(3, 20, 15))},
                                        {"endTime", stored::timestamp(at(3, 20, 16, 30))},
                                        {"gradesApplied", QVariantList()},
                                        {"colorHex", "#4F46E5"}}));
    LocalSchedule readBack = added;
    readBack.memo = std::nullopt;  // an empty memo is not stored
    EXPECT_EQ(march(), QList<LocalSchedule>{readBack});
}

TEST_F(LocalScheduleRepositoryTest, UpdateWritesEveryFieldAndKeepsCreatedAt) {
    const LocalSchedule added = test::await(repository_.addSchedule({.title = "회의",
                                                                     .date = at(3, 9),
                                                                     .startTime = at(3, 9, 14),
                                                                     .endTime = at(3, 9, 15),
                                                                     .memo = QString("메모"),
                                                                     .location = QString("교무실"),
                                                                     .colorHex = "#111111"}));
    const QVariant createdAt = stored(added.id).value("createdAt");

    test::await(repository_.updateSchedule(added.id, {.title = "회의 (변경)",
                                                      .date = at(3, 10),
                                                      .startTime = at(3, 10, 14),
                                                      .endTime = at(3, 10, 15),
                                                      .memo = std::nullopt,
                                                      .location = QString("과학실"),
                                                      .colorHex = ""}));

    // Unlike add, update writes every field: the nullopt memo is stored as null and the empty
    // colorHex as "". createdAt keeps its original value.
    EXPECT_TRUE(test::sameFields(stored(added.id), {{"title", "회의 (변경)"},
                                                    {"date", stored::timestamp(at(3, 10))},
                                                    {"isAllDay", false},
                                                    {"startTime", stored::timestamp(at(3, 10, 14))},
                                                    {"endTime", stored::timestamp(at(3, 10, 15))},
                                                    {"gradesApplied", QVariantList()},
                                                    {"memo", QVariant::fromValue(nullptr)},
                                                    {"location", "과학실"},
                                                    {"colorHex", ""},
                                                    {"createdAt", createdAt}}));

    test::await(repository_.deleteSchedule(added.id));
    EXPECT_FALSE(test::await(cloud.db().doc(path(added.id)).get()).exists());
}

TEST_F(LocalScheduleRepositoryTest, SignedOutEveryOperationFails) {
    cloud.signOut();
    const LocalScheduleDraft draft{
        .title = "x", .date = at(3, 1), .startTime = at(3, 1), .endTime = at(3, 1)};
    // Each call must throw StateError with the sign-in message, and a call that returns normally
    // is recorded as a failure.
    auto expectStateError = [](auto task) {
        try {
            test::await(std::move(task));
            ADD_FAILURE() << "no exception";
        } catch (const StateError& e) {
            EXPECT_EQ(e.userMessage(), "로그인이 필요합니다");
        }
    };
    expectStateError(repository_.fetchSchedulesForMonth(at(3, 1)));
    expectStateError(repository_.addSchedule(draft));
    expectStateError(repository_.updateSchedule("a", draft));
    expectStateError(repository_.deleteSchedule("a"));
}

}  // namespace
}  // namespace quillory
