/*
 * Tests the school calendar repositories. Events are keyed by an id built from their date and
 * title and stored at midnight. Custom holidays are keyed by date alone, so a later holiday on the
 * same day replaces the earlier one. Writes go through save, add and remove, and reads through
 * StreamProbes on watchAll and watchInRange. The last test checks that the demo account reads
 * holidays from below the year but events from directly below the user.
 */
#include "app/data/repositories/custom_holiday_repository.h"
#include "app/data/repositories/school_event_repository.h"
#include "tests/app/data/repositories/repository_test.h"
#include "tests/support/isolated_settings.h"

namespace quillory {
namespace {

using test::await;
using test::sameFields;

class SchoolEventRepositoryTest : public test::RepositoryTest {
protected:
    QString eventPath(const QString& id) const { return yearPath() + "/schoolEvents/" + id; }
    // Every event built here has category 행사 and affects hours, so the tests differ only in date
    // and title.
    SchoolEvent event(const QDate& date, const QString& title) const {
        return SchoolEvent{.title = title, .date = date, .category = "행사", .affectsHours = true};
    }

    SchoolEventRepository repository{auth(), db(), kYear};
};

TEST_F(SchoolEventRepositoryTest, SavesUnderTheBuiltIdAtMidnight) {
    await(repository.save(event(QDate(2026, 3, 2), "abc")));
    // The id is event_, then the date as yyyyMMdd, then a suffix that depends on the title.
    ASSERT_TRUE(exists(eventPath("event_20260302_ba7816bf")));
    const QVariantMap document = stored(eventPath("event_20260302_ba7816bf"));
    // Unset fields get defaults: scope allDay and an empty periodDetails list. The date is stored
    // as that day's midnight.
    EXPECT_TRUE(sameFields(document, {{"title", "abc"},
                                      {"date", midnightOf(2026, 3, 2)},
                                      {"scope", "allDay"},
                                      {"periodDetails", QVariantList{}},
                                      {"category", "행사"},
                                      {"affectsHours", true}}));
}

TEST_F(SchoolEventRepositoryTest, AnEditRemovesAClearedEndDateAndMemoButKeepsItsId) {
    SchoolEvent trip = event(QDate(2026, 5, 4), "수학여행");
    trip.endDate = QDate(2026, 5, 6);
    trip.memo = "버스 2대";
    // add returns the event with its id filled in, matching buildId for the same date and title.
    const SchoolEvent added = await(repository.add(trip));
    EXPECT_EQ(added.id, SchoolEvent::buildId(QDate(2026, 5, 4), "수학여행"));

    SchoolEvent edited = added;
    edited.title = "현장체험학습";
    edited.endDate.reset();
    edited.memo.reset();
    // save writes under edited.id as it stands, not an id rebuilt from the new title. So watchAll
    // finds exactly one event, with the cleared endDate and memo read back as unset.
    await(repository.save(edited));

    test::StreamProbe<QList<SchoolEvent>> all(repository.watchAll());
    EXPECT_EQ(all.latest(), QList<SchoolEvent>{edited});
}

TEST_F(SchoolEventRepositoryTest, AddingAnEventWhoseIdIsTakenIsRefusedAndLeavesTheStoredOne) {
    SchoolEvent first = event(QDate(2026, 6, 10), "체육대회");
    first.memo = "운동장";
    await(repository.add(first));
    try {
        // The same date and title build the same id, so add refuses with
        // DuplicateSchoolEventException instead of overwriting.
        await(repository.add(event(QDate(2026, 6, 10), "체육대회")));
        FAIL() << "a second add with the same id succeeded";
    } catch (const DuplicateSchoolEventException& error) {
        EXPECT_EQ(error.userMessage(), QStringLiteral("같은 날짜에 같은 제목의 행사가 이미 있어요"));
    }
    // The first event's memo is still stored, so the refused add wrote nothing.
    EXPECT_EQ(stored(eventPath(SchoolEvent::buildId(QDate(2026, 6, 10), "체육대회"))).value("memo"),
              "운동장");
    // Another title on the same day is another event.
    await(repository.add(event(QDate(2026, 6, 10), "체육 대회")));
}

TEST_F(SchoolEventRepositoryTest, RangesFindEventsByTheirFirstDay) {
    SchoolEvent longOne = event(QDate(2026, 4, 28), "긴 행사");
    // Starts in April and ends in May, so a range that matches on the first day leaves it out of
    // May.
    longOne.endDate = QDate(2026, 5, 2);
    for (const SchoolEvent& e : {longOne, event(QDate(2026, 5, 1), "근로자의 날"),
                                 event(QDate(2026, 5, 31), "말일"), event(QDate(2026, 6, 1), "다음 달")}) {
        await(repository.save(e));
    }
    const auto titlesIn = [&](const QDate& start, const QDate& end) {
        test::StreamProbe<QList<SchoolEvent>> range(repository.watchInRange(start, end));
        QStringList titles;
        for (const SchoolEvent& e : range.latest())
            titles.append(e.title);
        titles.sort();
        return titles;
    };
    // Both ends are inclusive: 5/1 and 5/31 are in, and 6/1 is out. The event starting 4/28 is out
    // even though it runs into May.
    EXPECT_EQ(titlesIn(QDate(2026, 5, 1), QDate(2026, 5, 31)), (QStringList{"근로자의 날", "말일"}));
    EXPECT_EQ(titlesIn(QDate(2026, 5, 31), QDate(2026, 5, 31)), QStringList{"말일"});
    // A range whose start comes after its end finds nothing.
    EXPECT_EQ(titlesIn(QDate(2026, 5, 31), QDate(2026, 5, 1)), QStringList{});

    test::StreamProbe<QList<SchoolEvent>> all(repository.watchAll());
    // watchAll orders by date, so the event starting 4/28 comes first.
    EXPECT_EQ(all.latest().first().title, QStringLiteral("긴 행사"));
    await(repository.remove(SchoolEvent::buildId(longOne.date, longOne.title)));
    // Waits for the emission that follows the remove.
    EXPECT_EQ(all.latest([](const auto& events) { return events.size() == 3; }).size(), 3);
}

class CustomHolidayRepositoryTest : public test::RepositoryTest {
protected:
    CustomHoliday holiday(const QDate& date, const QString& name) const {
        // createdAt is kNow, the fixture clock time.
        return CustomHoliday{.name = name, .date = date, .createdAt = kNow};
    }

