/*
 * Drives the whole app through the class log's automatic hours-adjust dialog against a fake cloud
 * store, for one homeroom class of 2026 whose timetable has 국어 in every period while 수학 carries a
 * target of 300. Before any test acts, the fixture signs in a new user, seeds the school year,
 * semesters, timetable and targets, starts the app on /class-log and selects a spring week. The
 * tests then go through preview, confirmation, apply and take-back while reading the sidebar's 수학
 * row. Others check the dialog's scroll body, its accessible tree, the holiday-table notice and
 * the demo-account guard. Screenshots are taken only when screenshotsWanted() is true.
 */
#include "app/data/models/school_settings.h"
#include "app/data/providers/semester_providers.h"
#include "app/data/providers/shared_data_providers.h"
#include "app/features/class_log/providers/auto_hours_adjust_providers.h"
#include "app/features/class_log/widgets/auto_hours_adjust_preview_section.h"
#include "app/features/class_log/widgets/class_log_right_sidebar.h"
#include "app/features/class_log/widgets/hours_progress_row.h"
#include "app/features/class_management/providers/hours_target_providers.h"
#include "app/features/settings/providers/settings_providers.h"
#include "tests/app/app_test_fixture.h"
#include "tests/app/features/class_log/class_log_fixtures.h"
#include "tests/support/fake_clock.h"

#include <QAccessible>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QTest>
#include <QToolButton>

#include <algorithm>

namespace quillory {
namespace {

using test::await;
using test::midnight;
using test::waitUntil;

// The fake clock stands at 9:00 on kToday, and kSpringMonday opens the same week, so a
// semester-wide preview has changes both before and after today.
constexpr int kYear = 2026;
const QDate kToday(2026, 5, 12);
const QDate kSpringMonday(2026, 5, 11);

// Each test builds its own class through openClassLog or the same steps by hand, because nothing
// is seeded until a user is signed in.
class AutoHoursAdjustAppTest : public test::AppTest {
protected:
    // The settings document goes under the signed-in user's path, and the wait makes sure
    // activeSchoolYearProvider reports 2026 before semesters or timetables for that year are
    // saved.
    void seedSchool(const QString& uid) {
        cloud.seed("users/" + uid + "/settings/school",
                   SchoolSettings{kYear, std::nullopt, TeacherMode::homeroom}.toJson());
        ASSERT_TRUE(waitUntil([&] { return container.read(activeSchoolYearProvider) == kYear; }));
    }
    // A homeroom class with 국어 in every period and 수학 far below its target.
    void seedClass() {
        // Semester 1 runs 2026-03-02 to 07-17 and semester 2 runs 08-17 to 12-31; the dialog's
        // default range for semester 1 comes from these dates.
        await(container.read(semesterSettingsRepoProvider)
                  ->save(test::semesters(QDate(2026, 3, 2), QDate(2026, 7, 17), QDate(2026, 8, 17),
                                         QDate(2026, 12, 31))));
        // Six periods a day of 국어 go into the timetable with the argument 1, so every school day
        // starts with no 수학 at all.
        for (const TimetableEntry& cell : test::uniformTimetable(QStringLiteral("국어"), 6))
            await(container.read(timetableRepositoryProvider)->upsertEntry(cell, 1));
        // 수학 at 300 against 국어 at 100 leaves the adjuster cells to move from 국어 to 수학, and
        // saveRemoving gets an empty removal list.
        SubjectHoursTarget targets;
        targets.semester1 = {{QStringLiteral("국어"), 100}, {QStringLiteral("수학"), 300}};
        await(container.read(subjectHoursRepoProvider)->saveRemoving(targets, {}, 1));
    }
    // This is null until the class log page has been built, which is why rowReads checks it first.
    ClassLogRightSidebar* sidebar() { return app->findChild<ClassLogRightSidebar*>(); }
    // This returns the accessible name of the progress row whose summary subject matches, or an
    // empty string when there is none, so a missing row never equals an expected text.
    QString row(const QString& subject) {
        for (const HoursProgressRow* row : sidebar()->findChildren<HoursProgressRow*>()) {
            if (row->summary().subject == subject)
                return row->accessibleName();
        }
        return {};
    }
    // This polls with the 10000 passed to waitUntil, because sidebar counts change only after the
    // store's writes come back through the providers.
    bool rowReads(const QString& subject, const QString& text) {
        return waitUntil([&] { return sidebar() && row(subject) == text; }, 10000);
    }
    // The seeded class's log on a spring week, its sidebar counted.
    void openClassLog(QSize size = {1280, 800}) {
        const QString uid = cloud.signInNewUser().uid;
        skipLegacyMigration(uid);
        seedSchool(uid);
        seedClass();
        startApp(QStringLiteral("/class-log"), size);
        container.read(selectedWeekProvider.notifier).setState(midnight(kSpringMonday));
        // Reading "수학 0 / 300" proves the targets have loaded and that no log has been counted
        // yet, the baseline that later checks measure against.
        ASSERT_TRUE(rowReads(QStringLiteral("수학"), QStringLiteral("수학 0 / 300")));
    }

