/*
 * Drives the class-management setup sections end to end through the app test fixture: semester
 * dates, own subjects, school events and holidays, then the calendar's sidebar add rows and the
 * demo account. Each test signs a user in, which seeds school settings unless the account is a
 * demo. It then starts the app on a route, clicks widgets by caption and waits for the UI to
 * settle. It checks both what is shown and what the repositories read back from the fake cloud.
 * Subclasses pass provider overrides to the fixture constructor to fail the semester load, slow
 * subject writes or read another account's subjects. Cloud faults are armed just before the click
 * whose write they target.
 */
#include "app/data/providers/semester_providers.h"
#include "app/data/providers/shared_data_providers.h"
#include "app/features/calendar/providers/calendar_providers.h"
#include "app/features/class_management/providers/class_info_providers.h"
#include "app/features/class_management/providers/school_event_providers.h"
#include "app/features/class_management/providers/signed_in_user.h"
#include "app/features/class_management/widgets/custom_holiday_dialog.h"
#include "app/features/class_management/widgets/custom_subject_chip.h"
#include "app/features/class_management/widgets/custom_subject_section.h"
#include "app/features/class_management/widgets/event_editor_pieces.h"
#include "app/features/class_management/widgets/event_period_line.h"
#include "app/features/class_management/widgets/extra_vacation_edit_dialog.h"
#include "app/features/class_management/widgets/school_event_edit_dialog.h"
#include "app/features/class_management/widgets/school_event_section.h"
#include "app/features/class_management/widgets/school_event_tiles.h"
#include "app/features/class_management/widgets/semester_settings_section.h"
#include "app/features/demo/services/demo_guard.h"
#include "platform/cloud/values.h"
#include "platform/state/first_value.h"
#include "platform/ui/date_picker_dialog.h"
#include "platform/ui/icons.h"
#include "platform/ui/text_field.h"
#include "tests/app/app_test_fixture.h"
#include "tests/support/input_method.h"
#include "tests/support/wait.h"

#include <QCalendarWidget>
#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>

namespace quillory {
namespace {

using test::waitUntil;

// Academic year written into the seeded school settings and expected back in saved semester
// settings; every date the tests pick lies in this year.
constexpr int kYear = 2026;

// Fixture holding the signed-in uid and helpers that act through captions and read state back
// through the providers in `container`.
class SetUpSectionsTest : public test::AppTest {
protected:
    using test::AppTest::AppTest;

    // Must run before openPage when a test needs a mode other than homeroom or wants to seed
    // documents under the uid, because openPage signs in only while uid is still empty.
    void signIn(const cloud::AuthUser& user, TeacherMode mode = TeacherMode::homeroom) {
        // Stored so helpers such as storedOwnSubjects can build document paths under this user.
        uid = user.uid;
        skipLegacyMigration(uid);
        // Demo accounts get no seeded school settings document; isDemo has to be set before this
        // call.
        if (!isDemo)
            cloud.seed("users/" + uid + "/settings/school",
                       SchoolSettings{kYear, std::nullopt, mode}.toJson());
    }
    // `mode` takes effect only when this call does the signing in; a test that already called
    // signIn keeps the mode it chose there.
    void openPage(TeacherMode mode = TeacherMode::homeroom) {
        if (uid.isEmpty())
            signIn(cloud.signInNewUser(), mode);
        // The app starts only after sign-in and seeding, so the first read of the page already
        // sees the seeded documents.
        startApp(QStringLiteral("/class-management"));
        ASSERT_TRUE(reaches("/class-management"));
        // The event section being present is taken as the sign that the page has built its
        // sections.
        ASSERT_TRUE(waitUntil([&] { return shown<SchoolEventSection>() != nullptr; }));
    }
    // Whether a label reads the text now (showsText waits for one to appear).
    bool labelVisible(const QString& text) {
        // Scans every label under the app window and counts only visible ones, so a hint that is
        // hidden but not deleted reads as gone.
        for (QLabel* label : app->findChildren<QLabel*>()) {
            if (label->isVisible() && label->text() == text)
                return true;
        }
        return false;
    }

    // Waits for the card, then opens it only when folded, so calling this on an open card never
    // folds it.
    template <typename Card>
    Card* expand() {
        Card* card = nullptr;
        // An EXPECT rather than an ASSERT: when the card never shows, the failure is recorded and
        // nullptr is returned to the caller.
        EXPECT_TRUE(waitUntil([&] { return (card = shown<Card>()) != nullptr; }));
        // Clicking the header toggles the card, which is why the expanded state is checked first.
        if (card && !card->isExpanded())
            card->header()->click();
        return card;
    }
    // Answers the open date picker with `day`.
    void pickDay(const QString& caption, const QDate& day) {
        // `caption` names the button that opens the picker, so the picker answers for that one
        // date field.
        click(caption);
        ASSERT_TRUE(dialogOpens(QStringLiteral("날짜 선택")));
        topDialog()->findChild<QCalendarWidget*>()->setSelectedDate(day);
        click(QStringLiteral("확인"));
        // Waits only until the picker is no longer on top, because another dialog, such as an
        // event editor, can stay open beneath it.
        ASSERT_TRUE(
            waitUntil([&] { return !topDialog() || topDialog()->title() != QStringLiteral("날짜 선택"); }));
        test::drainEvents();  // the picked day reaches its owner
    }
    // Selecting all before inserting replaces whatever the field held, so repeated calls in a loop
    // never append to the last input.
    void typeInto(ui::TextField* field, const QString& text) {
        field->edit()->setFocus();
        field->edit()->selectAll();
        field->edit()->insert(text);
    }