    CustomHolidayRepository repository{auth(), db(), kYear};
};

TEST_F(CustomHolidayRepositoryTest, OneHolidayPerDayTheLaterReplacing) {
    await(repository.add(holiday(QDate(2026, 4, 15), "개교기념일")));
    // Both holidays build holiday_20260415 from the date alone, so this add overwrites the first
    // one.
    await(repository.add(holiday(QDate(2026, 4, 15), "재량휴업일")));
    ASSERT_TRUE(exists(yearPath() + "/custom_holidays/holiday_20260415"));
    const QVariantMap document = stored(yearPath() + "/custom_holidays/holiday_20260415");
    EXPECT_TRUE(sameFields(
        document, {{"name", "재량휴업일"}, {"date", midnightOf(2026, 4, 15)}, {"createdAt", at(kNow)}}));

    await(repository.add(holiday(QDate(2026, 3, 3), "임시휴업")));
    test::StreamProbe<QList<CustomHoliday>> all(repository.watchAll());
    QStringList names;
    for (const CustomHoliday& h : all.latest())
        names.append(h.name);
    // Listed by date: 3/3 before 4/15.
    EXPECT_EQ(names, (QStringList{"임시휴업", "재량휴업일"}));

    test::StreamProbe<QList<CustomHoliday>> april(
        repository.watchInRange(QDate(2026, 4, 1), QDate(2026, 4, 30)));
    // Only the April holiday falls in the range.
    EXPECT_EQ(april.latest().size(), 1);
    await(repository.remove("holiday_20260415"));
    EXPECT_FALSE(exists(yearPath() + "/custom_holidays/holiday_20260415"));
}

// A plain TEST rather than RepositoryTest: it sets up isolated settings, the demo uid in the
// environment and its own cloud fixture.
TEST(SchoolCalendarPathsTest, TheDemoAccountKeepsHolidaysBelowTheYearButEventsBelowItself) {
    const test::IsolatedSettings settings;
    // The demo account's uid is taken from this environment variable for the scope of the test.
    const test::ScopedEnv demoUid("QUILLORY_DEMO_UID", "QuilloryDemoTestAccount00001");
    test::CloudFixture cloud;
    const QString demo = cloud.signInDemo().uid;
    cloud.seed(
        "users/" + demo + "/years/2026/custom_holidays/holiday_20260415",
        {{"name", "개교기념일"}, {"date", stored::timestamp(QDateTime(QDate(2026, 4, 15), QTime(0, 0)))}});
    cloud.seed("users/" + demo + "/schoolEvents/e1",
               {{"title", "운동회"}, {"date", stored::timestamp(QDateTime(QDate(2026, 5, 1), QTime(0, 0)))}});
    // Stored under the year path, where other accounts keep their events. The demo account does
    // not read it, so only e1 appears.
    cloud.seed(
        "users/" + demo + "/years/2026/schoolEvents/e2",
        {{"title", "보이면 안 됨"}, {"date", stored::timestamp(QDateTime(QDate(2026, 5, 1), QTime(0, 0)))}});

    test::StreamProbe<QList<CustomHoliday>> holidays(
        CustomHolidayRepository(&cloud.auth(), &cloud.db(), 2026).watchAll());
    test::StreamProbe<QList<SchoolEvent>> events(
        SchoolEventRepository(&cloud.auth(), &cloud.db(), 2026).watchAll());
    EXPECT_EQ(holidays.latest().value(0).name, QStringLiteral("개교기념일"));
    ASSERT_EQ(events.latest().size(), 1);
    // values().last() is the most recent emission, the same list just checked to hold one event.
    EXPECT_EQ(events.values().last().first().title, QStringLiteral("운동회"));
}

}  // namespace
}  // namespace quillory
