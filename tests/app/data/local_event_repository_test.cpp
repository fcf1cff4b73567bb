/*
 * Checks LocalEventRepository's month read over localEvents documents seeded straight into the
 * store, and checks that the read fails when the user is signed out.
 */
#include "app/data/repositories/local_event_repository.h"

#include "app/core/utils/state_error.h"
#include "app/core/utils/stored_fields.h"
#include "tests/support/cloud_fixture.h"
#include "tests/support/wait.h"

#include <gtest/gtest.h>

namespace quillory {
namespace {

// All dates are in 2026 at a whole hour.
QDateTime at(int month, int day, int hour = 0) {
    return QDateTime(QDate(2026, month, day), QTime(hour, 0));
}

class LocalEventRepositoryTest : public test::CloudTest {
protected:
    LocalEventRepositoryTest() : uid_(cloud.signInNewUser().uid) {}

    void seed(const QString& id, const QVariantMap& fields, int year = 2026) {
        // Writes straight to the store, bypassing the repository. The year argument lets a
        // document be placed in another year's collection.
        cloud.seed(QStringLiteral("users/%1/years/%2/localEvents/%3").arg(uid_).arg(year).arg(id), fields);
    }

    QString uid_;
    LocalEventRepository repository_{&cloud.auth(), &cloud.db(), 2026};
};

TEST_F(LocalEventRepositoryTest, ReadsTheMonthsEventsEarliestFirst) {
    seed("camp", {{"start", stored::timestamp(at(12, 22, 9))},
                  {"end", stored::timestamp(at(12, 24, 17))},
                  {"title", "겨울 캠프"},
                  {"description", "2박 3일"},
                  {"location", "수련원"},
                  {"colorHex", "#22C55E"}});
    seed("bare", {{"start", stored::timestamp(at(12, 1, 8))}, {"title", 3}});
    seed("january", {{"start", stored::timestamp(QDateTime(QDate(2027, 1, 1), QTime(0, 0)))}});
    seed("otherYear", {{"start", stored::timestamp(at(12, 5))}}, 2027);
    seed("undated", {{"title", "시작 없음"}});

    // Asking with 31 December 23:00 selects all of December. The 1 January 2027 event, the event
    // in the 2027 collection and the undated one are left out, and the rest are sorted by start.
    const auto events = test::await(repository_.fetchEventsForMonth(at(12, 31, 23)));

    ASSERT_EQ(events.size(), 2);
    // A non-string title reads as empty, and a missing end takes the start.
    EXPECT_EQ(events.at(0), (CalendarEvent{.title = "", .start = at(12, 1, 8), .end = at(12, 1, 8)}));
    EXPECT_EQ(events.at(1), (CalendarEvent{.title = "겨울 캠프",
                                           .start = at(12, 22, 9),
                                           .end = at(12, 24, 17),
                                           .description = QString("2박 3일"),
                                           .location = QString("수련원"),
                                           .isAllDay = false,
                                           .colorHex = QString("#22C55E")}));
}

TEST_F(LocalEventRepositoryTest, SignedOutTheReadFails) {
    cloud.signOut();
    try {
        test::await(repository_.fetchEventsForMonth(at(3, 1)));
        FAIL() << "no exception";
    } catch (const StateError& e) {
        // The read is refused with a StateError that carries this user-facing message.
        EXPECT_EQ(e.userMessage(), "로그인이 필요합니다");
    }
}

}  // namespace
}  // namespace quillory