    // Reads the first value the repository's watch stream yields, so it reports what is stored,
    // not what the section shows.
    QList<SchoolEvent> storedEvents() {
        return test::await(state::firstValue(container.read(schoolEventRepoProvider)->watchAll()));
    }
    QList<CustomHoliday> storedHolidays() {
        return test::await(state::firstValue(container.read(customHolidayRepoProvider)->watchAll()));
    }
    void storeEvent(const SchoolEvent& event) {
        test::await(container.read(schoolEventRepoProvider)->save(event));
    }
    void storeHoliday(const QString& name, const QDate& day) {
        test::await(
            container.read(customHolidayRepoProvider)
                ->add(CustomHoliday{CustomHoliday::buildId(day), name, day, QDateTime::currentDateTime()}));
    }
    // Reads the raw cloud document rather than a repository, so entries come back exactly as
    // written, trailing spaces included.
    QStringList storedOwnSubjects() {
        return test::await(cloud.db().doc("users/" + uid + "/settings/customSubjects").get())
            .data()
            .value("subjects")
            .toStringList();
    }
    // std::nullopt means no semester settings document has been written yet.
    std::optional<SemesterSettings> storedSemesters() {
        return test::await(state::firstValue(container.read(semesterSettingsRepoProvider)->watch()));
    }

    // Adds an event through the editor opened by `opener` on the day and with the title given.
    void addEventThroughEditor(const QString& opener, const QDate& day, const QString& title) {
        click(opener);
        ASSERT_TRUE(dialogOpens(QStringLiteral("행사 추가")));
        pickDay(QStringLiteral("행사일"), day);
        type(QStringLiteral("제목"), title);
        click(QStringLiteral("저장"));
    }

