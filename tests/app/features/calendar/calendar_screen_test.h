/*
 * Fixture that signs in a homeroom teacher, or a given account, seeds the school settings and the
 * semester dates of 2026, then starts the app at /calendar on a clock fixed at kCalendarNow. NEIS
 * requests go to a loopback HTTP server through environment variables, so each test scripts its
 * replies. The seed helpers write documents under the teacher's year path; the tests call them
 * before opening the page. Read helpers query the store and poll for counts, and widget helpers
 * reach the screen, its grid and the top dialog. user and uid are shared: teacher() fills them
 * lazily, and tests may set them first to use another account.
 */
#pragma once

#include "app/core/utils/stored_fields.h"
#include "app/core/utils/user_year_doc.h"
#include "app/data/models/school_settings.h"
#include "app/features/calendar/view/calendar_screen.h"
#include "app/features/calendar/widgets/add_local_schedule_dialog.h"
#include "app/features/calendar/widgets/month_grid_view.h"
#include "tests/app/app_test_fixture.h"
#include "tests/support/fake_clock.h"
#include "tests/support/isolated_settings.h"
#include "tests/support/loopback_http_server.h"

#include <QTest>

#include <algorithm>

namespace quillory::test {

inline constexpr int kCalendarYear = 2026;
// Wednesday 15 April 2026, a school day of semester 1.
inline const QDateTime kCalendarNow(QDate(2026, 4, 15), QTime(10, 0));
inline const NeisSchool kCalendarSchool{"B10",      "서울특별시교육청", "7010057", "서울한빛초등학교",
                                        "초등학교", std::nullopt};

// Date fields are stored as the timestamp of that day's midnight.
inline QVariant midnightValue(const QDate& day) {
    return stored::timestamp(QDateTime(day, QTime(0, 0)));
}

// The calendar page of a homeroom teacher signed in on the real store, with a loopback NEIS service.
class CalendarPageTest : public AppTest {
protected:
    // Account, settings and semester dates are in place before the app starts, then the test waits
    // for the page to be reached and visible.
    void openPageAs(const cloud::AuthUser& account, std::optional<NeisSchool> school = std::nullopt,
                    QSize size = {1280, 800}) {
        user = account;
        uid = account.uid;
        skipLegacyMigration(uid);
        cloud.seed("users/" + uid + "/settings/school",
                   SchoolSettings{kCalendarYear, std::move(school), TeacherMode::homeroom}.toJson());
        cloud.seed(yearPath() + "/semesterSettings/current",
                   {{"semester1Start", midnightValue(QDate(2026, 3, 2))},
                    {"semester1End", midnightValue(QDate(2026, 7, 17))},
                    {"semester2Start", midnightValue(QDate(2026, 8, 17))},
                    {"semester2End", midnightValue(QDate(2027, 1, 8))}});
        startApp(QStringLiteral("/calendar"), size);
        ASSERT_TRUE(reaches("/calendar"));
        ASSERT_TRUE(waitUntil([&] { return screen() != nullptr && screen()->isVisible(); }));
    }
    void openPage(std::optional<NeisSchool> school = std::nullopt, QSize size = {1280, 800}) {
        openPageAs(teacher(), std::move(school), size);
    }

    // Signs a new teacher in unless one is signed in already.
    cloud::AuthUser teacher() {
        // Signs in only once, so seeding before and after opening the page uses the same account.
        if (!user) {
            user = cloud.signInNewUser();
            uid = user->uid;
        }
        return *user;
    }
    // The demo account keeps its records on its user document.
    QString yearPath() { return userYearDocPath(teacher().uid, kCalendarYear); }
    // Seeds a one-hour timed schedule from startHour; more overrides any field, for example
    // colorHex or null times.
    void seedSchedule(const QString& id, const QDate& day, const QString& title, int startHour = 9,
                      const QVariantMap& more = {}) {
        QVariantMap data{{"title", title},
                         {"date", midnightValue(day)},
                         {"isAllDay", false},
                         {"startTime", stored::timestamp(QDateTime(day, QTime(startHour, 0)))},
                         {"endTime", stored::timestamp(QDateTime(day, QTime(startHour + 1, 0)))}};
        // insert replaces the default entries with those of more for the same keys.
        data.insert(more);
        cloud.seed(yearPath() + "/localSchedules/" + id, data);
    }
    void seedEvent(const QString& title, const QDate& day, std::optional<QDate> end = std::nullopt) {
        SchoolEvent event;
        event.title = title;
        event.date = day;
        event.endDate = end;
        // The document id comes from the start day and the title.
        cloud.seed(yearPath() + "/schoolEvents/" + SchoolEvent::buildId(day, title), event.toFirestore());
    }
    void seedHoliday(const QString& name, const QDate& day) {
        // Holidays are stored under explicitYearDocPath, not the yearPath the other seed helpers
        // use.
        CustomHoliday holiday{CustomHoliday::buildId(day), name, day, kCalendarNow};
        cloud.seed(explicitYearDocPath(teacher().uid, kCalendarYear) + "/custom_holidays/" + holiday.id,
                   holiday.toFirestore());
    }
    // Documents that LocalSchedule::fromFirestore cannot read are left out of the list.
    QList<LocalSchedule> storedSchedules() {
        const cloud::QuerySnapshot snapshot =
            await(cloud.db().collection(yearPath() + "/localSchedules").get());
        QList<LocalSchedule> schedules;
        for (const auto& document : snapshot.docs()) {
            if (const auto schedule = LocalSchedule::fromFirestore(document.id(), document.data()))
                schedules.append(*schedule);
        }
        return schedules;
    }
    bool storedScheduleCount(int count) {
        return waitUntil([&] { return storedSchedules().size() == count; });
    }
    bool documentExists(const QString& path) { return await(cloud.db().doc(path).get()).exists(); }

