/*
 * Drives the class-management page through the whole app: saving ordinary and custom classes,
 * input checks, the confirmation shown when lowering periods would hide filled cells, load
 * failures with a retry, the demo guard, the specialist period selector, layout changes with the
 * teacher mode, the set-up checklist, and preparing stores for screenshots. Each test signs in,
 * seeds the school settings (except for the demo account), starts the app on the page, then finds
 * widgets by their visible text or type and clicks them as a user would. Results are checked both
 * on screen and in the cloud document read back through `storedClass`. Subclasses pass provider
 * overrides that keep lists loading forever or refuse the own-subjects read.
 */
#include "app/data/providers/semester_providers.h"
#include "app/data/providers/shared_data_providers.h"
#include "app/features/class_management/providers/class_info_providers.h"
#include "app/features/class_management/providers/school_event_providers.h"
#include "app/features/class_management/providers/specialist_providers.h"
#include "app/features/class_management/view/class_management_screen.h"
#include "app/features/class_management/view/class_setup_checklist.h"
#include "app/features/class_management/view/setup_page.h"
#include "app/features/class_management/view/specialist_max_periods_section.h"
#include "app/features/class_management/widgets/choice_chip.h"
#include "app/features/class_management/widgets/class_info_pieces.h"
#include "app/features/class_management/widgets/class_info_section.h"
#include "app/features/class_management/widgets/custom_class_setup_dialog.h"
#include "app/features/class_management/widgets/max_periods_selector.h"
#include "app/features/class_management/widgets/number_drop_down.h"
#include "app/features/demo/services/demo_guard.h"
#include "platform/ui/text_field.h"
#include "tests/app/app_test_fixture.h"
#include "tests/support/input_method.h"
#include "tests/support/semester_dates.h"

#include <QPushButton>

namespace quillory {
namespace {

using test::waitUntil;

// The school year seeded into settings and used by every path helper by default.
constexpr int kYear = 2026;

// Selects the item whose data equals `value`. The explicit `activated` emit is required because
// `setCurrentIndex` alone does not emit it, and the page reacts to `activated`. A failed ASSERT
// here returns only from this helper.
void pick(NumberDropDown* dropDown, int value) {
    ASSERT_NE(dropDown, nullptr);
    const int index = dropDown->findData(value);
    ASSERT_GE(index, 0) << value;
    dropDown->setCurrentIndex(index);
    emit dropDown->activated(index);
}

class ClassSetupPageTest : public test::AppTest {
protected:
    using test::AppTest::AppTest;

    // The order matters: `uid` must be set before `useSettings` builds its path, and settings are
    // seeded before `startApp` so the page's first read already sees the year and mode. Demo
    // accounts get no seeded settings.
    void openPageAs(const cloud::AuthUser& user, TeacherMode mode = TeacherMode::homeroom) {
        uid = user.uid;
        skipLegacyMigration(uid);
        if (!isDemo)
            useSettings(kYear, mode);
        startApp(QStringLiteral("/class-management"));
        ASSERT_TRUE(reaches("/class-management"));
        ASSERT_TRUE(waitUntil([&] { return screen() != nullptr; }));
    }
    void openPage(TeacherMode mode = TeacherMode::homeroom) { openPageAs(cloud.signInNewUser(), mode); }
    void useSettings(int year, TeacherMode mode = TeacherMode::homeroom) {
        cloud.seed("users/" + uid + "/settings/school", SchoolSettings{year, std::nullopt, mode}.toJson());
    }

    ClassManagementScreen* screen() { return shown<ClassManagementScreen>(); }
    // The section on the page, also while a dialog covers it.
    ClassInfoSection* section() {
        for (ClassInfoSection* section : app->findChildren<ClassInfoSection*>()) {
            if (section->isVisible())
                return section;
        }
        return nullptr;
    }
    // Dereferences `section()` without a check; callers first make sure a section exists, as
    // `badgeReads` does.
    SavedBadge* badge() { return section()->badge(); }
    bool badgeReads(const QString& text) {
        return waitUntil([&] { return section() && badge()->isVisible() && badge()->text() == text; });
    }
    // Null when no dialog is on top or when the top dialog is of another kind.
    CustomClassSetupDialog* customDialog() { return qobject_cast<CustomClassSetupDialog*>(topDialog()); }

    QString yearPath(int year = kYear) const {
        return QStringLiteral("users/%1/years/%2").arg(uid).arg(year);
    }
    // Reads the class document directly from the store; the tests take an empty map as "nothing
    // was written".
    QVariantMap storedClass(int year = kYear) {
        return test::await(cloud.db().doc(yearPath(year) + "/classInfo/current").get()).data();
    }
    void seedClass(const QVariantMap& data, int year = kYear) {
        cloud.seed(yearPath(year) + "/classInfo/current", data);
    }
    void seedOwnSubjects(const QStringList& subjects) {
        cloud.seed("users/" + uid + "/settings/customSubjects", {{"subjects", QVariant(subjects)}});
    }
    // Writes a Monday cell (weekday 1) straight through the timetable repository, bypassing the
    // page.
    void fillCell(int semester, int period, const QString& subject) {
        test::await(
            container.read(timetableRepositoryProvider)
                ->upsertEntry(TimetableEntry{.weekday = 1, .period = period, .subject = subject}, semester));
    }
    // Select-all then insert replaces the whole text as typing would; an empty `text` clears the
    // field.
    void typeClassNumber(const QString& text) {
        QLineEdit* field = section()->classNumberField();
        field->setFocus();
        field->selectAll();
        field->insert(text);
    }
    void answer(const QString& title, const QString& choice) {
        ASSERT_TRUE(dialogOpens(title)) << title.toStdString();
        click(choice);
    }
    // The message is taken to be the first word-wrapped label whose text differs from the dialog's
    // title.
    QString dialogMessage() {
        for (QLabel* label : topDialog()->findChildren<QLabel*>()) {
            if (label->wordWrap() && label->text() != topDialog()->title())
                return label->text();
        }
        return {};
    }