    // Empty until signIn runs; openPage tests it to decide whether to sign a fresh user in.
    QString uid;
    // Set by the demo test before signIn so no school settings are seeded for the demo account.
    bool isDemo = false;
};

// With nothing saved, the folded card's summary reads as the unsaved-default state, and the
// expanded card shows the default dates with a hint to save them.
TEST_F(SetUpSectionsTest, SemesterDatesStartFromTheDefaultsAndAreSavedWithTheExtraVacations) {
    openPage();
    auto* card = shown<SemesterSettingsSection>();
    ASSERT_NE(card, nullptr);
    ASSERT_TRUE(waitUntil(
        [&] { return card->header()->summaryLabel()->text() == QStringLiteral("저장 전 (기본 날짜)"); }));
    expand<SemesterSettingsSection>();
    EXPECT_TRUE(
        showsText(QStringLiteral("아직 저장 전이에요. 기본 날짜를 넣어 두었으니 확인하고 [저장]을 눌러야 "
                                 "수업일지에 적용돼요.")));
    EXPECT_EQ(button(QStringLiteral("1학기 시작일"))->text(), QStringLiteral("2026-03-02"));
    EXPECT_EQ(button(QStringLiteral("2학기 종료일"))->text(), QStringLiteral("2026-12-31"));

    // Semester 2 may not start on semester 1's last day; nothing is written.
    pickDay(QStringLiteral("2학기 시작일"), QDate(2026, 7, 18));
    click(QStringLiteral("저장"));
    EXPECT_TRUE(showsMessage(QStringLiteral("2학기 시작일은 1학기 종료일 이후여야 해요")));
    EXPECT_EQ(storedSemesters(), std::nullopt);

    // The vacation chips follow the unsaved dates.
    pickDay(QStringLiteral("2학기 시작일"), QDate(2026, 8, 17));
    EXPECT_TRUE(waitUntil(
        [&] { return shown<QWidget>(QStringLiteral("여름방학 2026-07-19~2026-08-16")) != nullptr; }));

    click(QStringLiteral("추가"));
    ASSERT_TRUE(dialogOpens(QStringLiteral("추가 방학 등록")));
    // The end day is picked before the start day, so the dialog must accept the two dates in
    // either order.
    pickDay(QStringLiteral("종료일"), QDate(2026, 5, 8));
    pickDay(QStringLiteral("시작일"), QDate(2026, 5, 4));
    auto* vacationDialog = qobject_cast<ExtraVacationEditDialog*>(topDialog());
    ASSERT_NE(vacationDialog, nullptr);
    // Typed with two leading spaces, then a syllable is sent through the input method; the stored
    // label "재량휴" shows the spaces are trimmed and the composed syllable is kept.
    typeInto(vacationDialog->labelField(), QStringLiteral("  재량"));
    test::sendInputMethod(vacationDialog->labelField()->edit(), {{"", "ㅎ"}, {"", "휴"}});
    EXPECT_FALSE(vacationDialog->barrierDismissible());  // typed text survives a stray tap
    click(QStringLiteral("저장"));
    // The dialog's save changes only the card's working copy, which the next check confirms by
    // finding nothing stored.
    ASSERT_TRUE(waitUntil([&] { return card->extraVacations().size() == 1; }));
    EXPECT_EQ(card->extraVacations()[0].label, std::optional<QString>("재량휴"));
    EXPECT_EQ(storedSemesters(), std::nullopt);  // only "저장" writes

    // The vacation dialog is closed by now, so this click reaches the card's own save button.
    click(QStringLiteral("저장"));
    EXPECT_TRUE(showsMessage(QStringLiteral("학기 설정을 저장했습니다")));
    const std::optional<SemesterSettings> stored = storedSemesters();
    ASSERT_TRUE(stored.has_value());
    EXPECT_EQ(SemesterDates::of(*stored), (SemesterDates{QDate(2026, 3, 2), QDate(2026, 7, 18),
                                                         QDate(2026, 8, 17), QDate(2026, 12, 31)}));
    ASSERT_EQ(stored->extraVacations.size(), 1);
    EXPECT_EQ(stored->extraVacations[0].label, std::optional<QString>("재량휴"));
    EXPECT_EQ(stored->academicYear, kYear);
    // Waits for the hint to go away, which showsText cannot do because it waits for text to
    // appear.
    EXPECT_TRUE(waitUntil([&] {
        return !labelVisible(
            QStringLiteral("아직 저장 전이에요. 기본 날짜를 넣어 두었으니 확인하고 [저장]을 눌러야 "
                           "수업일지에 적용돼요."));
    }));
    // Folding the card brings its summary back, which no longer shows the unsaved-default text
    // once settings are stored.
    card->header()->click();
    EXPECT_NE(card->header()->summaryLabel()->text(), QStringLiteral("저장 전 (기본 날짜)"));
}

// A failed commit keeps the picked date in the card and re-enables save, so the user can retry
// without picking again.
TEST_F(SetUpSectionsTest, AFailedSemesterSaveKeepsTheWorkingCopy) {
    openPage();
    auto* card = expand<SemesterSettingsSection>();
    // Save turns enabled once the settings load has settled; picking earlier could race that load.
    ASSERT_TRUE(waitUntil([&] { return card->saveButton()->isEnabled(); }));
    pickDay(QStringLiteral("1학기 종료일"), QDate(2026, 7, 24));
    // Only the next commit fails, so the save below is the write that gets refused.
    cloud.faults().failCommit(1);
    click(QStringLiteral("저장"));
    EXPECT_TRUE(showsMessage(QStringLiteral("학기 설정을 저장하지 못했어요. 인터넷 연결을 확인해 주세요.")));
    EXPECT_TRUE(waitUntil([&] { return card->saveButton()->isEnabled(); }));
    EXPECT_EQ(card->dates().semester1End, QDate(2026, 7, 24));
    EXPECT_EQ(storedSemesters(), std::nullopt);
}

// Makes the semester settings provider report a cloud error instead of a value, so the section
// starts in its load-failed state.
class FailedSemesterLoadTest : public SetUpSectionsTest {
protected:
    FailedSemesterLoadTest()
        : SetUpSectionsTest({semesterSettingsProvider.overrideWithValue(
              state::AsyncValue<std::optional<SemesterSettings>>::error(std::make_exception_ptr(
                  cloud::CloudError(QStringLiteral("data-loss"), QStringLiteral("bad page")))))}) {}
};

// The section shows a fixed load-error message, offers no date buttons and keeps save disabled, so
// nothing can overwrite settings that were never read.
TEST_F(FailedSemesterLoadTest, NothingCanBeSavedOverSettingsThatFailedToLoad) {
    openPage();
    auto* card = expand<SemesterSettingsSection>();
    EXPECT_TRUE(showsText(QStringLiteral("학기 설정을 불러오지 못했어요: 저장된 데이터를 읽을 수 없어요")));
    EXPECT_EQ(button(QStringLiteral("1학기 시작일")), nullptr);
    EXPECT_FALSE(card->saveButton()->isEnabled());
}

// The seeded entry carries a trailing space; the count label reading 1/20 shows it was loaded.
TEST_F(SetUpSectionsTest, OwnSubjectsAreAddedNormalisedAndRefusedWithTheirMessages) {
    signIn(cloud.signInNewUser());
    cloud.seed("users/" + uid + "/settings/customSubjects", {{"subjects", QVariantList{"코딩 "}}});
    openPage();
    auto* section = shown<CustomSubjectSection>();
    ASSERT_TRUE(waitUntil([&] { return section->countLabel()->text() == QStringLiteral("1/20"); }));

    const struct {
        const char* typed;
    } refused[] = {{"__코딩"}, {"국어"}, {"자율활동"}, {"열세글자가넘는과목이름이요"}, {"코딩"}, {"  "}};
    for (const auto& c : refused) {
        typeInto(section->inputField(), QString::fromUtf8(c.typed));
        click(QStringLiteral("추가"));
        // The typed input is streamed after a failure so the log names the case.
        EXPECT_TRUE(waitUntil([&] { return !messageBarText().isEmpty(); })) << c.typed;
        EXPECT_EQ(section->inputField()->text(), QString::fromUtf8(c.typed));  // kept to be mended
        // Hiding the bar makes the next iteration's wait see a fresh message rather than this one.
        ui::MessageBar::hideCurrent(app.get());
    }
    // The refusals wrote nothing, and the seeded entry keeps its trailing space, so existing
    // entries are not rewritten.
    EXPECT_EQ(storedOwnSubjects(), QStringList{"코딩 "});

    // Stored as "로봇 과학": the ends are trimmed and the inner run of spaces becomes one.
    typeInto(section->inputField(), QStringLiteral("  로봇   과학 "));
    click(QStringLiteral("추가"));
    EXPECT_EQ(section->inputField()->text(), QString());
    EXPECT_TRUE(waitUntil([&] { return section->countLabel()->text() == QStringLiteral("2/20"); }));
    EXPECT_EQ(storedOwnSubjects(), (QStringList{"코딩 ", "로봇 과학"}));

    // Enter while a syllable is being composed adds the whole syllable, then empties the field.
    section->inputField()->edit()->setFocus();
    // The sequence ends with "미" committed and "디" still composing; Return must commit that
    // syllable before adding, giving "미디".
    test::sendInputMethod(section->inputField()->edit(), {{"", "ㅁ"}, {"", "미"}, {"미", "ㄷ"}, {"", "디"}});
    QTest::keyClick(section->inputField()->edit(), Qt::Key_Return);
    EXPECT_TRUE(waitUntil([&] { return storedOwnSubjects().contains(QStringLiteral("미디")); }));
    // shownText includes any composition left in the field, so an empty result shows nothing is
    // left behind.
    EXPECT_EQ(section->inputField()->shownText(), QString());
}

// Twenty seeded entries fill the list to 20/20, so a twenty-first is refused and the stored list
// keeps exactly twenty.
TEST_F(SetUpSectionsTest, TwentyOwnSubjectsAreTheLimit) {
    signIn(cloud.signInNewUser());
    QVariantList twenty;
    for (int i = 1; i <= 20; ++i)
        twenty.append(QStringLiteral("과목%1").arg(i));
    cloud.seed("users/" + uid + "/settings/customSubjects", {{"subjects", twenty}});
    openPage();
    auto* section = shown<CustomSubjectSection>();
    ASSERT_TRUE(waitUntil([&] { return section->countLabel()->text() == QStringLiteral("20/20"); }));
    typeInto(section->inputField(), QStringLiteral("스물하나"));
    click(QStringLiteral("추가"));
    EXPECT_TRUE(waitUntil([&] { return !messageBarText().isEmpty(); }));
    EXPECT_EQ(storedOwnSubjects().size(), 20);
}

// Cancelling the confirmation must leave both entries stored; only confirming removes "코딩".
TEST_F(SetUpSectionsTest, OwnSubjectsAreRemovedAfterTheConfirmationAndAFailedAddGivesTheNameBack) {
    signIn(cloud.signInNewUser());
    cloud.seed("users/" + uid + "/settings/customSubjects", {{"subjects", QVariantList{"코딩", "미디어"}}});
    openPage();
    auto* section = shown<CustomSubjectSection>();
    ASSERT_TRUE(waitUntil([&] { return button(QStringLiteral("코딩 삭제")) != nullptr; }));
    click(QStringLiteral("코딩 삭제"));
    ASSERT_TRUE(dialogOpens(QStringLiteral("\"코딩\" 과목 삭제")));
    click(QStringLiteral("취소"));
    ASSERT_TRUE(waitUntil([&] { return topDialog() == nullptr; }));
    EXPECT_EQ(storedOwnSubjects(), (QStringList{"코딩", "미디어"}));
    click(QStringLiteral("코딩 삭제"));
    ASSERT_TRUE(dialogOpens(QStringLiteral("\"코딩\" 과목 삭제")));
    click(QStringLiteral("삭제"));
    EXPECT_TRUE(waitUntil([&] { return storedOwnSubjects() == QStringList{"미디어"}; }));

    // Only the next commit fails, so the add below fails, the message appears and the name stays
    // in the field for another try.
    cloud.faults().failCommit(1);
    typeInto(section->inputField(), QStringLiteral("로봇"));
    click(QStringLiteral("추가"));
    EXPECT_TRUE(showsMessage(QStringLiteral("과목을 추가하지 못했어요. 잠시 후 다시 시도해 주세요.")));
    EXPECT_EQ(section->inputField()->text(), QStringLiteral("로봇"));
    EXPECT_EQ(storedOwnSubjects(), QStringList{"미디어"});
}

// Builds the subject repository with a 100 ms argument, for the signed-in user only.
class SlowOwnSubjectsTest : public SetUpSectionsTest {
protected:
    SlowOwnSubjectsTest()
        : SetUpSectionsTest({customSubjectsRepositoryProvider.overrideWith(
              [](state::Ref& ref) -> std::shared_ptr<CustomSubjectsRepository> {
                  const std::optional<QString> user = ref.watch(signedInUserIdProvider);
                  // With nobody signed in there is no repository to build.
                  if (!user)
                      return nullptr;
                  return std::make_shared<CustomSubjectsRepository>(ref.watch(firestoreProvider), *user,
                                                                    std::chrono::milliseconds(100));
              })}) {}
};

TEST_F(SlowOwnSubjectsTest, ASlowWriteSaysItWillBeSavedLater) {
    openPage();
    auto* section = shown<CustomSubjectSection>();
    // The commit is held back 1500 ms, longer than the 100 ms given to the repository; the test
    // expects the slow-write message and an emptied field instead of a failure.
    cloud.faults().delayCommit(1, std::chrono::milliseconds(1500));
    typeInto(section->inputField(), QStringLiteral("로봇"));
    click(QStringLiteral("추가"));
    EXPECT_TRUE(showsMessage(QStringLiteral("인터넷 연결이 느려요. 연결되면 자동으로 저장돼요.")));
    EXPECT_EQ(section->inputField()->text(), QString());
}

// The own subjects of another account: the live read is refused.
class RefusedOwnSubjectsTest : public SetUpSectionsTest {
protected:
    // Unlike the slow override, this one ignores the signed-in user and always reads under the
    // fixed id.
    RefusedOwnSubjectsTest()
        : SetUpSectionsTest({customSubjectsRepositoryProvider.overrideWith([](state::Ref& ref) {
              return std::make_shared<CustomSubjectsRepository>(ref.watch(firestoreProvider),
                                                                QStringLiteral("someone-else"));
          })}) {}
};

TEST_F(RefusedOwnSubjectsTest, NoOwnSubjectIsAddedWhileTheListFailedToLoad) {
    openPage();
    auto* section = shown<CustomSubjectSection>();
    // Waits for the read provider to be in error before typing, so the add meets a list that
    // failed to load.
    ASSERT_TRUE(waitUntil([&] { return container.read(customSubjectsReadProvider).hasError(); }));
    typeInto(section->inputField(), QStringLiteral("로봇"));
    click(QStringLiteral("추가"));
    EXPECT_TRUE(
        showsMessage(QStringLiteral("생성한 과목 목록을 불러오지 못했어요. 잠시 후 다시 시도해 주세요.")));
    // The name stays in the field so it can be added once the list loads.
    EXPECT_EQ(section->inputField()->text(), QStringLiteral("로봇"));
}

// The holiday is stored before any event is added so the editor can refuse its day later.
TEST_F(SetUpSectionsTest, EventsAreAddedEditedAndDeletedFromTheSection) {
    openPage();
    auto* section = expand<SchoolEventSection>();
    ASSERT_TRUE(showsText(QStringLiteral("아직 등록된 행사가 없어요")));
    storeHoliday(QStringLiteral("개교기념일"), QDate(2026, 5, 20));

    addEventThroughEditor(QStringLiteral("행사 추가"), QDate(2026, 5, 15), QStringLiteral("운동회"));
    ASSERT_TRUE(waitUntil([&] { return storedEvents().size() == 1; }));
    const SchoolEvent added = storedEvents().first();
    EXPECT_EQ(added.title, QStringLiteral("운동회"));
    // An event added with default inputs gets category "행사" and counts against teaching hours.
    EXPECT_EQ(added.category, QStringLiteral("행사"));
    EXPECT_TRUE(added.affectsHours);
    EXPECT_TRUE(waitUntil([&] { return shown<EventTile>(QStringLiteral("운동회")) != nullptr; }));

    // The same day and title again: refused, the stored one untouched.
    addEventThroughEditor(QStringLiteral("행사 추가"), QDate(2026, 5, 15), QStringLiteral("운동회"));
    EXPECT_TRUE(showsMessage(QStringLiteral("저장 실패: 같은 날짜에 같은 제목의 행사가 이미 있어요")));
    // A public holiday and a school holiday are refused.
    for (const QDate day : {QDate(2026, 5, 5), QDate(2026, 5, 20)}) {
        ui::MessageBar::hideCurrent(app.get());
        addEventThroughEditor(QStringLiteral("행사 추가"), day, QStringLiteral("체험"));
        EXPECT_TRUE(showsMessage(QStringLiteral("이미 공휴일로 등록된 날짜입니다. 등록할 수 없습니다")));
    }
    // None of the refused saves changed the one stored event.
    EXPECT_EQ(storedEvents(), QList<SchoolEvent>{added});

    // An edit keeps the end date, memo and category the editor does not show.
    SchoolEvent trip;
    trip.title = QStringLiteral("수학여행");
    trip.date = QDate(2026, 6, 8);
    trip.endDate = QDate(2026, 6, 10);
    trip.category = QStringLiteral("시수외");
    trip.memo = QStringLiteral("버스 2대");
    // The id is built from the original date and title, and the edited event must keep it.
    trip.id = SchoolEvent::buildId(trip.date, trip.title);
    storeEvent(trip);
    EventTile* tile = nullptr;
    ASSERT_TRUE(waitUntil([&] { return (tile = shown<EventTile>(QStringLiteral("수학여행"))) != nullptr; }));
    tile->editButton()->click();
    ASSERT_TRUE(dialogOpens(QStringLiteral("행사 편집")));
    type(QStringLiteral("제목"), QStringLiteral("현장체험학습"));
    click(QStringLiteral("저장"));
    ASSERT_TRUE(waitUntil([&] { return shown<EventTile>(QStringLiteral("현장체험학습")) != nullptr; }));
    SchoolEvent expected = trip;
    expected.title = QStringLiteral("현장체험학습");
    const QList<SchoolEvent> stored = storedEvents();
    // The test expects the trip at index 1, after the 2026-05-15 event.
    ASSERT_EQ(stored.size(), 2);
    // The same id after the rename shows the edit updated the stored event in place rather than
    // adding one under a new id.
    EXPECT_EQ(stored[1].id, trip.id);
    EXPECT_EQ(stored[1].endDate, trip.endDate);
    EXPECT_EQ(stored[1].memo, trip.memo);
    EXPECT_EQ(stored[1].category, QStringLiteral("시수외"));
    // With category "시수외" the event does not count against hours, and the edit leaves that so.
    EXPECT_FALSE(stored[1].affectsHours);

    // Deleting asks first; "취소" keeps it. Titles show as typed.
    ui::MessageBar::hideCurrent(app.get());
    shown<EventTile>(QStringLiteral("운동회"))->deleteButton()->click();
    ASSERT_TRUE(dialogOpens(QStringLiteral("행사 삭제")));
    EXPECT_TRUE(showsText(QStringLiteral("\"운동회\" 행사를 삭제하시겠습니까?")));
    click(QStringLiteral("취소"));
    ASSERT_TRUE(waitUntil([&] { return topDialog() == nullptr; }));
    EXPECT_EQ(storedEvents().size(), 2);
    shown<EventTile>(QStringLiteral("운동회"))->deleteButton()->click();
    ASSERT_TRUE(dialogOpens(QStringLiteral("행사 삭제")));
    click(QStringLiteral("삭제"));
    EXPECT_TRUE(waitUntil([&] { return storedEvents().size() == 1; }));
    EXPECT_EQ(messageBarText(), QString());  // the section tells failures only
    // Folding the section brings its summary back: one event left and the one holiday stored
    // earlier.
    section->header()->click();
    EXPECT_EQ(section->header()->summaryLabel()->text(), QStringLiteral("행사 1 · 공휴일 1"));
}

// The camp spans 2026-06-10 to 06-12, so 06-11 is inside it, and 06-15 holds a stored holiday.
TEST_F(SetUpSectionsTest, HolidaysAreRefusedOnTakenDaysAndAddedOnFreeOnes) {
    openPage();
    expand<SchoolEventSection>();
    SchoolEvent camp;
    camp.title = QStringLiteral("수련회");
    camp.date = QDate(2026, 6, 10);
    camp.endDate = QDate(2026, 6, 12);
    storeEvent(camp);
    storeHoliday(QStringLiteral("재량휴업일"), QDate(2026, 6, 15));

    click(QStringLiteral("공휴일 추가"));
    ASSERT_TRUE(dialogOpens(QStringLiteral("공휴일 추가")));
    // A name of only spaces is refused before any date check runs.
    type(QStringLiteral("이름"), QStringLiteral("   "));
    click(QStringLiteral("저장"));
    EXPECT_TRUE(showsMessage(QStringLiteral("공휴일 이름을 입력해주세요")));
    // Typed with spaces at both ends; the stored name below comes back trimmed.
    type(QStringLiteral("이름"), QStringLiteral(" 개교기념일 "));
    const struct {
        QDate day;
        const char* message;
    } refused[] = {
        {QDate(2026, 6, 6), "이미 공휴일로 등록된 날짜입니다. 등록할 수 없습니다"},
        {QDate(2026, 6, 15), "이미 공휴일로 등록된 날짜입니다. 등록할 수 없습니다"},
        {QDate(2026, 6, 11), "이미 행사가 등록된 날짜입니다. 등록할 수 없습니다"},
    };
    // The date is re-picked each round while the typed name stays in the dialog.
    for (const auto& c : refused) {
        pickDay(QStringLiteral("날짜"), c.day);
        click(QStringLiteral("저장"));
        EXPECT_TRUE(showsMessage(QString::fromUtf8(c.message))) << c.day.toString().toStdString();
        // After each refusal the holiday dialog is still on top and a tap beside it will not close
        // it, so the typed name survives.
        EXPECT_NE(qobject_cast<CustomHolidayDialog*>(topDialog()), nullptr);
        EXPECT_FALSE(topDialog()->barrierDismissible());
    }
    pickDay(QStringLiteral("날짜"), QDate(2026, 6, 16));
    click(QStringLiteral("저장"));
    // Two holidays: the one stored on 06-15 and the new one on 06-16, which the test expects
    // second.
    ASSERT_TRUE(waitUntil([&] { return storedHolidays().size() == 2; }));
    const CustomHoliday added = storedHolidays()[1];
    EXPECT_EQ(added.name, QStringLiteral("개교기념일"));
    // The id is built from the day alone, the same rule storeHoliday uses.
    EXPECT_EQ(added.id, CustomHoliday::buildId(QDate(2026, 6, 16)));
}

// The writes go straight through the repositories while the section stays folded, so only the
// watched counts can move its summary.
TEST_F(SetUpSectionsTest, CollapsedCountsFollowWritesMadeElsewhereAndAFailedListSaysSo) {
    openPage();
    auto* section = shown<SchoolEventSection>();
    ASSERT_TRUE(waitUntil(
        [&] { return section->header()->summaryLabel()->text() == QStringLiteral("행사 0 · 공휴일 0"); }));
    SchoolEvent event;
    event.title = QStringLiteral("<b>운동회</b>");
    event.date = QDate(2026, 5, 15);
    storeEvent(event);
    storeHoliday(QStringLiteral("개교기념일"), QDate(2026, 5, 20));
    EXPECT_TRUE(waitUntil(
        [&] { return section->header()->summaryLabel()->text() == QStringLiteral("행사 1 · 공휴일 1"); }));
    // A folded section holds no tiles, so tiles are built only when it opens.
    EXPECT_TRUE(section->findChildren<EventTile*>().isEmpty());  // a folded card builds its tiles on opening
    expand<SchoolEventSection>();
    // A title with angle brackets must show literally, and the delete button's accessible
    // description carries it unchanged.
    ASSERT_TRUE(waitUntil([&] { return shown<EventTile>(QStringLiteral("<b>운동회</b>")) != nullptr; }));
    EXPECT_EQ(shown<EventTile>(QStringLiteral("<b>운동회</b>"))->deleteButton()->accessibleDescription(),
              QStringLiteral("<b>운동회</b>"));
    EXPECT_TRUE(showsText(QStringLiteral("<b>운동회</b>")));  // plain text, not mark-up
}

// Monday and Wednesday each get six periods, so every event line has a timetable subject to fill
// from.
TEST_F(SetUpSectionsTest, TheEditorFillsAWholeDayFromTheDaysTimetableKeepingHandPickedSubjects) {
    openPage();
    auto& timetable = *container.read(timetableRepositoryProvider);
    const QStringList monday{"국어", "수학", "사회", "과학", "체육", "음악"};
    const QStringList wednesday{"영어", "미술", "도덕", "실과", "국어", "수학"};
    // Weekday 1 is Monday and weekday 3 is Wednesday here, matching the 2026-05-11 and 2026-05-13
    // picks below.
    for (int period = 1; period <= 6; ++period) {
        test::await(timetable.upsertEntry(
            TimetableEntry{.weekday = 1, .period = period, .subject = monday[period - 1]}, 1));
        test::await(timetable.upsertEntry(
            TimetableEntry{.weekday = 3, .period = period, .subject = wednesday[period - 1]}, 1));
    }
    expand<SchoolEventSection>();
    click(QStringLiteral("행사 추가"));
    ASSERT_TRUE(dialogOpens(QStringLiteral("행사 추가")));
    auto* editor = qobject_cast<SchoolEventEditDialog*>(topDialog());
    pickDay(QStringLiteral("행사일"), QDate(2026, 5, 11));  // a Monday
    // Collects the editor's six slot subjects, with empty text for a slot that has none.
    const auto subjects = [&] {
        QStringList shown;
        for (int slot = 0; slot < 6; ++slot)
            shown.append(editor->inputs().subjects[slot].value_or(QString()));
        return shown;
    };
    // Picking a Monday fills every slot from the Monday timetable and ticks all six lines.
    ASSERT_TRUE(waitUntil([&] { return subjects() == monday; }));
    for (int slot = 0; slot < 6; ++slot)
        EXPECT_TRUE(editor->inputs().ticked[slot]) << slot;

    // Period 2 chosen by hand survives the move to a Wednesday.
    QComboBox* second = editor->line(2)->subjectBox();
    EXPECT_EQ(second->accessibleName(), QStringLiteral("2교시 과목"));
    const int index = second->findData(QStringLiteral("체육"));
    ASSERT_GE(index, 0);
    second->setCurrentIndex(index);
    // Qt emits activated only on user interaction, not on setCurrentIndex, so it is emitted here
    // to mark the choice as hand-picked.
    emit second->activated(index);
    // On Wednesday every slot takes the Wednesday timetable except slot 1, which keeps the
    // hand-picked subject.
    pickDay(QStringLiteral("행사일"), QDate(2026, 5, 13));
    QStringList expected = wednesday;
    expected[1] = QStringLiteral("체육");
    EXPECT_TRUE(waitUntil([&] { return subjects() == expected; }));

    // A Saturday clears them; "시간제" unticks, and a tick takes the timetable's subject.
    pickDay(QStringLiteral("행사일"), QDate(2026, 5, 16));
    EXPECT_TRUE(waitUntil([&] { return subjects() == QStringList{"", "체육", "", "", "", ""}; }));
    pickDay(QStringLiteral("행사일"), QDate(2026, 5, 13));
    ASSERT_TRUE(waitUntil([&] { return subjects() == expected; }));
    // This button unticks all six lines.
    click(QStringLiteral("시간제"));
    for (int slot = 0; slot < 6; ++slot)
        EXPECT_FALSE(editor->inputs().ticked[slot]) << slot;
    editor->line(3)->checkRow()->box()->click();
    EXPECT_EQ(editor->inputs().subjects[2], std::optional<QString>("도덕"));
    EXPECT_TRUE(editor->line(3)->contentField()->isVisible());
    EXPECT_EQ(editor->line(3)->contentField()->edit()->accessibleName(), QStringLiteral("3교시 행사 내용"));
    click(QStringLiteral("취소"));
}

// An empty editor can be closed by a tap beside it; a blank title is refused and the editor stays
// on top.
TEST_F(SetUpSectionsTest, TheEditorKeepsATypedTitleOnAnOutsideTapAndRefusesABlankOne) {
    openPage();
    expand<SchoolEventSection>();
    click(QStringLiteral("행사 추가"));
    ASSERT_TRUE(dialogOpens(QStringLiteral("행사 추가")));
    EXPECT_TRUE(topDialog()->barrierDismissible());
    auto* editor = qobject_cast<SchoolEventEditDialog*>(topDialog());
    type(QStringLiteral("제목"), QStringLiteral("   "));
    click(QStringLiteral("저장"));
    EXPECT_TRUE(showsMessage(QStringLiteral("제목을 입력해주세요")));
    EXPECT_EQ(topDialog(), editor);

    // Once the spaces are deleted the title is empty again, so the dialog may be dismissed by a
    // tap once more.
    editor->titleField()->edit()->selectAll();
    editor->titleField()->edit()->del();
    EXPECT_TRUE(topDialog()->barrierDismissible());
    editor->titleField()->edit()->setFocus();
    test::sendInputMethod(editor->titleField()->edit(), {{"", "ㅇ"}, {"", "운"}});
    // The field reports a composition on a later turn; a tap beside the dialog then leaves it open.
    EXPECT_TRUE(test::waitUntil([&] { return !topDialog()->barrierDismissible(); }));
    click(QStringLiteral("취소"));
    EXPECT_TRUE(storedEvents().isEmpty());
}

// Starts on the calendar rather than the class-management page, so the add rows take their day
// from the selected date.
TEST_F(SetUpSectionsTest, TheCalendarsSidebarRowAddsOnTheSelectedDayAndSaysSo) {
    signIn(cloud.signInNewUser());
    startApp(QStringLiteral("/calendar"));
    ASSERT_TRUE(reaches("/calendar"));
    ASSERT_TRUE(waitUntil([&] { return button(QStringLiteral("행사 추가")) != nullptr; }));
    // Setting the selected date before the click makes the editor open on that day without picking
    // one.
    container.read(selectedDateProvider.notifier).setState(QDateTime(QDate(2026, 5, 15), QTime(0, 0)));
    click(QStringLiteral("행사 추가"));
    ASSERT_TRUE(dialogOpens(QStringLiteral("행사 추가")));
    EXPECT_EQ(qobject_cast<SchoolEventEditDialog*>(topDialog())->day(), QDate(2026, 5, 15));
    type(QStringLiteral("제목"), QStringLiteral("운동회"));
    click(QStringLiteral("저장"));
    EXPECT_TRUE(showsMessage(QStringLiteral("행사 \"운동회\" 추가됨")));

    // The editor opened from the calendar refuses 2026-05-05 with the same message as the
    // class-management editor.
    container.read(selectedDateProvider.notifier).setState(QDateTime(QDate(2026, 5, 5), QTime(0, 0)));
    click(QStringLiteral("행사 추가"));
    ASSERT_TRUE(dialogOpens(QStringLiteral("행사 추가")));
    type(QStringLiteral("제목"), QStringLiteral("체험"));
    click(QStringLiteral("저장"));
    EXPECT_TRUE(showsMessage(QStringLiteral("이미 공휴일로 등록된 날짜입니다. 등록할 수 없습니다")));

    // The holiday dialog likewise opens on the selected day.
    container.read(selectedDateProvider.notifier).setState(QDateTime(QDate(2026, 5, 20), QTime(0, 0)));
    click(QStringLiteral("공휴일 추가"));
    ASSERT_TRUE(dialogOpens(QStringLiteral("공휴일 추가")));
    EXPECT_EQ(qobject_cast<CustomHolidayDialog*>(topDialog())->day(), QDate(2026, 5, 20));
    type(QStringLiteral("이름"), QStringLiteral("개교기념일"));
    click(QStringLiteral("저장"));
    EXPECT_TRUE(showsMessage(QStringLiteral("공휴일 \"개교기념일\" 추가됨")));
    // Only the first event and the one holiday were stored; the refused event wrote nothing.
    EXPECT_EQ(storedEvents().size(), 1);
    EXPECT_EQ(storedHolidays().size(), 1);
}

// Each of the three writes, semester settings, an own subject and an event, must be stopped with
// the demo message.
TEST_F(SetUpSectionsTest, TheDemoAccountWritesNothing) {
    isDemo = true;
    signIn(cloud.signInDemo());
    openPage();
    expand<SemesterSettingsSection>();
    ASSERT_TRUE(waitUntil([&] { return shown<SemesterSettingsSection>()->saveButton()->isEnabled(); }));
    click(QStringLiteral("저장"));
    EXPECT_TRUE(showsMessage(DemoGuard::kWriteMessage));
    ui::MessageBar::hideCurrent(app.get());

    shown<SemesterSettingsSection>()->header()->click();  // its "추가" out of the way
    typeInto(shown<CustomSubjectSection>()->inputField(), QStringLiteral("로봇"));
    click(QStringLiteral("추가"));
    EXPECT_TRUE(showsMessage(DemoGuard::kWriteMessage));
    ui::MessageBar::hideCurrent(app.get());

    expand<SchoolEventSection>();
    // Compared as a count because the demo account may already hold events.
    const int before = storedEvents().size();
    addEventThroughEditor(QStringLiteral("행사 추가"), QDate(2026, 5, 15), QStringLiteral("운동회"));
    EXPECT_TRUE(showsMessage(DemoGuard::kWriteMessage));
    EXPECT_EQ(storedEvents().size(), before);
}

}  // namespace
}  // namespace quillory