    CalendarScreen* screen() { return app->findChild<CalendarScreen*>(); }
    MonthGridView* grid() { return screen()->grid(); }
    const CalendarCellContent& content() { return screen()->cellPainter().content(); }
    void tapDay(const QDate& day) {
        // An empty rect means the day is not in the shown grid, which fails the test.
        const QRectF rect = grid()->dayRect(day);
        ASSERT_FALSE(rect.isEmpty()) << day.toString(Qt::ISODate).toStdString();
        QTest::mouseClick(grid()->viewport(), Qt::LeftButton, {}, rect.center().toPoint());
    }
    // The titles the cell of a day shows on the schedule tab, labels first.
    QStringList cellTexts(const QDate& day) {
        QStringList texts;
        for (const StatusLabel& label : content().labels.value(day))
            texts.append(label.text);
        for (const RichEvent& event : content().schedules.value(day))
            texts.append(event.title);
        return texts;
    }
    bool cellShows(const QDate& day, const QStringList& texts) {
        return waitUntil([&] { return cellTexts(day) == texts; });
    }
    QDate selectedDay() { return container.read(selectedDateProvider).date(); }
    AddLocalScheduleDialog* editor() { return qobject_cast<AddLocalScheduleDialog*>(topDialog()); }
    // Clicks on the layer halfway between its left edge and the dialog, at least 2 pixels in, at
    // mid-height: a dialog at x 400 gets a click at x 200.
    void tapBeside() {
        ui::Dialog* dialog = topDialog();
        QWidget* layer = dialog->parentWidget();
        QTest::mouseClick(layer, Qt::LeftButton, {},
                          QPoint(std::max(2, dialog->geometry().left() / 2), layer->height() / 2));
        drainEvents();
    }
    bool dialogCloses() {
        return waitUntil([&] { return topDialog() == nullptr; });
    }
    // The nth visible button of a name in the top dialog, top to bottom.
    QAbstractButton* nthButton(const QString& name, int index) {
        QList<QAbstractButton*> found;
        for (QAbstractButton* button : topDialog()->findChildren<QAbstractButton*>()) {
            if (button->isVisible() && button->accessibleName() == name)
                found.append(button);
        }
        // Orders by screen y, so index 0 is the topmost match.
        std::sort(found.begin(), found.end(), [](QAbstractButton* a, QAbstractButton* b) {
            return a->mapToGlobal(QPoint()).y() < b->mapToGlobal(QPoint()).y();
        });
        // Returns nullptr when fewer buttons match than index asks for.
        return index < found.size() ? found[index] : nullptr;
    }

    // The app sees kCalendarNow as the current time for the whole test.
    FakeClock clock{kCalendarNow};
    LoopbackHttpServer neis;
    // Points the app's NEIS root at the loopback server.
    ScopedEnv neisRoot{"QUILLORY_NEIS_SERVICE_ROOT", neis.url("/hub").toString().toUtf8()};
    ScopedEnv neisKey{"QUILLORY_NEIS_API_KEY", "0123456789abcdef0123456789abcdef"};
    // Empty until teacher() or openPageAs sets it; uid mirrors its uid.
    std::optional<cloud::AuthUser> user;
    QString uid;
};

}  // namespace quillory::test