    // This is constructed as a member, so the fixed time holds for the whole test, including the
    // app started inside it.
    test::FakeClock clock{QDateTime(kToday, QTime(9, 0))};
};

// This follows a full apply and take-back from the sidebar button, with the sidebar's 수학 count
// tracked at each step.
TEST_F(AutoHoursAdjustAppTest, APreviewIsAppliedAndTakenBackWithTheSidebarFollowing) {
    openClassLog();
    if (screenshotsWanted())
        takeScreenshots("class-log-with-sidebar", [&] { return app.get(); });

    click(QStringLiteral("수업시수 자동 조절"));
    ASSERT_TRUE(dialogOpens(QStringLiteral("수업시수 자동 조절")));
    // The date buttons are filled asynchronously from the semester settings, so the test waits for
    // 시작 to show semester 1's first day before reading 종료.
    ASSERT_TRUE(waitUntil([&] {
        return button(QStringLiteral("시작")) &&
               button(QStringLiteral("시작"))->text() == QStringLiteral("2026. 3. 2. (월)");
    }));
    EXPECT_EQ(button(QStringLiteral("종료"))->text(), QStringLiteral("2026. 7. 17. (금)"));
    EXPECT_TRUE(showsText(QStringLiteral("학기 전체(2026. 3. 2. ~ 2026. 7. 17.)에 자동 분산되어요.")));
    // 적용 stays disabled until a preview exists.
    EXPECT_FALSE(button(QStringLiteral("적용"))->isEnabled());

    click(QStringLiteral("미리보기 생성"));
    ASSERT_TRUE(waitUntil([&] { return button(QStringLiteral("적용"))->isEnabled(); }, 15000));
    const AutoHoursAdjustState previewed = container.read(autoHoursAdjustNotifierProvider);
    ASSERT_TRUE(previewed.preview);
    // n counts every planned cell, and past counts those dated before kToday; the confirmation
    // must cite both numbers.
    const int n = int(previewed.preview->changes.size());
    const int past =
        int(std::count_if(previewed.preview->changes.cbegin(), previewed.preview->changes.cend(),
                          [](const AutoAdjustCellChange& change) { return change.date < kToday; }));
    ASSERT_GT(past, 0);
    ASSERT_FALSE(previewed.preview->warnings.isEmpty());  // 수학 cannot reach 300 at three a day
    EXPECT_TRUE(showsText(previewed.preview->warnings.join('\n')));
    EXPECT_TRUE(showsText(QStringLiteral("변경 목록 (%1건)").arg(n)));
    if (screenshotsWanted()) {
        // The dialog has brought the preview into view itself.
        const auto showPreview = [&] {
            test::drainEvents();
            return app.get();
        };
        takeScreenshots("auto-hours-adjust", showPreview);
        // Screenshots are also taken at a width of 600, and the window is then restored so the
        // later checks run at the size openClassLog chose.
        app->resize(600, 800);
        takeScreenshots("auto-hours-adjust-600", showPreview);
        app->resize(1280, 800);
    }

    // The write waits a moment: meanwhile the dialog refuses to close.
    cloud.faults().delayCommit(1, std::chrono::milliseconds(1500));
    click(QStringLiteral("적용"));
    // The second 적용 belongs to this confirmation dialog, whose title carries n.
    ASSERT_TRUE(dialogOpens(QStringLiteral("수업일지 %1칸을 바꿀까요?").arg(n)));
    EXPECT_TRUE(
        showsText(QStringLiteral("미리보기에 나온 %1칸의 과목이 바뀌어요.\n(오늘보다 지난 날짜 %2칸 포함)\n\n"
                                 "적용한 뒤에도 이 창을 닫기 전에는 [되돌리기]로 한 번에 원래대로 돌릴 수 "
                                 "있어요.")
                      .arg(n)
                      .arg(past)));
    click(QStringLiteral("적용"));
    ASSERT_TRUE(waitUntil([&] {
        // The dialog's close button changes its accessible text and becomes disabled while the
        // delayed commit is pending.
        auto* close = shown<QToolButton>(QStringLiteral("진행 중에는 닫을 수 없어요"));
        return close && !close->isEnabled();
    }));
    // An Escape sent to the top dialog during the write must not close it: after the events are
    // drained, the adjust dialog is still on top.
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(topDialog(), &escape);
    test::drainEvents();
    EXPECT_EQ(topDialog()->accessibleName(), QStringLiteral("수업시수 자동 조절"));

    ASSERT_TRUE(showsMessage(QStringLiteral("%1건 적용 완료").arg(n)));
    EXPECT_TRUE(showsText(QStringLiteral("%1칸 적용 완료. 사이드바 시수가 갱신되었어요.").arg(n)));
    EXPECT_NE(shown<QPushButton>(QStringLiteral("닫기")), nullptr);  // the footer's, in place of "취소"
    // The sidebar's 수학 count rises by exactly n, so the test expects every planned change in this
    // setup to turn a cell into 수학.
    EXPECT_TRUE(rowReads(QStringLiteral("수학"), QStringLiteral("수학 %1 / 300").arg(n)));

    // Taking back puts the stored cells back to their timetable subject, and the sidebar returns
    // to 0.
    click(QStringLiteral("되돌리기 (적용 취소)"));
    ASSERT_TRUE(showsMessage(QStringLiteral("되돌렸어요. 바꾼 칸이 원래 시간표 과목으로 돌아갔어요.")));
    EXPECT_TRUE(rowReads(QStringLiteral("수학"), QStringLiteral("수학 0 / 300")));
    // The dialog takes the finished state on its next turn; until then its buttons are the busy ones.
    ASSERT_TRUE(waitUntil(
        [&] { return button(QStringLiteral("닫기")) && button(QStringLiteral("닫기"))->isEnabled(); }));
    // Once the dialog has closed, no top dialog remains.
    click(QStringLiteral("닫기"));
    EXPECT_TRUE(waitUntil([&] { return topDialog() == nullptr; }));
}

// In a short window the result of an apply and its take-back come into view at once: a click meant for the
// take-back must not land on the footer's "닫기".
TEST_F(AutoHoursAdjustAppTest, AfterAnApplyTheTakeBackIsInViewInAShortWindow) {
    // A height of 520 leaves too little room for the body to show the apply result and its footer
    // together without scrolling.
    openClassLog({1280, 520});
    click(QStringLiteral("수업시수 자동 조절"));
    ASSERT_TRUE(dialogOpens(QStringLiteral("수업시수 자동 조절")));
    ASSERT_TRUE(waitUntil([&] {
        return button(QStringLiteral("미리보기 생성")) &&
               button(QStringLiteral("미리보기 생성"))->isEnabled();
    }));
    click(QStringLiteral("미리보기 생성"));
    ASSERT_TRUE(waitUntil([&] { return button(QStringLiteral("적용"))->isEnabled(); }, 15000));
    click(QStringLiteral("적용"));
    ASSERT_TRUE(
        dialogOpens(QStringLiteral("수업일지 %1칸을 바꿀까요?")
                        .arg(container.read(autoHoursAdjustNotifierProvider).preview->changes.size())));
    click(QStringLiteral("적용"));
    // The button's top-left corner is mapped into the scroll viewport's coordinates, and the
    // button's whole rectangle must fit in the viewport. The check is false while the button is
    // missing or not inside the body's scroll area.
    const auto takeBackInView = [&] {
        QAbstractButton* takeBack = button(QStringLiteral("되돌리기 (적용 취소)"));
        QScrollArea* body = topDialog()->findChild<QScrollArea*>();
        if (!takeBack || !body || !body->isAncestorOf(takeBack))
            return false;
        const QRect shown(takeBack->mapTo(body->viewport(), QPoint()), takeBack->size());
        return body->viewport()->rect().contains(shown);
    };
    EXPECT_TRUE(waitUntil(takeBackInView, 15000));
    if (screenshotsWanted())
        takeScreenshots("auto-hours-adjust-applied", [&] { return app.get(); });
}

// A preview made from the keyboard comes into view at once, its change list with its title, and the body's
// top edge cuts no heading or row in half (the generate button, disabled while it works, passed the focus
// down the body, which scrolled after it).
TEST_F(AutoHoursAdjustAppTest, APreviewComesIntoViewWithNothingCutAtTheTop) {
    // Each height gets a freshly signed-in user and a new app, because the app is reset at the end
    // of each pass.
    for (const int height : {800, 520}) {
        SCOPED_TRACE(height);
        openClassLog({1280, height});
        click(QStringLiteral("수업시수 자동 조절"));
        ASSERT_TRUE(dialogOpens(QStringLiteral("수업시수 자동 조절")));
        ASSERT_TRUE(waitUntil([&] {
            return button(QStringLiteral("미리보기 생성")) &&
                   button(QStringLiteral("미리보기 생성"))->isEnabled();
        }));
        // Giving focus with a tab reason and pressing Space starts the preview from the keyboard,
        // the path in which the disabled generate button hands focus down the body.
        button(QStringLiteral("미리보기 생성"))->setFocus(Qt::TabFocusReason);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
        ASSERT_TRUE(waitUntil([&] { return button(QStringLiteral("적용"))->isEnabled(); }, 15000));
        // Draining events lets the scroll that follows the moved focus finish before any position
        // is measured.
        test::drainEvents();

        auto* body = topDialog()->findChild<QScrollArea*>();
        auto* preview = topDialog()->findChild<AutoHoursAdjustPreviewSection*>();
        ASSERT_TRUE(body && preview);
        // The change list's rectangle in viewport coordinates must lie wholly inside the viewport,
        // so both the list and its title are in view.
        const QRect changes(preview->changes()->mapTo(body->viewport(), QPoint()),
                            preview->changes()->size());
        EXPECT_TRUE(body->viewport()->rect().contains(changes)) << changes.y() << " " << changes.height();
        for (const QLabel* label : body->widget()->findChildren<QLabel*>()) {
            if (!label->isVisible())
                continue;
            const int top = label->mapTo(body->viewport(), QPoint()).y();
            // A label counts as cut when its top is above the viewport while its bottom is still
            // below the viewport's top edge. Labels entirely above or entirely inside pass.
            EXPECT_FALSE(top < 0 && top + label->height() > 0) << label->text().toStdString();
        }
        // The visible dialog title must be at least as tall as its size hint, so a squeezed header
        // would fail here.
        for (const QLabel* label : topDialog()->findChildren<QLabel*>()) {
            if (label->text() == QStringLiteral("수업시수 자동 조절") && label->isVisible()) {
                EXPECT_GE(label->height(), label->sizeHint().height());
            }
        }
        // Resetting the app removes this pass's windows, so the next height's finds cannot match
        // stale widgets.
        app.reset();
    }
}

// A note the dialog does not show says nothing to a screen reader either: with subjects to lock, "기준시수가
// 등록된 과목이 없어요." is nowhere in the dialog's accessible tree.
TEST_F(AutoHoursAdjustAppTest, HiddenNotesSayNothingToScreenReaders) {
    openClassLog();
    click(QStringLiteral("수업시수 자동 조절"));
    ASSERT_TRUE(dialogOpens(QStringLiteral("수업시수 자동 조절")));
    // The 국어 lock button appears only after the candidate subjects have loaded, which is the state
    // in which the no-target note must be hidden.
    ASSERT_TRUE(waitUntil([&] { return button(QStringLiteral("국어")) != nullptr; }));
    QStringList hiddenTexts;
    // The walk is a std::function so that the lambda can call itself on each child.
    const std::function<void(QAccessibleInterface*)> visit = [&](QAccessibleInterface* node) {
        // A button speaks for its own insides (the working text of a busy button).
        if (node->role() == QAccessible::Button)
            return;
        const QString name = node->text(QAccessible::Name);
        // Only invisible static text with a non-empty name is collected, so any hidden label that
        // still has a name fails the comparison below.
        if (node->state().invisible && node->role() == QAccessible::StaticText && !name.isEmpty())
            hiddenTexts.append(name);
        for (int i = 0; i < node->childCount(); ++i)
            visit(node->child(i));
    };
    visit(QAccessible::queryAccessibleInterface(topDialog()));
    EXPECT_EQ(hiddenTexts, QStringList());
}

// A semester reaching past the built-in holiday table: the adjuster would count its unknown public holidays
// as school days, so the dialog says so for that semester only.
TEST_F(AutoHoursAdjustAppTest, ASemesterPastTheHolidayTableShowsTheNotice) {
    const QString uid = cloud.signInNewUser().uid;
    skipLegacyMigration(uid);
    seedSchool(uid);
    // The second semester ends on 2031-01-08, in a year the built-in holiday table does not cover,
    // while the first stays inside 2026. No timetable or targets are seeded here.
    await(container.read(semesterSettingsRepoProvider)
              ->save(test::semesters(QDate(2026, 3, 2), QDate(2026, 7, 17), QDate(2026, 8, 17),
                                     QDate(2031, 1, 8))));
    startApp(QStringLiteral("/class-log"));
    // The sidebar is the first sign that the page is up and that its button can be clicked.
    ASSERT_TRUE(waitUntil([&] { return sidebar() != nullptr; }, 10000));
    click(QStringLiteral("수업시수 자동 조절"));
    ASSERT_TRUE(dialogOpens(QStringLiteral("수업시수 자동 조절")));
    const QString notice = QStringLiteral("2031년 공휴일 정보가 없어요. 공휴일은 직접 추가해 주세요.");
    const auto noticeShown = [&] {
        for (const QLabel* label : topDialog()->findChildren<QLabel*>()) {
            if (label->isVisible() && label->text() == notice)
                return true;
        }
        return false;
    };
    ASSERT_TRUE(waitUntil([&] {
        return button(QStringLiteral("시작")) &&
               button(QStringLiteral("시작"))->text() == QStringLiteral("2026. 3. 2. (월)");
    }));
    // The dialog opens on semester 1, so the notice must be absent until the date buttons have
    // settled on that semester.
    EXPECT_FALSE(noticeShown());
    // Switching to semester 2 shows the notice, and switching back hides it again, so the notice
    // follows the chosen semester rather than any saved one.
    click(QStringLiteral("2학기"));
    EXPECT_TRUE(waitUntil(noticeShown));
    click(QStringLiteral("1학기"));
    EXPECT_TRUE(waitUntil([&] { return !noticeShown(); }));
}

TEST_F(AutoHoursAdjustAppTest, TheDemoAccountGetsTheGuardsMessageAndNoDialog) {
    // A demo sign-in is enough to trip the guard, and the same seeding steps run as for a real
    // user.
    const QString uid = cloud.signInDemo().uid;
    skipLegacyMigration(uid);
    seedSchool(uid);
    startApp(QStringLiteral("/class-log"));
    ASSERT_TRUE(waitUntil([&] { return sidebar() != nullptr; }, 10000));
    click(QStringLiteral("수업시수 자동 조절"));
    EXPECT_TRUE(showsMessage(QStringLiteral(
        "체험 모드에서는 저장·수정이 제한돼요. 가입하면 내 반 데이터로 자유롭게 사용할 수 있어요.")));
    // The guard shows its message instead of the dialog, so no top dialog exists afterwards.
    EXPECT_EQ(topDialog(), nullptr);
}

}  // namespace
}  // namespace quillory