    QString uid;
    // Must be set before `openPageAs` so no settings are seeded for the demo account.
    bool isDemo = false;
};

// A fresh user sees the empty form. Saving grade 3, class 2 stores the default maximum of 6
// periods and the settings' year alongside them.
TEST_F(ClassSetupPageTest, SavesAnOrdinaryClassWithItsPeriods) {
    openPage();
    ASSERT_TRUE(badgeReads(QStringLiteral("미설정")));
    EXPECT_EQ(section()->form(), ClassInfoForm());
    // Each caption names its control.
    for (const char* caption : {"학년", "반", "최대 교시"})
        EXPECT_NE(shown<QWidget>(QString::fromUtf8(caption)), nullptr) << caption;

    pick(section()->gradeDropDown(), 3);
    typeClassNumber(QStringLiteral("2"));
    click(QStringLiteral("저장"));
    EXPECT_TRUE(showsMessage(QStringLiteral("3학년 2반 · 하루 최대 6교시 저장 완료")));
    EXPECT_TRUE(badgeReads(QStringLiteral("3학년 2반")));
    const QVariantMap stored = storedClass();
    EXPECT_EQ(stored.value("grade").toInt(), 3);
    EXPECT_EQ(stored.value("classNumber").toInt(), 2);
    EXPECT_EQ(stored.value("maxPeriods").toInt(), 6);
    EXPECT_EQ(stored.value("year").toInt(), kYear);
}

// 0, 100, non-digits and an empty field are all refused and the stored 3 stays. Hiding the message
// bar after each try makes the next `showsMessage` wait for a new message. "007" is accepted as 7.
TEST_F(ClassSetupPageTest, RefusesBadClassNumbersAndAccepts007AsSeven) {
    openPage();
    seedClass({{"grade", 1}, {"classNumber", 3}});
    ASSERT_TRUE(badgeReads(QStringLiteral("1학년 3반")));
    for (const char* typed : {"0", "100", "abc", ""}) {
        typeClassNumber(QString::fromUtf8(typed));
        click(QStringLiteral("저장"));
        EXPECT_TRUE(showsMessage(QStringLiteral("반 번호는 1~99 사이로 입력해 주세요"))) << typed;
        ui::MessageBar::hideCurrent(app.get());
    }
    EXPECT_EQ(storedClass().value("classNumber").toInt(), 3);

    typeClassNumber(QStringLiteral("007"));
    click(QStringLiteral("저장"));
    EXPECT_TRUE(showsMessage(QStringLiteral("1학년 7반 · 하루 최대 6교시 저장 완료")));
    EXPECT_EQ(storedClass().value("classNumber").toInt(), 7);
    // The field keeps what was typed.
    EXPECT_TRUE(badgeReads(QStringLiteral("1학년 7반")));
    EXPECT_EQ(section()->classNumberField()->text(), QStringLiteral("007"));
}

// Cells at period 7 in both semesters would be hidden by lowering to 6; the period-8 cell holds
// only spaces and is not counted, which is why the message reports 2 cells.
TEST_F(ClassSetupPageTest, LoweringThePeriodsAsksWhenFilledCellsWouldBeHidden) {
    openPage();
    seedClass({{"grade", 3}, {"classNumber", 2}, {"maxPeriods", 8}});
    fillCell(1, 7, QStringLiteral("국어"));
    fillCell(2, 7, QStringLiteral("수학"));
    fillCell(2, 8, QStringLiteral("  "));  // blank: never counted
    ASSERT_TRUE(badgeReads(QStringLiteral("3학년 2반")));
    // Waits until the form shows the stored 8 so the pick below changes a loaded value.
    ASSERT_TRUE(waitUntil([&] { return section()->form().maxPeriods == 8; }));

    pick(section()->maxPeriodsDropDown(), 6);
    click(QStringLiteral("저장"));
    answer(QStringLiteral("하루 최대 교시를 6교시로 줄일까요?"), QStringLiteral("취소"));
    EXPECT_TRUE(waitUntil([&] { return topDialog() == nullptr && section()->saveButton()->isEnabled(); }));
    EXPECT_EQ(storedClass().value("maxPeriods").toInt(), 8);
    EXPECT_EQ(section()->maxPeriodsDropDown()->value(), 6);  // the choice stays to be changed

    click(QStringLiteral("저장"));
    ASSERT_TRUE(dialogOpens(QStringLiteral("하루 최대 교시를 6교시로 줄일까요?")));
    EXPECT_EQ(dialogMessage(),
              QStringLiteral("7~8교시 시간표 2칸(1학기 1칸 · 2학기 1칸)이 화면에서 숨겨져요. "
                             "지워지지는 않아요.\n숨겨진 칸은 시수에서도 빠지고, 다시 늘리면 "
                             "그대로 돌아와요."));
    // Only this confirmation writes: the stored maximum goes from 8 to 6.
    click(QStringLiteral("줄이기"));
    EXPECT_TRUE(showsMessage(QStringLiteral("3학년 2반 · 하루 최대 6교시 저장 완료")));
    EXPECT_EQ(storedClass().value("maxPeriods").toInt(), 6);
}

// `failCommit(1)` makes the next commit fail. The error text must start with the prefix and carry
// no exception type name; the button becomes usable again, the typed text stays and the badge
// still shows the class as unset.
TEST_F(ClassSetupPageTest, AFailedSaveSaysSoAndKeepsTheInputs) {
    openPage();
    ASSERT_TRUE(badgeReads(QStringLiteral("미설정")));
    typeClassNumber(QStringLiteral("4"));
    cloud.faults().failCommit(1);
    click(QStringLiteral("저장"));
    ASSERT_TRUE(waitUntil([&] { return messageBarText().startsWith(QStringLiteral("저장 실패: ")); }));
    EXPECT_FALSE(messageBarText().contains(QStringLiteral("Exception")));
    EXPECT_TRUE(waitUntil([&] { return section()->saveButton()->isEnabled(); }));
    EXPECT_EQ(section()->classNumberField()->text(), QStringLiteral("4"));
    EXPECT_TRUE(badgeReads(QStringLiteral("미설정")));
}

// The listener fault is set before the page opens, so the very first read of the class document
// fails.
TEST_F(ClassSetupPageTest, ARecordThatFailedToLoadSaysSoWithARetry) {
    const cloud::AuthUser user = cloud.signInNewUser();
    uid = user.uid;
    seedClass({{"grade", 3}, {"classNumber", 2}});
    cloud.faults().failListeners(QStringLiteral("unavailable"), yearPath() + "/classInfo/current");
    openPageAs(user);
    const auto failureShown = [&] {
        for (QLabel* label : section()->findChildren<QLabel*>()) {
            if (label->isVisible() &&
                label->text().startsWith(QStringLiteral("학급 정보를 불러오지 못했어요: ")))
                return true;
        }
        return false;
    };
    // `section()` is checked before `failureShown` runs, because the lambda dereferences it.
    ASSERT_TRUE(waitUntil([&] { return section() && failureShown(); }));
    // Where the record would be: no badge and no inputs to save over it.
    EXPECT_FALSE(badge()->isVisible());
    EXPECT_FALSE(section()->saveButton()->isVisible());
    EXPECT_EQ(button(QStringLiteral("커스텀 학급 생성")), nullptr);
    // The pupils' and the timetable's sections say the class could not be read, not that none was saved.
    const auto labelsStartingWith = [&](const QString& start) {
        int count = 0;
        for (QLabel* label : app->findChildren<QLabel*>())
            count += label->text().startsWith(start) ? 1 : 0;
        return count;
    };
    EXPECT_EQ(labelsStartingWith(QStringLiteral("학급 정보(학년/반)를 먼저 저장해주세요")), 0);
    // At least three failure labels: the class section's and the two sections named above.
    EXPECT_GE(labelsStartingWith(QStringLiteral("학급 정보를 불러오지 못했어요: ")), 3);

    // Faults are cleared before the retry, or the new listener would fail again.
    cloud.faults().clear();
    click(QStringLiteral("다시 시도"));
    EXPECT_TRUE(badgeReads(QStringLiteral("3학년 2반")));
    EXPECT_FALSE(failureShown());
    // The record has no maxPeriods, so the form shows the default 6.
    EXPECT_EQ(section()->form(), (ClassInfoForm{3, QStringLiteral("2"), 6}));
    EXPECT_TRUE(section()->saveButton()->isVisible());
}

// A custom class is stored as grade 99, class 1. The name is trimmed and its inner runs of spaces
// collapsed, so "  Grade   10-A " becomes "Grade 10-A". The chosen standard subject comes first,
// then the own subjects, and `customKnownMine` records the own subjects known at save time.
TEST_F(ClassSetupPageTest, CreatesEditsAndLeavesACustomClass) {
    const cloud::AuthUser user = cloud.signInNewUser();
    uid = user.uid;
    seedOwnSubjects({QStringLiteral("코딩"), QStringLiteral("미디어")});
    openPageAs(user);
    ASSERT_TRUE(badgeReads(QStringLiteral("미설정")));

    click(QStringLiteral("커스텀 학급 생성"));
    ASSERT_TRUE(dialogOpens(QStringLiteral("커스텀 학급 생성")));
    // The own subjects arrive live, so the test waits for the last one's chip before checking the
    // choices.
    ASSERT_TRUE(waitUntil([&] { return button(QStringLiteral("미디어")) != nullptr; }));
    // Every own subject starts chosen, no standard one.
    auto chosen = [&](const char* subject) {
        auto* chip = qobject_cast<ChoiceChip*>(button(QString::fromUtf8(subject)));
        return chip && chip->isSelected();
    };
    EXPECT_TRUE(chosen("코딩"));
    EXPECT_TRUE(chosen("미디어"));
    EXPECT_FALSE(chosen("국어"));
    // A tap beside the dialog closes it only while no name is typed.
    EXPECT_TRUE(customDialog()->barrierDismissible());
    type(QStringLiteral("학급 이름"), QStringLiteral("  Grade   10-A "));
    EXPECT_FALSE(customDialog()->barrierDismissible());
    click(QStringLiteral("국어"));
    pick(customDialog()->findChild<NumberDropDown*>(QStringLiteral("custom-class-max-periods")), 7);
    click(QStringLiteral("저장"));
    EXPECT_TRUE(showsMessage(QStringLiteral("우리 반 설정을 저장했어요")));
    QVariantMap stored = storedClass();
    EXPECT_EQ(stored.value("grade").toInt(), 99);
    EXPECT_EQ(stored.value("classNumber").toInt(), 1);
    EXPECT_EQ(stored.value("customName").toString(), QStringLiteral("Grade 10-A"));
    EXPECT_EQ(stored.value("customSubjects").toStringList(),
              (QStringList{QStringLiteral("국어"), QStringLiteral("코딩"), QStringLiteral("미디어")}));
    EXPECT_EQ(stored.value("customKnownMine").toStringList(),
              (QStringList{QStringLiteral("코딩"), QStringLiteral("미디어")}));
    EXPECT_TRUE(badgeReads(QStringLiteral("Grade 10-A")));
    EXPECT_TRUE(waitUntil([&] {
        return section()->customSummary()->isVisible() &&
               section()->customSummary()->text() == QStringLiteral("Grade 10-A · 최대 7교시 · 과목 3개");
    }));

    // An own subject created since is chosen when the set-up is edited.
    seedOwnSubjects({QStringLiteral("코딩"), QStringLiteral("미디어"), QStringLiteral("로봇")});
    // The edit dialog re-reads the own subjects: 로봇, created after the save, appears already
    // chosen.
    click(QStringLiteral("설정 수정"));
    ASSERT_TRUE(dialogOpens(QStringLiteral("커스텀 학급 설정")));
    ASSERT_TRUE(waitUntil([&] { return chosen("로봇"); }));
    EXPECT_EQ(customDialog()->nameField()->text(), QStringLiteral("Grade 10-A"));
    click(QStringLiteral("취소"));
    ASSERT_TRUE(waitUntil([&] { return topDialog() == nullptr; }));

    // "일반 학급으로" then "취소 (커스텀 학급 유지)" writes nothing.
    click(QStringLiteral("일반 학급으로"));
    ASSERT_TRUE(waitUntil([&] { return button(QStringLiteral("취소 (커스텀 학급 유지)")) != nullptr; }));
    EXPECT_EQ(section()->form(), (ClassInfoForm{1, QStringLiteral("1"), 7}));
    click(QStringLiteral("취소 (커스텀 학급 유지)"));
    EXPECT_TRUE(waitUntil([&] { return section()->customSummary()->isVisible(); }));
    EXPECT_EQ(storedClass().value("grade").toInt(), 99);

    // Saving an ordinary class keeps the custom set-up for later.
    click(QStringLiteral("일반 학급으로"));
    typeClassNumber(QStringLiteral("4"));
    click(QStringLiteral("저장"));
    EXPECT_TRUE(showsMessage(QStringLiteral("1학년 4반 · 하루 최대 7교시 저장 완료")));
    stored = storedClass();
    EXPECT_EQ(stored.value("grade").toInt(), 1);
    EXPECT_EQ(stored.value("customName").toString(), QStringLiteral("Grade 10-A"));
    EXPECT_TRUE(waitUntil([&] { return button(QStringLiteral("커스텀 학급 생성")) != nullptr; }));
}

// Checks the name rules in turn: empty and all-space names, then a forbidden symbol. The name
// error and the general error are separate labels, and each helper reads as empty while its label
// is hidden.
TEST_F(ClassSetupPageTest, TheCustomClassDialogRefusesBadInputAndReportsFailures) {
    openPage();
    ASSERT_TRUE(badgeReads(QStringLiteral("미설정")));
    click(QStringLiteral("커스텀 학급 생성"));
    ASSERT_TRUE(dialogOpens(QStringLiteral("커스텀 학급 생성")));
    // The save button starts disabled until the dialog is ready; the name cases below need it
    // enabled.
    ASSERT_TRUE(waitUntil([&] { return button(QStringLiteral("저장"))->isEnabled(); }));

    const auto nameError = [&] {
        auto* label = customDialog()->findChild<QLabel*>(QStringLiteral("custom-class-name-error"));
        return label->isVisible() ? label->text() : QString();
    };
    const auto generalError = [&] {
        auto* label = customDialog()->findChild<QLabel*>(QStringLiteral("custom-class-error"));
        return label->isVisible() ? label->text() : QString();
    };
    const struct {
        QString name;
        QString error;
    } names[] = {
        {QString(), QStringLiteral("학급 이름을 입력해 주세요")},
        {QStringLiteral("   "), QStringLiteral("학급 이름을 입력해 주세요")},
        {QStringLiteral("3/2반"),
         QStringLiteral("학급 이름에 쓸 수 없는 기호가 있어요 (/ \\ : * ? \" < > | [ ])")},
    };
    for (const auto& c : names) {
        type(QStringLiteral("학급 이름"), c.name);
        click(QStringLiteral("저장"));
        EXPECT_TRUE(waitUntil([&] { return nameError() == c.error; })) << c.name.toStdString();
    }
    // The field takes at most 20 characters, counted as the rule counts them.
    type(QStringLiteral("학급 이름"), QString(21, QChar(0xAC00)));
    EXPECT_EQ(customDialog()->nameField()->text(), QString(20, QChar(0xAC00)));
    EXPECT_TRUE(showsText(QStringLiteral("20/20")));

    // A tab becomes a space, so the name is stored as "별 반". With no subject chosen the save stops
    // at the general error and the name error stays clear.
    type(QStringLiteral("학급 이름"), QStringLiteral("별\t반"));  // a tab is normalised, not refused
    click(QStringLiteral("저장"));
    EXPECT_TRUE(waitUntil([&] { return generalError() == QStringLiteral("과목을 하나 이상 골라 주세요"); }));
    EXPECT_EQ(nameError(), QString());

    click(QStringLiteral("국어"));
    EXPECT_EQ(generalError(), QString());
    // A failed commit leaves the dialog open with its error and nothing stored; the next click
    // saves normally.
    cloud.faults().failCommit(1);
    click(QStringLiteral("저장"));
    EXPECT_TRUE(waitUntil([&] { return generalError().startsWith(QStringLiteral("저장 실패: ")); }));
    EXPECT_EQ(customDialog()->accessibleName(), QStringLiteral("커스텀 학급 생성"));  // still open
    EXPECT_TRUE(storedClass().isEmpty());

    click(QStringLiteral("저장"));
    EXPECT_TRUE(showsMessage(QStringLiteral("우리 반 설정을 저장했어요")));
    EXPECT_EQ(storedClass().value("customName").toString(), QStringLiteral("별 반"));
}

// A name still being composed through the input method must survive live updates (an own subject
// and a class record arriving) with its composition intact. Saving takes the composed text as part
// of the name and keeps the class number 5 from the record that arrived meanwhile.
TEST_F(ClassSetupPageTest, TheCustomClassNameKeepsItsCompositionThroughLiveUpdates) {
    openPage();
    ASSERT_TRUE(badgeReads(QStringLiteral("미설정")));
    click(QStringLiteral("커스텀 학급 생성"));
    ASSERT_TRUE(dialogOpens(QStringLiteral("커스텀 학급 생성")));
    ui::TextField* name = customDialog()->nameField();
    ASSERT_TRUE(waitUntil([&] { return name->edit()->hasFocus(); }));  // it opens on the name
    // The event sequence leaves the field composing, as the next line requires.
    test::sendInputMethod(name->edit(), {{"", "ㅎ"}, {"", "하"}, {"하", "ㄴ"}, {"", "나"}});
    ASSERT_TRUE(name->isComposing());

    seedOwnSubjects({QStringLiteral("코딩")});
    seedClass({{"grade", 2}, {"classNumber", 5}});
    ASSERT_TRUE(waitUntil([&] { return button(QStringLiteral("코딩")) != nullptr; }));
    ASSERT_TRUE(badgeReads(QStringLiteral("2학년 5반")));
    EXPECT_TRUE(name->isComposing());
    EXPECT_EQ(name->shownText(), QStringLiteral("하나"));

    click(QStringLiteral("저장"));  // the syllable being composed is part of the name
    EXPECT_TRUE(showsMessage(QStringLiteral("우리 반 설정을 저장했어요")));
    EXPECT_EQ(storedClass().value("customName").toString(), QStringLiteral("하나"));
    EXPECT_EQ(storedClass().value("classNumber").toInt(), 5);  // the stored class keeps its number
}

// A 21st syllable still being composed is part of the name the teacher sees: it is refused, not cut off.
TEST_F(ClassSetupPageTest, ASyllableComposedPastTheLimitIsRefused) {
    // Twenty characters fill the limit; the syllable being composed makes twenty-one, so the save
    // is refused and the dialog stays open with nothing stored.
    openPage();
    ASSERT_TRUE(badgeReads(QStringLiteral("미설정")));
    click(QStringLiteral("커스텀 학급 생성"));
    ASSERT_TRUE(dialogOpens(QStringLiteral("커스텀 학급 생성")));
    ASSERT_TRUE(waitUntil([&] { return button(QStringLiteral("저장"))->isEnabled(); }));
    click(QStringLiteral("국어"));
    type(QStringLiteral("학급 이름"), QString(20, QChar(0xAC00)));
    test::sendInputMethod(customDialog()->nameField()->edit(), {{"", "ㄴ"}, {"", "나"}});
    click(QStringLiteral("저장"));
    EXPECT_TRUE(showsText(QStringLiteral("학급 이름은 20자까지 쓸 수 있어요")));
    EXPECT_NE(customDialog(), nullptr);
    EXPECT_TRUE(storedClass().isEmpty());
}

// The demo account may type, but every save is stopped: the page shows the guard's message in the
// message bar, while inside the dialog another dialog replaces the custom one on top.
TEST_F(ClassSetupPageTest, TheDemoAccountIsToldAndNothingIsWritten) {
    isDemo = true;
    openPageAs(cloud.signInDemo());
    ASSERT_TRUE(waitUntil([&] { return section() && section()->isVisible(); }));
    typeClassNumber(QStringLiteral("3"));
    click(QStringLiteral("저장"));
    EXPECT_TRUE(showsMessage(DemoGuard::kWriteMessage));

    click(QStringLiteral("커스텀 학급 생성"));
    ASSERT_TRUE(dialogOpens(QStringLiteral("커스텀 학급 생성")));
    type(QStringLiteral("학급 이름"), QStringLiteral("체험반"));
    ASSERT_TRUE(waitUntil([&] { return button(QStringLiteral("저장"))->isEnabled(); }));
    click(QStringLiteral("국어"));
    click(QStringLiteral("저장"));
    // Inside a dialog the guard speaks in an alert.
    EXPECT_TRUE(waitUntil([&] { return topDialog() && !customDialog(); }));
    EXPECT_TRUE(showsText(DemoGuard::kWriteMessage));
    EXPECT_TRUE(storedClass().isEmpty());
}

// With no specialist settings document the selector is enabled and shows 6. A pick saves at once.
// After a semester-2 entry at period 6, picking 5 asks first, and cancelling springs the choice
// back to 7. A failed commit also springs back to 7, and the stored value stays 7.
TEST_F(ClassSetupPageTest, TheSpecialistSelectorSavesAndSpringsBackOnFailure) {
    openPage(TeacherMode::specialist);
    ASSERT_TRUE(waitUntil([&] { return shown<SpecialistMaxPeriodsSection>() != nullptr; }));
    auto* selector = shown<SpecialistMaxPeriodsSection>()->selector()->selector();
    NumberDropDown* dropDown = selector->dropDown();
    EXPECT_EQ(dropDown->accessibleName(), QStringLiteral("하루 최대 교시"));
    ASSERT_TRUE(waitUntil([&] { return dropDown->isEnabled(); }));  // a missing document counts as loaded
    EXPECT_EQ(dropDown->value(), 6);

    pick(dropDown, 7);
    EXPECT_TRUE(showsMessage(QStringLiteral("하루 최대 교시를 7교시로 바꿨어요.")));
    const auto storedMax = [&] {
        return test::await(cloud.db().doc(yearPath() + "/specialistSettings/current").get())
            .data()
            .value("maxPeriods");
    };
    EXPECT_EQ(storedMax().toInt(), 7);

    test::await(
        container.read(specialistTimetableRepositoryProvider)
            ->upsert(SpecialistTimetableEntry{.weekday = 2, .period = 6, .subject = QStringLiteral("영어")},
                     2));
    pick(dropDown, 5);
    answer(QStringLiteral("하루 최대 교시를 5교시로 줄일까요?"), QStringLiteral("취소"));
    EXPECT_TRUE(waitUntil([&] { return dropDown->isEnabled() && dropDown->value() == 7; }));

    cloud.faults().failCommit(1);
    pick(dropDown, 8);
    EXPECT_TRUE(waitUntil([&] { return messageBarText().startsWith(QStringLiteral("저장 실패: ")); }));
    EXPECT_TRUE(waitUntil([&] { return dropDown->value() == 7 && dropDown->isEnabled(); }));
    EXPECT_EQ(storedMax().toInt(), 7);
}

// Changing only the stored teacher mode swaps the layout on the already open page in both
// directions; the specialist layout has no checklist and no class section.
TEST_F(ClassSetupPageTest, SwitchingTheTeacherModeSwapsTheLayoutOnTheOpenPage) {
    openPage();
    ASSERT_TRUE(waitUntil([&] { return section() != nullptr; }));
    EXPECT_EQ(screen()->layoutShown()->title(), QStringLiteral("학급구성"));
    EXPECT_NE(shown<ClassSetupChecklist>(), nullptr);

    useSettings(kYear, TeacherMode::specialist);
    ASSERT_TRUE(waitUntil([&] { return screen()->showsSpecialistLayout(); }));
    EXPECT_EQ(screen()->layoutShown()->title(), QStringLiteral("전담설정"));
    EXPECT_EQ(shown<ClassSetupChecklist>(), nullptr);
    EXPECT_EQ(shown<ClassInfoSection>(), nullptr);
    EXPECT_NE(shown<SpecialistMaxPeriodsSection>(), nullptr);

    useSettings(kYear, TeacherMode::homeroom);
    ASSERT_TRUE(waitUntil([&] { return !screen()->showsSpecialistLayout() && section() != nullptr; }));
}

// Every section of each layout, top to bottom.
TEST_F(ClassSetupPageTest, EachLayoutStacksItsSectionsInOrder) {
    // Class names come with the namespace prefix, which is removed so the lists below stay short.
    const auto sectionTypes = [&] {
        QStringList types;
        for (const QWidget* section : screen()->layoutShown()->sections())
            types.append(QString::fromLatin1(section->metaObject()->className()).remove("quillory::"));
        return types;
    };
    openPage();
    ASSERT_TRUE(waitUntil([&] { return section() != nullptr; }));
    EXPECT_EQ(sectionTypes(),
              QStringList({"ClassSetupChecklist", "SemesterSettingsSection", "ClassInfoSection",
                           "StudentRosterTable", "CustomSubjectSection", "TimetableEditor",
                           "SchoolEventSection", "SubjectHoursSection", "SpecialistHoursSection"}));

    useSettings(kYear, TeacherMode::specialist);
    ASSERT_TRUE(waitUntil([&] { return screen()->showsSpecialistLayout(); }));
    EXPECT_EQ(
        sectionTypes(),
        QStringList({"SemesterSettingsSection", "CustomSubjectSection", "SpecialistSubjectSection",
                     "SpecialistMaxPeriodsSection", "SpecialistClassSection", "SpecialistStudentSection",
                     "SpecialistTimetableSection", "SpecialistTeacherHoursSection", "SchoolEventSection"}));
}

// A 600-wide window shows a menu button instead of the side navigation; the page is reached
// through the drawer's entry.
TEST_F(ClassSetupPageTest, ANarrowWindowReachesThePageFromTheDrawer) {
    uid = cloud.signInNewUser().uid;
    skipLegacyMigration(uid);
    useSettings(kYear, TeacherMode::specialist);
    startApp(QStringLiteral("/dashboard"), {600, 800});
    ASSERT_TRUE(waitUntil([&] { return button(QStringLiteral("메뉴 열기")) != nullptr; }));
    click(QStringLiteral("메뉴 열기"));
    ASSERT_TRUE(waitUntil([&] { return button(QStringLiteral("전담설정")) != nullptr; }));
    click(QStringLiteral("전담설정"));
    EXPECT_TRUE(reaches("/class-management"));
    EXPECT_TRUE(waitUntil([&] { return shown<SpecialistMaxPeriodsSection>() != nullptr; }));
}

// The four steps are counted from stored data: semester dates give 1/4, then a class record, a
// timetable cell (a semester-2 cell alone is enough) and one student give 4/4, which also changes
// the label and the accessible name.
TEST_F(ClassSetupPageTest, TheChecklistFollowsTheStoredSetUp) {
    openPage();
    ClassSetupChecklist* checklist = nullptr;
    ASSERT_TRUE(waitUntil([&] { return (checklist = shown<ClassSetupChecklist>()) != nullptr; }));
    ASSERT_TRUE(waitUntil([&] { return badge()->isVisible(); }));
    EXPECT_EQ(checklist->progressText(), QStringLiteral("0/4"));
    EXPECT_EQ(checklist->label(), QStringLiteral("학급구성"));

    SemesterSettings dates;
    dates.academicYear = kYear;
    dates.semester1Start = QDateTime(QDate(2026, 3, 2), QTime(0, 0));
    dates.semester1End = QDateTime(QDate(2026, 7, 20), QTime(0, 0));
    dates.semester2Start = QDateTime(QDate(2026, 8, 17), QTime(0, 0));
    dates.semester2End = QDateTime(QDate(2027, 1, 8), QTime(0, 0));
    test::await(container.read(semesterSettingsRepoProvider)->save(dates));
    EXPECT_TRUE(waitUntil([&] { return checklist->progressText() == QStringLiteral("1/4"); }));

    seedClass({{"grade", 3}, {"classNumber", 2}});
    fillCell(2, 1, QStringLiteral("국어"));  // semester 2 alone completes its step
    test::await(
        container.read(studentRepositoryProvider)->addStudent(Student{.name = QStringLiteral("김하늘")}));
    EXPECT_TRUE(waitUntil([&] { return checklist->progressText() == QStringLiteral("4/4"); }));
    EXPECT_EQ(checklist->label(), QStringLiteral("학급구성 완료"));
    EXPECT_EQ(checklist->accessibleName(), QStringLiteral("학급구성 완료 4/4"));
}

// A year with a record loads it into the form. A year without one shows the class as unset but
// keeps the previous inputs, so saving writes 5-1 with 7 periods under 2028.
TEST_F(ClassSetupPageTest, ASchoolYearChangeShowsThatYearsClass) {
    openPage();
    seedClass({{"grade", 3}, {"classNumber", 2}});
    seedClass({{"grade", 5}, {"classNumber", 1}, {"maxPeriods", 7}}, 2027);
    ASSERT_TRUE(badgeReads(QStringLiteral("3학년 2반")));

    useSettings(2027);
    EXPECT_TRUE(badgeReads(QStringLiteral("5학년 1반")));
    EXPECT_EQ(section()->form(), (ClassInfoForm{5, QStringLiteral("1"), 7}));

    // A year without a record keeps what the inputs show, so saving stores it for that year.
    useSettings(2028);
    EXPECT_TRUE(badgeReads(QStringLiteral("미설정")));
    click(QStringLiteral("저장"));
    EXPECT_TRUE(showsMessage(QStringLiteral("5학년 1반 · 하루 최대 7교시 저장 완료")));
    EXPECT_EQ(storedClass(2028).value("grade").toInt(), 5);
}

// A stored name that looks like markup must appear literally in both the badge and the summary,
// which is held to plain-text format.
TEST_F(ClassSetupPageTest, NamesShowAsTypedNeverAsMarkup) {
    openPage();
    seedClass({{"grade", 99},
               {"classNumber", 1},
               {"customName", "<b>반</b>"},
               {"customSubjects", QVariantList{"국어"}}});
    EXPECT_TRUE(badgeReads(QStringLiteral("<b>반</b>")));
    ASSERT_TRUE(waitUntil([&] { return section()->customSummary()->isVisible(); }));
    EXPECT_EQ(section()->customSummary()->textFormat(), Qt::PlainText);
    EXPECT_EQ(section()->customSummary()->text(), QStringLiteral("<b>반</b> · 최대 6교시 · 과목 1개"));
}

// Prepares the stores that scripts/screenshot-class-setup opens in the real program: a teacher signed in
// with this page's data (3학년 2반 with 8 periods and filled 7th and 8th periods in both semesters, a
// Monday timetable, own subjects 코딩 and 미디어, specialist settings of 7 periods, semester dates with
// an extra vacation, three school events and a school holiday), as a homeroom teacher in
// <QUILLORY_SCREENSHOT_STORE>/homeroom and as a specialist teacher in .../specialist. The script also
// pictures the set-up sections, their dialogs and the calendar's quick-add row on the homeroom store.
TEST_F(ClassSetupPageTest, ScreenshotStores) {
    // Runs only when the environment variable names a target folder.
    const QString target = qEnvironmentVariable("QUILLORY_SCREENSHOT_STORE");
    if (target.isEmpty())
        GTEST_SKIP() << "QUILLORY_SCREENSHOT_STORE is not set";
    const cloud::AuthUser user = cloud.signInNewUser();
    uid = user.uid;
    seedOwnSubjects({QStringLiteral("코딩"), QStringLiteral("미디어")});
    // Stored with 8 periods, so the filled periods 7 and 8 stay visible.
    seedClass({{"grade", 3}, {"classNumber", 2}, {"maxPeriods", 8}, {"year", kYear}});
    cloud.seed(yearPath() + "/specialistSettings/current", {{"maxPeriods", 7}});
    openPageAs(user);
    fillCell(1, 7, QStringLiteral("국어"));
    fillCell(1, 8, QStringLiteral("과학"));
    fillCell(2, 7, QStringLiteral("수학"));
    const QStringList monday{"국어", "수학", "사회", "과학", "체육", "음악"};
    for (int period = 1; period <= 6; ++period)
        fillCell(1, period, monday[period - 1]);
    SemesterSettings dates = test::semesterDates(kYear);
    dates.extraVacations = {DateRange{QDateTime(QDate(kYear, 5, 4), QTime(0, 0)),
                                      QDateTime(QDate(kYear, 5, 4), QTime(0, 0)),
                                      QStringLiteral("재량휴업")}};
    test::await(container.read(semesterSettingsRepoProvider)->save(dates));
    const auto event = [](const QString& title, QDate day, std::optional<QDate> end,
                          const QString& category) {
        SchoolEvent stored;
        stored.title = title;
        stored.date = day;
        stored.endDate = end;
        stored.category = category;
        return stored;
    };
    for (const SchoolEvent& stored :
         {event(QStringLiteral("입학식"), QDate(kYear, 3, 2), std::nullopt, QStringLiteral("행사")),
          event(QStringLiteral("운동회"), QDate(kYear, 5, 15), std::nullopt, QStringLiteral("창체")),
          event(QStringLiteral("수학여행"), QDate(kYear, 6, 10), QDate(kYear, 6, 12),
                QStringLiteral("시수외"))})
        test::await(container.read(schoolEventRepoProvider)->save(stored));
    test::await(
        container.read(customHolidayRepoProvider)
            ->add(CustomHoliday{CustomHoliday::buildId(QDate(kYear, 5, 20)), QStringLiteral("개교기념일"),
                                QDate(kYear, 5, 20), QDateTime::currentDateTime()}));
    ASSERT_TRUE(badgeReads(QStringLiteral("3학년 2반")));
    // The app is destroyed and pending events drained before the files are copied.
    app.reset();
    test::drainEvents();

    // Every write above has been committed and nothing writes meanwhile: the files (the store's log
    // included) hold all of it.
    const auto copyStoreTo = [&](const QString& mode) {
        const QDir from(cloud.dataFolder());
        const QDir to(target + QLatin1Char('/') + mode);
        ASSERT_TRUE(to.mkpath(QStringLiteral(".")));
        for (const QString& name : from.entryList(QDir::Files))
            ASSERT_TRUE(QFile::copy(from.filePath(name), to.filePath(name))) << name.toStdString();
    };
    copyStoreTo(QStringLiteral("homeroom"));
    // The second copy differs from the first only in the teacher mode stored in the settings.
    useSettings(kYear, TeacherMode::specialist);
    copyStoreTo(QStringLiteral("specialist"));
}

// Lists that never arrive: what may not be done before they have.
class StillLoadingTest : public ClassSetupPageTest {
protected:
    // Both records stay loading for the whole test and never resolve.
    StillLoadingTest()
        : ClassSetupPageTest(
              {classInfoProvider.overrideWithValue(state::AsyncValue<std::optional<ClassInfo>>::loading()),
               specialistSettingsProvider.overrideWithValue(
                   state::AsyncValue<std::optional<SpecialistSettings>>::loading())}) {}
};

// While the class record is loading, both saving and opening the custom dialog are refused with
// the same message, no dialog opens and nothing is written.
TEST_F(StillLoadingTest, NothingIsSavedBeforeTheClassRecordHasArrived) {
    openPage();
    ASSERT_TRUE(waitUntil([&] { return section() != nullptr; }));
    EXPECT_FALSE(badge()->isVisible());
    typeClassNumber(QStringLiteral("3"));
    click(QStringLiteral("저장"));
    EXPECT_TRUE(showsMessage(QStringLiteral("학급 정보를 불러오는 중이에요. 잠시 후 다시 시도해 주세요")));
    ui::MessageBar::hideCurrent(app.get());
    click(QStringLiteral("커스텀 학급 생성"));
    EXPECT_TRUE(showsMessage(QStringLiteral("학급 정보를 불러오는 중이에요. 잠시 후 다시 시도해 주세요")));
    EXPECT_EQ(topDialog(), nullptr);
    EXPECT_TRUE(storedClass().isEmpty());
}

// Before its settings arrive, the selector shows 6 and stays disabled, so no choice can be made.
TEST_F(StillLoadingTest, TheSpecialistSelectorShowsSixAndWaitsForTheSettings) {
    openPage(TeacherMode::specialist);
    ASSERT_TRUE(waitUntil([&] { return shown<SpecialistMaxPeriodsSection>() != nullptr; }));
    NumberDropDown* dropDown = shown<SpecialistMaxPeriodsSection>()->selector()->selector()->dropDown();
    EXPECT_EQ(dropDown->value(), 6);
    EXPECT_FALSE(dropDown->isEnabled());
}

// The own subjects of another account: the store's access rules refuse the live read.
class RefusedOwnSubjectsTest : public ClassSetupPageTest {
protected:
    // The repository is built for another account's id, so the store refuses its live read.
    RefusedOwnSubjectsTest()
        : ClassSetupPageTest({customSubjectsRepositoryProvider.overrideWith([](state::Ref& ref) {
              return std::make_shared<CustomSubjectsRepository>(ref.watch(firestoreProvider),
                                                                QStringLiteral("someone-else"));
          })}) {}
};

// The own subjects are stored with the class as the ones it knew: a list that could not be read is not
// taken for an empty one.
TEST_F(RefusedOwnSubjectsTest, TheCustomClassDialogDoesNotSaveWithoutTheOwnSubjects) {
    // The list read by the page is empty, yet the dialog warns that it failed to load. Saving
    // stays disabled even with a name and a subject chosen, and Enter in the name field saves
    // nothing either.
    openPage();
    ASSERT_TRUE(badgeReads(QStringLiteral("미설정")));
    EXPECT_EQ(container.read(customSubjectListProvider), QStringList());

    click(QStringLiteral("커스텀 학급 생성"));
    ASSERT_TRUE(dialogOpens(QStringLiteral("커스텀 학급 생성")));
    EXPECT_TRUE(
        showsText(QStringLiteral("생성한 과목 목록을 불러오지 못했어요. 잠시 후 다시 시도해 주세요.")));
    type(QStringLiteral("학급 이름"), QStringLiteral("별반"));
    click(QStringLiteral("국어"));
    EXPECT_FALSE(button(QStringLiteral("저장"))->isEnabled());
    emit customDialog()->nameField()->edit()->returnPressed();  // Enter saves nothing either
    test::drainEvents();
    EXPECT_NE(customDialog(), nullptr);
    EXPECT_TRUE(storedClass().isEmpty());
}

}  // namespace
}  // namespace quillory
