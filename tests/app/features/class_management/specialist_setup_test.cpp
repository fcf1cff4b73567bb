/*
 * Drives the class management page of a specialist teacher end to end through the app fixture and
 * its test cloud: choosing and saving subjects, adding ordinary and custom classes, renaming and
 * removing them, and entering rosters in the two-step pupil dialog. openPage must run first in
 * every test, since it signs in a new user, stores specialist-mode settings and waits for the
 * page. The store and read helpers go through the same repositories the page watches, and
 * cloud.faults() makes chosen commits or listeners fail or arrive late. Subclasses start the app
 * with one provider overridden to test the demo guard, a class list that stays loading and
 * unreadable subjects.
 */
#include "app/core/theme/app_colors_extension.h"
#include "app/core/utils/state_error.h"
#include "app/data/models/school_settings.h"
#include "app/features/class_management/providers/specialist_providers.h"
#include "app/features/class_management/view/specialist_max_periods_section.h"
#include "app/features/class_management/widgets/choice_chip.h"
#include "app/features/class_management/widgets/class_name_dialog.h"
#include "app/features/class_management/widgets/specialist_class_section.h"
#include "app/features/class_management/widgets/specialist_class_tile.h"
#include "app/features/class_management/widgets/specialist_pupil_row.h"
#include "app/features/class_management/widgets/specialist_student_dialog.h"
#include "app/features/class_management/widgets/specialist_student_section.h"
#include "app/features/class_management/widgets/specialist_subject_section.h"
#include "app/features/class_management/widgets/subject_chip_wrap.h"
#include "app/features/demo/providers/demo_providers.h"
#include "app/features/demo/services/demo_guard.h"
#include "app/shared/widgets/elided_label.h"
#include "app/shared/widgets/glyph_label.h"
#include "platform/state/first_value.h"
#include "platform/ui/drop_down.h"
#include "platform/ui/icons.h"
#include "platform/ui/modal_host.h"
#include "platform/ui/text_field.h"
#include "tests/app/app_test_fixture.h"
#include "tests/support/input_method.h"
#include "tests/support/wait.h"

#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <chrono>

namespace quillory {
namespace {

using namespace std::chrono_literals;
using test::waitUntil;

// The year written into the school settings and used by yearPath, so the documents read and
// written here are those of the year the page shows.
constexpr int kYear = 2026;

class SpecialistSetupTest : public test::AppTest {
protected:
    using test::AppTest::AppTest;

    // Seeds the school settings in specialist mode before the app starts, so the page opens in
    // that mode; the last wait makes every test begin with the class section on screen.
    void openPage(QSize size = {1280, 900}) {
        uid = cloud.signInNewUser().uid;
        skipLegacyMigration(uid);
        cloud.seed("users/" + uid + "/settings/school",
                   SchoolSettings{kYear, std::nullopt, TeacherMode::specialist}.toJson());
        startApp(QStringLiteral("/class-management"), size);
        ASSERT_TRUE(reaches("/class-management"));
        ASSERT_TRUE(waitUntil([&] { return onPage<SpecialistClassSection>() != nullptr; }));
    }
    // The section on the page, also while a dialog covers it.
    template <typename Card>
    Card* onPage() {
        // A covered card is still visible, so this finds the page's card under a dialog, while a
        // hidden instance is skipped; null when none is visible.
        for (Card* card : app->findChildren<Card*>()) {
            if (card->isVisible())
                return card;
        }
        return nullptr;
    }
    template <typename Card>
    Card* expand() {
        Card* card = onPage<Card>();
        // Clicks the header only while folded, since a click on an open card would fold it again.
        if (card && !card->isExpanded())
            card->header()->click();
        return card;
    }
    // The year's document root, for example users/<uid>/years/2026.
    QString yearPath() const { return QStringLiteral("users/%1/years/%2").arg(uid).arg(kYear); }

    // Takes the first value of the repository's watch stream, so the result is what is stored, not
    // what the page shows.
    QList<SpecialistClass> storedClasses() {
        return test::await(
            state::firstValue(container.read(specialistClassRepositoryProvider)->watchClasses()));
    }
    QStringList storedClassLabels() {
        QStringList labels;
        for (const SpecialistClass& each : storedClasses())
            labels.append(SpecialistClass::labelFor(each.grade, each.classNumber, each.name));
        return labels;
    }
    void storeClass(int grade, int number) {
        test::await(container.read(specialistClassRepositoryProvider)->addClass(grade, number));
    }
    SpecialistClass storeCustomClass(const QString& name) {
        return test::await(container.read(specialistClassRepositoryProvider)->addCustomClass(name));
    }
    QVariantMap storedSettings() {
        // Reads the settings document directly; a field never written is absent from the map,
        // which tests use to prove that nothing was saved.
        return test::await(cloud.db().doc(yearPath() + "/specialistSettings/current").get()).data();
    }
    // "<number> <name> <gender>" of each stored pupil of the class.
    QStringList storedPupils(int grade, int number) {
        QStringList pupils;
        const QList<SpecialistStudent> stored = test::await(state::firstValue(
            container.read(specialistStudentRepositoryProvider)->watchStudents(grade, number)));
        for (const SpecialistStudent& pupil : stored)
            pupils.append(
                QStringLiteral("%1 %2 %3").arg(pupil.number).arg(pupil.name, pupil.gender.value_or("-")));
        return pupils;
    }
    void storePupils(int grade, int number, const QList<std::pair<int, QString>>& pupils) {
        QList<SpecialistStudent> roster;
        for (const auto& [pupilNumber, name] : pupils) {
            // Odd numbers get M and even numbers F, so the tests can see whether a save kept the
            // stored genders.
            roster.append({SpecialistStudent::makeId(grade, number, pupilNumber), grade, number, pupilNumber,
                           name,
                           pupilNumber % 2 ? std::optional<QString>("M") : std::optional<QString>("F")});
        }
        test::await(container.read(specialistStudentRepositoryProvider)->batchSet(roster, grade, number));
    }

    // Picks the grade by its item data, then replaces the number text as a user would, selecting
    // all and deleting first so the old number cannot join the new one, and clicks add.
    void addOrdinary(int grade, const QString& number) {
        auto* card = onPage<SpecialistClassSection>();
        card->gradeDropDown()->setCurrentIndex(card->gradeDropDown()->findData(grade));
        QLineEdit* field = card->numberField();
        field->setFocus();
        field->selectAll();
        field->del();
        field->insert(number);
        card->addButton()->click();
    }
    // Finds a tile by the label it shows, or null while the list has not caught up.
    SpecialistClassTile* tile(const QString& label) {
        for (SpecialistClassTile* each : onPage<SpecialistClassSection>()->tiles()) {
            const SpecialistClass& shown = each->specialistClass();
            if (SpecialistClass::labelFor(shown.grade, shown.classNumber, shown.name) == label)
                return each;
        }
        return nullptr;
    }
    // The cast gives null when no dialog, or a dialog of another kind, is on top.
    ClassNameDialog* nameDialog() { return qobject_cast<ClassNameDialog*>(topDialog()); }
    SpecialistStudentManagementDialog* pupilDialog() {
        return qobject_cast<SpecialistStudentManagementDialog*>(topDialog());
    }
    // Opens the pupil dialog of a class from the pupils card and waits for its loading to end.
    void openPupils(const QString& label) {
        expand<SpecialistStudentSection>();
        // The class buttons appear only once the class list has loaded into the pupils card.
        ASSERT_TRUE(waitUntil([&] { return button(label) != nullptr; })) << label.toStdString();
        click(label);
        ASSERT_TRUE(dialogOpens(label + QStringLiteral(" 학생 명단")));
        ASSERT_TRUE(waitUntil([&] { return !pupilDialog()->isLoading(); }));
    }
    // Fills the head count and presses 다음; on a refused count the dialog stays on step 1 and shows
    // a message.
    void toTable(const QString& headCount) {
        pupilDialog()->headCountField()->setText(headCount);
        click(QStringLiteral("다음"));
    }
    // Columns are 0 number, 1 name and 2 gender, in the order rowTexts joins them with |.
    QLineEdit* cell(int row, int column) { return pupilDialog()->rows().at(row)->cell(column); }
    QStringList rowTexts() {
        QStringList texts;
        for (SpecialistPupilRow* row : pupilDialog()->rows()) {
            texts.append(
                QStringList{row->cell(0)->text(), row->cell(1)->text(), row->cell(2)->text()}.join('|'));
        }
        return texts;
    }
    // selectAll followed by insert replaces the whole text, and an empty text clears the field.
    void typeInto(QLineEdit* target, const QString& text) {
        target->setFocus();
        target->selectAll();
        target->insert(text);
    }
    // Goes through the clipboard and Ctrl+V so the field's own paste handling runs, the one that
    // spreads lines over rows and tabs over columns.
    void pasteInto(QLineEdit* target, const QString& block) {
        QGuiApplication::clipboard()->setText(block);
        target->setFocus();
        QTest::keyClick(target, Qt::Key_V, Qt::ControlModifier);
    }
    void toggle(SpecialistSubjectSection* card, const QString& subject) {
        QAbstractButton* chip = card->chips()->chip(subject);
        ASSERT_NE(chip, nullptr) << subject.toStdString();
        chip->click();
    }
    // Clicks the topmost modal layer two pixels from its corner, outside any dialog, and drains
    // events so that a dismissal has already happened when the test checks.
    void tapBesideDialog() {
        ui::ModalLayer* layer = app->findChildren<ui::ModalLayer*>().last();
        QTest::mouseClick(layer, Qt::LeftButton, {}, QPoint(2, 2));
        test::drainEvents();
    }

    QString uid;
};

TEST_F(SpecialistSetupTest, SubjectsAreChosenSavedAndCountedWhileCollapsed) {
    openPage();
    // The custom subjects are stored after the page has opened, so the chips must follow the live
    // document; 슬생 is not offered as a chip.
    cloud.seed("users/" + uid + "/settings/customSubjects",
               {{"subjects", QStringList{QStringLiteral("코딩"), QStringLiteral("슬생")}}});
    auto* card = expand<SpecialistSubjectSection>();
    ASSERT_NE(card, nullptr);
    // Save stays disabled until the stored subjects have loaded.
    ASSERT_TRUE(waitUntil([&] { return card->saveButton()->isEnabled(); }));
    ASSERT_TRUE(waitUntil([&] { return card->chips()->subjects().contains(QStringLiteral("코딩")); }));
    EXPECT_FALSE(card->chips()->subjects().contains(QStringLiteral("슬생")));
    for (const char* subject : {"음악", "코딩", "영어", "음악", "음악"})  // 음악 off and on: now the last
        toggle(card, QString::fromUtf8(subject));
    card->saveButton()->click();
    EXPECT_TRUE(showsMessage(QStringLiteral("전담 과목을 저장했어요")));
    EXPECT_EQ(storedSettings().value("specialistSubjects").toStringList(),
              QStringList({"코딩", "영어", "음악"}));

    // Folded, the header shows how many subjects are selected.
    card->header()->click();
    EXPECT_EQ(card->header()->summaryLabel()->text(), QStringLiteral("3개 선택"));
    EXPECT_TRUE(card->header()->summaryLabel()->isVisible());

    card->header()->click();
    for (const char* subject : {"음악", "코딩", "영어"})
        toggle(card, QString::fromUtf8(subject));
    card->saveButton()->click();
    // Switching every subject off saves an empty list and keeps the field, and the folded header
    // then hides its summary.
    ASSERT_TRUE(
        waitUntil([&] { return storedSettings().value("specialistSubjects").toStringList().isEmpty(); }));
    EXPECT_TRUE(storedSettings().contains("specialistSubjects"));
    card->header()->click();
    EXPECT_FALSE(card->header()->summaryLabel()->isVisible());
}

// 옛 과목 is stored but offered by no chip, yet it starts selected. Switching it off and saving drops
// it; the first save fails and keeps the selection as the user left it, so the second click saves
// it.
TEST_F(SpecialistSetupTest, AStoredSubjectNoLongerOfferedStaysOnUntilSwitchedOffAndAFailedSaveSaysSo) {
    openPage();
    cloud.seed(yearPath() + "/specialistSettings/current",
               {{"specialistSubjects", QStringList{QStringLiteral("옛 과목"), QStringLiteral("과학")}},
                {"maxPeriods", 7}});
    auto* card = expand<SpecialistSubjectSection>();
    ASSERT_TRUE(waitUntil([&] { return card->selection() == QStringList({"옛 과목", "과학"}); }));
    toggle(card, QStringLiteral("옛 과목"));
    // Makes the save's commit fail; the retry below goes through.
    cloud.faults().failCommit(1);
    card->saveButton()->click();
    EXPECT_TRUE(waitUntil([&] { return messageBarText().startsWith(QStringLiteral("저장 실패: ")); }));
    EXPECT_EQ(card->selection(), QStringList({"과학"}));
    card->saveButton()->click();
    EXPECT_TRUE(showsMessage(QStringLiteral("전담 과목을 저장했어요")));
    EXPECT_EQ(storedSettings().value("specialistSubjects").toStringList(), QStringList({"과학"}));
    EXPECT_EQ(storedSettings().value("maxPeriods").toInt(), 7);  // the save merges
    // Stored without it and no longer selected, 옛 과목 loses its chip.
    EXPECT_TRUE(waitUntil([&] { return !card->chips()->subjects().contains(QStringLiteral("옛 과목")); }));
}

TEST_F(SpecialistSetupTest, OrdinaryClassesAreAddedOnceAndBadInputWritesNothing) {
    openPage();
    auto* card = expand<SpecialistClassSection>();
    ASSERT_TRUE(showsText(QStringLiteral("아직 담당 학급이 없어요. 학년과 반을 입력 후 추가해주세요")));
    // The blanks around the number are trimmed; the field is cleared after the add, while the
    // grade drop-down stays on 3.
    addOrdinary(3, QStringLiteral(" 2 "));
    EXPECT_TRUE(showsMessage(QStringLiteral("3학년 2반을 추가했어요")));
    EXPECT_TRUE(card->numberField()->text().isEmpty());
    ASSERT_TRUE(waitUntil([&] { return tile(QStringLiteral("3학년 2반")) != nullptr; }));
    EXPECT_EQ(card->gradeDropDown()->currentData().toInt(), 3);  // the grade stays

    // Custom classes whose trimmed names read like 3-4 and 5학년 1반 block those ordinary classes.
    storeCustomClass(QStringLiteral("3-4"));
    storeCustomClass(QStringLiteral(" 5학년 1반 "));
    ASSERT_TRUE(waitUntil([&] { return card->tiles().size() == 3; }));
    const struct {
        int grade;
        QString number;
        QString message;
    } refused[] = {
        {3, QStringLiteral("0"), QStringLiteral("반 번호는 1~20 사이로 입력해주세요")},
        {3, QStringLiteral("21"), QStringLiteral("반 번호는 1~20 사이로 입력해주세요")},
        {3, QString(), QStringLiteral("반 번호는 1~20 사이로 입력해주세요")},
        {3, QStringLiteral("2"), QStringLiteral("3학년 2반은 이미 있어요")},
        {3, QStringLiteral("4"),
         QStringLiteral("이름이 \"3-4\"인 커스텀 학급이 이미 있어요. 그 학급 이름을 먼저 바꿔 주세요")},
        {5, QStringLiteral("1"),
         QStringLiteral("이름이 \"5학년 1반\"인 커스텀 학급이 이미 있어요. 그 학급 이름을 먼저 바꿔 주세요")},
    };
    for (const auto& c : refused) {
        // Hiding the last message first makes showsMessage wait for the new one instead of
        // matching one left over.
        ui::MessageBar::hideCurrent(app.get());
        addOrdinary(c.grade, c.number);
        EXPECT_TRUE(showsMessage(c.message)) << c.number.toStdString();
    }
    // None of the refused inputs stored anything.
    EXPECT_EQ(storedClassLabels(), QStringList({"3학년 2반", "3-4", "5학년 1반"}));

    // A leading zero is accepted: 07 adds 1학년 7반.
    addOrdinary(1, QStringLiteral("07"));
    EXPECT_TRUE(showsMessage(QStringLiteral("1학년 7반을 추가했어요")));

    // A failed commit reports 추가 실패 and leaves the input as typed.
    cloud.faults().failCommit(1);
    addOrdinary(2, QStringLiteral("1"));
    EXPECT_TRUE(waitUntil([&] { return messageBarText().startsWith(QStringLiteral("추가 실패: ")); }));
    EXPECT_EQ(card->numberField()->text(), QStringLiteral("1"));  // kept for another try
    EXPECT_TRUE(card->addButton()->isEnabled());
}

TEST_F(SpecialistSetupTest, ACustomClassIsCreatedRenamedAndRemoved) {
    openPage();
    storeClass(3, 2);
    auto* card = expand<SpecialistClassSection>();
    ASSERT_TRUE(waitUntil([&] { return tile(QStringLiteral("3학년 2반")) != nullptr; }));
    EXPECT_EQ(tile(QStringLiteral("3학년 2반"))->renameButton(),
              nullptr);  // ordinary classes keep their name

    // The name dialog opens with focus in its field and, while the field is empty, closes on a tap
    // outside.
    click(QStringLiteral("커스텀 학급 생성"));
    ASSERT_TRUE(dialogOpens(QStringLiteral("커스텀 학급 생성")));
    ASSERT_NE(nameDialog(), nullptr);
    QLineEdit* field = nameDialog()->nameField()->edit();
    EXPECT_TRUE(field->hasFocus());
    EXPECT_TRUE(nameDialog()->barrierDismissible());
    // Unlike the clash check for an ordinary class, the name dialog refuses 3학년2반 and 3 - 2 as
    // names already used by 3학년 2반, besides an empty name and forbidden symbols.
    const struct {
        QString typed;
        QString error;
    } refused[] = {
        {QString(), QStringLiteral("학급 이름을 입력해 주세요")},
        {QStringLiteral("a/b"),
         QStringLiteral("학급 이름에 쓸 수 없는 기호가 있어요 (/ \\ : * ? \" < > | [ ])")},
        {QStringLiteral("3학년2반"), QStringLiteral("이미 있는 학급 이름이에요")},
        {QStringLiteral("3 - 2"), QStringLiteral("이미 있는 학급 이름이에요")},
    };
    for (const auto& c : refused) {
        typeInto(field, c.typed);
        click(QStringLiteral("추가"));
        EXPECT_EQ(nameDialog()->errorLabel()->text(), c.error) << c.typed.toStdString();
        EXPECT_TRUE(nameDialog()->errorLabel()->isVisible());
    }
    // The 21st character cannot be typed (an emoji is one character).
    typeInto(field, QStringLiteral("😀").repeated(21));
    EXPECT_EQ(field->text(), QStringLiteral("😀").repeated(20));
    EXPECT_FALSE(nameDialog()->barrierDismissible());  // typed text survives a stray tap
    tapBesideDialog();
    ASSERT_NE(nameDialog(), nullptr);

    // Enter during a composition submits the committed text.
    typeInto(field, QStringLiteral("  방과후   영"));
    test::sendInputMethod(field, "", QStringLiteral("어"));
    QTest::keyClick(field, Qt::Key_Return);
    EXPECT_TRUE(showsMessage(QStringLiteral("방과후 영어 학급을 추가했어요")));
    ASSERT_TRUE(waitUntil([&] { return tile(QStringLiteral("방과후 영어")) != nullptr; }));

    tile(QStringLiteral("방과후 영어"))->renameButton()->click();
    ASSERT_TRUE(dialogOpens(QStringLiteral("학급 이름 바꾸기")));
    EXPECT_EQ(nameDialog()->nameField()->text(), QStringLiteral("방과후 영어"));
    typeInto(nameDialog()->nameField()->edit(), QStringLiteral("코딩 & 로봇"));
    click(QStringLiteral("저장"));
    // The message uses (으)로 after the new name whatever its last letter.
    EXPECT_TRUE(showsMessage(QStringLiteral("학급 이름을 코딩 & 로봇(으)로 바꿨어요")));
    ASSERT_TRUE(waitUntil([&] { return tile(QStringLiteral("코딩 & 로봇")) != nullptr; }));

    // Its own name again writes nothing: a failing commit would have been reported.
    cloud.faults().failCommit(1);
    ui::MessageBar::hideCurrent(app.get());
    tile(QStringLiteral("코딩 & 로봇"))->renameButton()->click();
    ASSERT_TRUE(dialogOpens(QStringLiteral("학급 이름 바꾸기")));
    click(QStringLiteral("저장"));
    ASSERT_TRUE(waitUntil([&] { return topDialog() == nullptr; }));
    // The wait lets a failed write, had one been made, reach the message bar before it is checked
    // empty.
    QTest::qWait(200);
    EXPECT_EQ(messageBarText(), QString());
    // Clears the pending failure so it does not hit the removal below.
    cloud.faults().clear();

    tile(QStringLiteral("코딩 & 로봇"))->removeButton()->click();
    ASSERT_TRUE(dialogOpens(QStringLiteral("학급 삭제")));
    EXPECT_TRUE(showsText(
        QStringLiteral("코딩 & 로봇 학급을 담당 학급에서 뺄까요?\n\n학생 명단과 수업일지는 지워지지 "
                       "않아요.\n같은 이름으로 다시 만들어도 옛 기록은 이어지지 않아요.")));
    click(QStringLiteral("삭제"));
    ASSERT_TRUE(waitUntil([&] { return card->tiles().size() == 1; }));
    EXPECT_EQ(storedClassLabels(), QStringList({"3학년 2반"}));
    // Removal records the custom class's last name in removedCustomClassNames under the key 1.
    EXPECT_EQ(storedSettings().value("removedCustomClassNames").toMap().value("1").toString(),
              QStringLiteral("코딩 & 로봇"));
}

TEST_F(SpecialistSetupTest, FailedWritesAreReportedAlsoAfterTheCardHasGone) {
    openPage();
    const SpecialistClass custom = storeCustomClass(QStringLiteral("방과후"));
    expand<SpecialistClassSection>();
    ASSERT_TRUE(waitUntil([&] { return tile(QStringLiteral("방과후")) != nullptr; }));

    cloud.faults().failCommit(1);
    tile(QStringLiteral("방과후"))->removeButton()->click();
    ASSERT_TRUE(dialogOpens(QStringLiteral("학급 삭제")));
    click(QStringLiteral("삭제"));
    EXPECT_TRUE(waitUntil([&] { return messageBarText().startsWith(QStringLiteral("삭제 실패: ")); }));
    // The failed removal leaves the class stored and its tile in place for the rename below.
    EXPECT_EQ(storedClasses().size(), 1);

    // The rename's answer arrives after the teacher has left the page.
    cloud.faults().delayCommit(1, 400ms);
    tile(QStringLiteral("방과후"))->renameButton()->click();
    ASSERT_TRUE(dialogOpens(QStringLiteral("학급 이름 바꾸기")));
    typeInto(nameDialog()->nameField()->edit(), QStringLiteral("늘봄"));
    click(QStringLiteral("저장"));
    // Leaving the page while the commit is held back takes the card away; the write and its
    // message must still happen.
    go(QStringLiteral("/dashboard"));
    ASSERT_TRUE(reaches("/dashboard"));
    EXPECT_TRUE(showsMessage(QStringLiteral("학급 이름을 늘봄(으)로 바꿨어요")));
    EXPECT_EQ(storedClasses().value(0).name, QStringLiteral("늘봄"));
    EXPECT_EQ(custom.grade, SpecialistClass::customGrade);
}

TEST_F(SpecialistSetupTest, APupilListOpensOnItsTableOrOnTheHeadCount) {
    openPage();
    storeClass(3, 2);
    storeClass(3, 3);
    // Stored out of number order; the table lists them by number, with the genders of storePupils
    // shown as 남 and 여.
    storePupils(3, 2, {{5, QStringLiteral("오")}, {1, QStringLiteral("일")}, {2, QStringLiteral("이")}});
    auto* section = expand<SpecialistStudentSection>();
    ASSERT_TRUE(waitUntil([&] { return section->classRows().size() == 2; }));
    // Folded, the pupils card counts the classes.
    section->header()->click();
    EXPECT_EQ(section->header()->summaryLabel()->text(), QStringLiteral("2개 학급"));

    openPupils(QStringLiteral("3학년 2반"));
    // A class with stored pupils opens on the table, step 2, with the head count filled in from
    // the roster and no back button.
    EXPECT_EQ(pupilDialog()->step(), 2);
    EXPECT_EQ(rowTexts(), QStringList({"1|일|남", "2|이|여", "5|오|남"}));
    EXPECT_EQ(pupilDialog()->tableTitle()->fullText(), QStringLiteral("3학년 2반 학생 명단 (3명)"));
    EXPECT_EQ(pupilDialog()->headCountField()->text(), QStringLiteral("3"));
    EXPECT_FALSE(pupilDialog()->backButton()->isVisible());
    EXPECT_TRUE(pupilDialog()->barrierDismissible());  // nothing typed yet
    click(QStringLiteral("취소"));
    ASSERT_TRUE(waitUntil([&] { return topDialog() == nullptr; }));

    // A class without pupils opens on step 1 with a head count of 20.
    openPupils(QStringLiteral("3학년 3반"));
    EXPECT_EQ(pupilDialog()->step(), 1);
    EXPECT_EQ(pupilDialog()->headCountField()->text(), QStringLiteral("20"));
    // Counts of 0, 61, letters or nothing keep step 1 and show the range message.
    for (const char* count : {"0", "61", "x", ""}) {
        ui::MessageBar::hideCurrent(app.get());
        toTable(QString::fromUtf8(count));
        EXPECT_TRUE(showsMessage(QStringLiteral("인원 수는 1~60 사이로 입력해주세요"))) << count;
        EXPECT_EQ(pupilDialog()->step(), 1);
    }
    // The blanks around 60 are trimmed; 60 rows are made, numbered 1 to 60, and each name cell is
    // named after its row.
    toTable(QStringLiteral(" 60 "));
    ASSERT_EQ(pupilDialog()->step(), 2);
    ASSERT_EQ(pupilDialog()->rows().size(), 60);
    EXPECT_EQ(cell(59, 0)->text(), QStringLiteral("60"));
    EXPECT_EQ(cell(59, 1)->accessibleName(), QStringLiteral("60행 이름"));
}

TEST_F(SpecialistSetupTest, AFailedReadStartsANewList) {
    openPage();
    storeClass(3, 2);
    expand<SpecialistStudentSection>();
    ASSERT_TRUE(waitUntil([&] { return button(QStringLiteral("3학년 2반")) != nullptr; }));
    // Listeners fail, so the dialog's roster read fails; the dialog still opens, stops loading and
    // starts on step 1 with the message inside it.
    cloud.faults().failListeners();
    click(QStringLiteral("3학년 2반"));
    // Over a dialog the message shows inside it.
    EXPECT_TRUE(waitUntil([&] {
        for (QLabel* label : app->findChildren<QLabel*>()) {
            if (label->isVisible() &&
                label->text().startsWith(QStringLiteral("기존 명단을 불러오지 못했어요: ")))
                return true;
        }
        return false;
    }));
    ASSERT_NE(pupilDialog(), nullptr);
    EXPECT_FALSE(pupilDialog()->isLoading());
    EXPECT_EQ(pupilDialog()->step(), 1);
}

// After a failed read the roster is read again at the save; pupils the teacher never saw are replaced
// only on the teacher's word.
TEST_F(SpecialistSetupTest, ARosterThatWasNotReadIsReplacedOnlyWhenTheTeacherSaysSo) {
    openPage();
    storeClass(3, 2);
    storeClass(3, 3);
    storePupils(3, 2, {{1, QStringLiteral("일")}, {2, QStringLiteral("이")}, {3, QStringLiteral("삼")}});
    expand<SpecialistStudentSection>();
    ASSERT_TRUE(waitUntil([&] { return button(QStringLiteral("3학년 3반")) != nullptr; }));
    // Each pass makes listeners fail so the dialog opens empty, then types one pupil into a
    // one-row table.
    const auto typeOnePupil = [&](const QString& label) {
        cloud.faults().failListeners();
        openPupils(label);
        ASSERT_EQ(pupilDialog()->step(), 1);
        toTable(QStringLiteral("1"));
        typeInto(cell(0, 1), QStringLiteral("새 학생"));
    };

    ASSERT_NO_FATAL_FAILURE(typeOnePupil(QStringLiteral("3학년 2반")));
    // The save reads the roster again; still failing, it asks before replacing, saying the old
    // list could not be checked.
    click(QStringLiteral("저장"));
    ASSERT_TRUE(dialogOpens(QStringLiteral("명단 바꾸기")));
    EXPECT_TRUE(showsText(
        QStringLiteral("기존 명단을 확인하지 못했어요. 저장하면 이 학급의 기존 학생 명단이 모두 바뀌어요")));
    click(QStringLiteral("취소"));
    ASSERT_TRUE(waitUntil([&] { return pupilDialog() && button(QStringLiteral("저장"))->isEnabled(); }));
    cloud.faults().clear();  // the next reading finds the three pupils
    // This read also proves the three pupils are there before the second save.
    EXPECT_EQ(storedPupils(3, 2).size(), 3);
    click(QStringLiteral("저장"));
    ASSERT_TRUE(dialogOpens(QStringLiteral("명단 바꾸기")));
    // This time the question states the number of pupils found, 3.
    EXPECT_TRUE(showsText(QStringLiteral(
        "이 학급에 이미 저장된 학생이 3명 있어요. 저장하면 이 학급의 기존 학생 명단이 모두 바뀌어요")));
    // Confirming replaces the whole roster with the one typed pupil, stored without a gender.
    click(QStringLiteral("바꾸기"));
    ASSERT_TRUE(waitUntil([&] { return topDialog() == nullptr; }));
    EXPECT_EQ(storedPupils(3, 2), QStringList({"1 새 학생 -"}));

    // A class found empty at the second reading is saved without a question.
    ASSERT_NO_FATAL_FAILURE(typeOnePupil(QStringLiteral("3학년 3반")));
    cloud.faults().clear();
    click(QStringLiteral("저장"));
    ASSERT_TRUE(waitUntil([&] { return topDialog() == nullptr; }));
    EXPECT_EQ(storedPupils(3, 3), QStringList({"1 새 학생 -"}));
}

// A class whose stored pupils could not be read opened as an empty class, and saving one pupil deleted them
// all. They now stay stored through every save, the emptying of the class included.
TEST_F(SpecialistSetupTest, PupilsThatCannotBeReadSurviveEverySave) {
    openPage();
    storeClass(3, 2);
    // The name fields hold numbers rather than text; these three documents stand for pupils that
    // cannot be read.
    const QString pupils = yearPath() + "/specialistStudents/";
    for (int number = 1; number <= 3; ++number) {
        cloud.seed(pupils + SpecialistStudent::makeId(3, 2, number),
                   {{"grade", 3}, {"classNumber", 2}, {"number", number}, {"name", number}});
    }
    // Each seeded document must still hold its numeric name, so no save overwrote or deleted it.
    const auto unreadableKept = [&] {
        for (int number = 1; number <= 3; ++number) {
            const QVariantMap data =
                test::await(cloud.db().doc(pupils + SpecialistStudent::makeId(3, 2, number)).get()).data();
            EXPECT_EQ(data.value("name"), QVariant(qint64(number))) << number;
        }
    };

    openPupils(QStringLiteral("3학년 2반"));
    // Nothing readable is stored, so the dialog opens on the head count.
    EXPECT_EQ(pupilDialog()->step(), 1);
    toTable(QStringLiteral("1"));
    typeInto(cell(0, 1), QStringLiteral("새 학생"));
    click(QStringLiteral("저장"));
    ASSERT_TRUE(waitUntil([&] { return topDialog() == nullptr; }));
    EXPECT_EQ(storedPupils(3, 2), QStringList({"1 새 학생 -"}));
    unreadableKept();

    openPupils(QStringLiteral("3학년 2반"));
    ASSERT_EQ(pupilDialog()->step(), 2);
    EXPECT_EQ(rowTexts(), QStringList({"1|새 학생|"}));
    // Emptying the only named row makes the save ask before clearing the class; confirming empties
    // the roster while the unreadable documents stay.
    typeInto(cell(0, 1), QString());
    click(QStringLiteral("저장"));
    ASSERT_TRUE(dialogOpens(QStringLiteral("명단 비우기")));
    click(QStringLiteral("모두 빼기"));
    ASSERT_TRUE(waitUntil([&] { return topDialog() == nullptr; }));
    EXPECT_TRUE(storedPupils(3, 2).isEmpty());
    unreadableKept();
}

TEST_F(SpecialistSetupTest, PastedRowsAreSavedAsTheWholeRoster) {
    openPage();
    storeClass(4, 1);
    storePupils(4, 1, {{9, QStringLiteral("지울 학생")}});
    openPupils(QStringLiteral("4학년 1반"));
    // Back to a fresh table of three rows: remove the stored row, then "이전".
    pupilDialog()->rows().at(0)->removeButton()->click();
    ASSERT_TRUE(waitUntil([&] { return pupilDialog()->backButton()->isVisible(); }));
    click(QStringLiteral("이전"));
    toTable(QStringLiteral("3"));
    ASSERT_EQ(pupilDialog()->rows().size(), 3);

    // Each line fills a row and each tab a column: the fourth column is dropped, the row of -3
    // shows 2, M and 여자 read as 남 and 여, an empty gender stays empty, and the fourth line finds no
    // row and is reported.
    pasteInto(cell(0, 0), QStringLiteral("1\t김하나\t여자\textra\r\n-3\t이둘\tM\n7\t박셋\t\n8\t넘침\t남\n"));
    EXPECT_EQ(rowTexts(), QStringList({"1|김하나|여", "2|이둘|남", "7|박셋|"}));
    EXPECT_TRUE(showsMessage(QStringLiteral("표에 행이 모자라 1줄을 넣지 못했어요")));
    // A name longer than a cell holds is refused, not cut.
    pasteInto(cell(2, 1), QString(40000, u'가'));
    EXPECT_TRUE(showsMessage(QStringLiteral("1번째 줄은 한 칸에 넣기에 너무 길어 넣지 못했어요")));
    EXPECT_EQ(cell(2, 1)->text(), QStringLiteral("박셋"));
    // A block ending with a line break leaves the row below it alone.
    pasteInto(cell(0, 1), QStringLiteral("김하나\n"));
    EXPECT_EQ(cell(1, 1)->text(), QStringLiteral("이둘"));
    // Pasted rows count as typed, so a tap outside no longer closes the dialog.
    EXPECT_FALSE(pupilDialog()->barrierDismissible());

    click(QStringLiteral("저장"));
    ASSERT_TRUE(waitUntil([&] { return topDialog() == nullptr; }));
    // Genders are saved as M and F and an empty one as missing; the removed pupil 9 is gone, as
    // the whole roster is replaced.
    EXPECT_EQ(storedPupils(4, 1), QStringList({"1 김하나 F", "2 이둘 M", "7 박셋 -"}));
}

TEST_F(SpecialistSetupTest, BadRowsAreRefusedWithNothingWritten) {
    openPage();
    storeClass(4, 1);
    storeClass(4, 2);
    storePupils(4, 1, {{1, QStringLiteral("일")}, {2, QStringLiteral("이")}});
    openPupils(QStringLiteral("4학년 1반"));

    // Two rows numbered 1 stop the save with a message naming the number.
    typeInto(cell(1, 0), QStringLiteral("1"));
    click(QStringLiteral("저장"));
    EXPECT_TRUE(showsMessage(QStringLiteral("1번이 두 번 있어요. 번호를 고쳐 주세요")));
    typeInto(cell(1, 0), QStringLiteral("2"));
    // A gender other than the accepted ones, here boy, is refused.
    typeInto(cell(1, 2), QStringLiteral("boy"));
    click(QStringLiteral("저장"));
    EXPECT_TRUE(showsMessage(QStringLiteral("이 학생의 성별은 남 또는 여로 써 주세요")));
    EXPECT_NE(pupilDialog(), nullptr);
    // Both refused saves wrote nothing.
    EXPECT_EQ(storedPupils(4, 1), QStringList({"1 일 M", "2 이 F"}));

    // No named row: the class had pupils, so it asks before emptying it.
    typeInto(cell(0, 1), QString());
    // A name of blanks counts as no name.
    typeInto(cell(1, 1), QStringLiteral("  "));
    click(QStringLiteral("저장"));
    ASSERT_TRUE(dialogOpens(QStringLiteral("명단 비우기")));
    EXPECT_TRUE(showsText(QStringLiteral("4학년 1반 학생을 모두 명단에서 뺄까요?")));
    // Cancel keeps the dialog and both stored pupils.
    click(QStringLiteral("취소"));
    ASSERT_NE(pupilDialog(), nullptr);
    EXPECT_EQ(storedPupils(4, 1).size(), 2);
    click(QStringLiteral("저장"));
    ASSERT_TRUE(dialogOpens(QStringLiteral("명단 비우기")));
    click(QStringLiteral("모두 빼기"));
    ASSERT_TRUE(waitUntil([&] { return topDialog() == nullptr; }));
    EXPECT_TRUE(storedPupils(4, 1).isEmpty());

    // A class that never had pupils is only told.
    openPupils(QStringLiteral("4학년 2반"));
    // Two empty rows in a class with nothing stored give a message and no question, and the dialog
    // stays.
    toTable(QStringLiteral("2"));
    click(QStringLiteral("저장"));
    EXPECT_TRUE(showsMessage(QStringLiteral("이름이 입력된 학생이 없어요")));
    EXPECT_NE(pupilDialog(), nullptr);
}

TEST_F(SpecialistSetupTest, RowsAreAddedRemovedAndNumberedAtSave) {
    openPage();
    storeClass(2, 5);
    openPupils(QStringLiteral("2학년 5반"));
    toTable(QStringLiteral("4"));
    pupilDialog()->rows().at(2)->removeButton()->click();  // 1, 2, 4
    ASSERT_EQ(pupilDialog()->rows().size(), 3);
    // Cell names follow the row's position, not its number: the third row is 3행 though it holds
    // number 4.
    EXPECT_EQ(cell(2, 1)->accessibleName(), QStringLiteral("3행 이름"));
    // The added row takes the smallest unused number, 3.
    click(QStringLiteral("학생 추가"));
    EXPECT_EQ(cell(3, 0)->text(), QStringLiteral("3"));
    EXPECT_EQ(pupilDialog()->tableTitle()->fullText(), QStringLiteral("2학년 5반 학생 명단 (4명)"));

    // Rows without a number beside 1 and 3 get 2 and 4, in table order.
    typeInto(cell(0, 1), QStringLiteral("가"));
    typeInto(cell(1, 0), QString());
    typeInto(cell(1, 1), QStringLiteral("나"));
    typeInto(cell(2, 0), QString());
    typeInto(cell(2, 1), QStringLiteral("다"));
    typeInto(cell(3, 1), QStringLiteral("라"));
    click(QStringLiteral("저장"));
    ASSERT_TRUE(waitUntil([&] { return topDialog() == nullptr; }));
    // Stored pupils come back sorted by number, so 라 with 3 comes before 다 with 4.
    EXPECT_EQ(storedPupils(2, 5), QStringList({"1 가 -", "2 나 -", "3 라 -", "4 다 -"}));
}

TEST_F(SpecialistSetupTest, KoreanInputInAPupilNameIsCommittedBeforeEnterAndPaste) {
    openPage();
    storeClass(1, 1);
    openPupils(QStringLiteral("1학년 1반"));
    toTable(QStringLiteral("3"));
    QLineEdit* name = cell(0, 1);
    name->setFocus();
    // A Korean syllable is built over several composition steps and is still being composed when
    // Return is pressed; the row's value must already hold it, 김하.
    test::sendInputMethod(name, {{"", "ㄱ"}, {"", "김"}, {"김", "ㅎ"}, {"", "하"}});
    QTest::keyClick(name, Qt::Key_Return);
    EXPECT_EQ(pupilDialog()->rows().at(0)->values()->nameText, QStringLiteral("김하"));
    // Return moves focus to the name cell of the next row.
    EXPECT_TRUE(waitUntil([&] { return cell(1, 1)->hasFocus(); }));

    QLineEdit* second = cell(1, 1);
    // A composition is open when pasting; the paste replaces it and fills only this cell, not the
    // row below.
    test::sendInputMethod(second, "", QStringLiteral("ㅇ"));
    pasteInto(second, QStringLiteral("이름"));
    test::drainEvents();
    EXPECT_EQ(second->text(), QStringLiteral("이름"));
    EXPECT_EQ(cell(2, 1)->text(), QString());
}

TEST_F(SpecialistSetupTest, TypedRowsSurviveATapBesideTheDialogAlsoWhileSaving) {
    openPage();
    storeClass(5, 3);
    openPupils(QStringLiteral("5학년 3반"));
    // With nothing typed, a tap outside may close the dialog.
    EXPECT_TRUE(pupilDialog()->barrierDismissible());
    toTable(QStringLiteral("2"));
    typeInto(cell(0, 1), QStringLiteral("하나"));
    tapBesideDialog();
    ASSERT_NE(pupilDialog(), nullptr);

    // The commit is held back half a second, so the dialog is still saving when the tap and Escape
    // arrive.
    cloud.faults().delayCommit(1, 500ms);
    click(QStringLiteral("저장"));
    // Disabled remove buttons show that the save has begun.
    ASSERT_TRUE(waitUntil([&] { return !pupilDialog()->rows().at(0)->removeButton()->isEnabled(); }));
    tapBesideDialog();
    QTest::keyClick(pupilDialog(), Qt::Key_Escape);
    EXPECT_NE(pupilDialog(), nullptr);
    // Neither the tap nor Escape closed it; the dialog closes by itself once the delayed save
    // ends, and the pupil is stored.
    EXPECT_TRUE(waitUntil([&] { return topDialog() == nullptr; }));
    EXPECT_EQ(storedPupils(5, 3), QStringList({"1 하나 -"}));
}

TEST_F(SpecialistSetupTest, AFailedSaveLeavesTheStoredRosterAsItWas) {
    openPage();
    storeClass(6, 1);
    storePupils(6, 1, {{1, QStringLiteral("일")}, {2, QStringLiteral("이")}, {3, QStringLiteral("삼")}});
    openPupils(QStringLiteral("6학년 1반"));
    typeInto(cell(0, 1), QStringLiteral("새 이름"));
    typeInto(cell(1, 1), QString());  // would remove pupil 2
    cloud.faults().failCommit(1);
    click(QStringLiteral("저장"));
    // A failed save keeps the stored roster, the dialog and the typed rows, with save enabled
    // again.
    EXPECT_TRUE(waitUntil([&] { return messageBarText().startsWith(QStringLiteral("저장 실패: ")); }));
    ASSERT_NE(pupilDialog(), nullptr);
    EXPECT_TRUE(button(QStringLiteral("저장"))->isEnabled());
    EXPECT_EQ(storedPupils(6, 1), QStringList({"1 일 M", "2 이 F", "3 삼 M"}));
    EXPECT_EQ(rowTexts(), QStringList({"1|새 이름|남", "2||여", "3|삼|남"}));

    // The retry writes the edits: pupil 2, whose name was cleared, is removed and the others keep
    // their stored genders.
    click(QStringLiteral("저장"));
    ASSERT_TRUE(waitUntil([&] { return topDialog() == nullptr; }));
    EXPECT_EQ(storedPupils(6, 1), QStringList({"1 새 이름 M", "3 삼 M"}));
}

// In a window of 1280 x 800 the table of five pupils shows every row, and a switch of theme while it is
// open repaints its fields in the new theme's surface.
TEST_F(SpecialistSetupTest, ThePupilTableShowsItsRowsAndFollowsTheTheme) {
    // The theme is set before the page opens, so the dialog is built in light and must repaint on
    // the switch.
    test::await(container.read(themeModeProvider.notifier).setMode(AppThemeMode::light));
    openPage({1280, 800});
    storeClass(3, 2);
    storePupils(3, 2, {{1, "가"}, {2, "나"}, {3, "다"}, {4, "라"}, {5, "마"}});
    openPupils(QStringLiteral("3학년 2반"));
    ASSERT_EQ(pupilDialog()->rows().size(), 5);
    test::drainEvents();
    QWidget* last = pupilDialog()->rows().last();
    // The row's second parent is taken as the viewport the rows are shown in; the last row's
    // bottom edge must lie within it.
    QWidget* viewport = last->parentWidget()->parentWidget();
    EXPECT_LE(last->mapTo(viewport, QPoint(0, last->height())).y(), viewport->height());

    ASSERT_TRUE(switchTheme(AppThemeMode::dark));
    test::drainEvents();
    QLineEdit* name = cell(0, 1);
    // A pixel six in from the right edge at half height lies on the field's background, which must
    // match the surface of the theme now in use.
    const QImage field = name->grab().toImage();
    EXPECT_EQ(field.pixelColor(field.width() - 6, field.height() / 2).rgb(),
              AppColorsContext::colors(name).surface.rgb());
}

// The three cards of the specialist's classes and pupils have round corners of 24 px; the subjects' card
// shows a book.
TEST_F(SpecialistSetupTest, TheSpecialistCardsHaveRoundCornersAndTheSubjectsABook) {
    openPage();
    const QList<ui::CollapsibleCard*> cards{onPage<SpecialistSubjectSection>(),
                                            onPage<SpecialistClassSection>(),
                                            onPage<SpecialistStudentSection>()};
    for (ui::CollapsibleCard* card : cards) {
        // The card as it stands on the page.
        const QImage picture = app->grab(QRect(card->mapTo(app.get(), QPoint(0, 0)), card->size())).toImage();
        const QRgb surface = AppColorsContext::colors(card).surface.rgb();
        const QRgb page = picture.pixelColor(0, 0).rgb();
        // The corner checks need page and card to differ in colour.
        ASSERT_NE(page, surface);
        // 5 px in from the corner lies inside a corner of 12 px, outside one of 24 px (or of a folded
        // card's half height).
        EXPECT_EQ(picture.pixelColor(5, picture.height() / 2).rgb(), surface);
        EXPECT_EQ(picture.pixelColor(5, 5).rgb(), page) << card->header()->accessibleName().toStdString();
    }
    const auto* book = onPage<SpecialistSubjectSection>()->header()->findChild<GlyphLabel*>();
    ASSERT_NE(book, nullptr);
    EXPECT_EQ(book->glyph(), ui::icons::menuBook);
}

// The box of "하루 최대 교시" is as tall as its text needs at every width (the text grows with the window).
TEST_F(SpecialistSetupTest, TheMaximumPeriodsBoxShowsItsWholeText) {
    openPage({1024, 700});
    QComboBox* box = onPage<SpecialistMaxPeriodsSection>()->findChild<QComboBox*>();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->currentText(), QStringLiteral("6교시"));
    // The sizes include one narrower than the first; the box must not be squeezed below its size
    // hint at any of them.
    for (const QSize size : {QSize(1024, 700), QSize(1280, 800), QSize(1600, 900), QSize(600, 800)}) {
        app->resize(size);
        test::drainEvents();
        EXPECT_GE(box->height(), box->sizeHint().height()) << size.width();
        EXPECT_GE(box->width(), box->sizeHint().width()) << size.width();
    }
}

TEST_F(SpecialistSetupTest, ANarrowWindowOpensThePupilDialogToo) {
    openPage({600, 800});
    storeClass(2, 1);
    openPupils(QStringLiteral("2학년 1반"));
    EXPECT_EQ(pupilDialog()->step(), 1);
    // The dialog fits inside the 600-pixel window.
    EXPECT_LE(pupilDialog()->width(), 600);
}

// The pictures of docs/screenshots, taken when QUILLORY_SCREENSHOT_DIR names a folder.
TEST_F(SpecialistSetupTest, Screenshots) {
    if (!screenshotsWanted())
        GTEST_SKIP() << "QUILLORY_SCREENSHOT_DIR is not set";
    openPage({1280, 1500});
    cloud.seed("users/" + uid + "/settings/customSubjects",
               {{"subjects", QStringList{QStringLiteral("코딩"), QStringLiteral("미디어")}}});
    cloud.seed(yearPath() + "/specialistSettings/current",
               {{"specialistSubjects", QStringList{QStringLiteral("영어"), QStringLiteral("코딩")}},
                {"maxPeriods", 6}});
    for (const auto& [grade, number] : {std::pair{3, 1}, std::pair{3, 2}, std::pair{4, 1}, std::pair{5, 3}})
        storeClass(grade, number);
    storeCustomClass(QStringLiteral("방과후 영어"));
    storePupils(3, 2,
                {{1, QStringLiteral("김하나")},
                 {2, QStringLiteral("이두리")},
                 {3, QStringLiteral("박세찬")},
                 {4, QStringLiteral("최네온")},
                 {5, QStringLiteral("정다섯")}});
    expand<SpecialistSubjectSection>();
    auto* classes = expand<SpecialistClassSection>();
    expand<SpecialistStudentSection>();
    // The pictures are taken with all three cards open and the four ordinary classes plus the
    // custom one shown.
    ASSERT_TRUE(waitUntil([&] { return classes->tiles().size() == 5; }));
    takeScreenshots(QStringLiteral("class-setup-specialist-sections"), [&] { return app.get(); });
    takeScreenshots(QStringLiteral("class-setup-specialist-classes"),
                    [&] { return onPage<SpecialistClassSection>(); });

    app->resize(1280, 800);
    click(QStringLiteral("커스텀 학급 생성"));
    ASSERT_TRUE(dialogOpens(QStringLiteral("커스텀 학급 생성")));
    // A clashing name is submitted so the dialog is pictured with its error shown.
    typeInto(nameDialog()->nameField()->edit(), QStringLiteral("3학년2반"));
    click(QStringLiteral("추가"));
    takeScreenshots(QStringLiteral("class-name-dialog"), [&] { return app.get(); });
    click(QStringLiteral("취소"));
    ASSERT_TRUE(waitUntil([&] { return topDialog() == nullptr; }));

    openPupils(QStringLiteral("3학년 2반"));
    takeScreenshots(QStringLiteral("specialist-pupils-table"), [&] { return app.get(); });
    click(QStringLiteral("취소"));
    ASSERT_TRUE(waitUntil([&] { return topDialog() == nullptr; }));
    openPupils(QStringLiteral("3학년 1반"));
    takeScreenshots(QStringLiteral("specialist-pupils-head-count"), [&] { return app.get(); });
    click(QStringLiteral("취소"));
    ASSERT_TRUE(waitUntil([&] { return topDialog() == nullptr; }));

    app->resize(600, 1500);
    takeScreenshots(QStringLiteral("class-setup-specialist-sections-600"), [&] { return app.get(); });
}

// The demo account: the guard before the number check when adding, before the dialog when renaming and
// after the question when removing.
class DemoSpecialistSetupTest : public SpecialistSetupTest {
protected:
    // Only isDemoUserProvider is overridden; everything else runs as in the base fixture.
    DemoSpecialistSetupTest() : SpecialistSetupTest({isDemoUserProvider.overrideWithValue(true)}) {}
};

TEST_F(DemoSpecialistSetupTest, TheGuardSpeaksAtItsPlaceInEachFlow) {
    openPage();
    storeCustomClass(QStringLiteral("방과후"));
    expand<SpecialistClassSection>();
    ASSERT_TRUE(waitUntil([&] { return tile(QStringLiteral("방과후")) != nullptr; }));
    // Class number 0 would be refused, yet the demo message comes first.
    addOrdinary(3, QStringLiteral("0"));
    EXPECT_TRUE(showsMessage(DemoGuard::kWriteMessage));

    ui::MessageBar::hideCurrent(app.get());
    tile(QStringLiteral("방과후"))->renameButton()->click();
    EXPECT_TRUE(showsMessage(DemoGuard::kWriteMessage));
    EXPECT_EQ(topDialog(), nullptr);

    ui::MessageBar::hideCurrent(app.get());
    tile(QStringLiteral("방과후"))->removeButton()->click();
    ASSERT_TRUE(dialogOpens(QStringLiteral("학급 삭제")));
    // The question opens with no message; the guard speaks only once 삭제 is clicked, and nothing is
    // removed.
    EXPECT_EQ(messageBarText(), QString());
    click(QStringLiteral("삭제"));
    EXPECT_TRUE(showsMessage(DemoGuard::kWriteMessage));
    EXPECT_EQ(storedClasses().size(), 1);

    auto* subjects = expand<SpecialistSubjectSection>();
    ASSERT_TRUE(waitUntil([&] { return subjects->saveButton()->isEnabled(); }));
    toggle(subjects, QStringLiteral("음악"));
    ui::MessageBar::hideCurrent(app.get());
    subjects->saveButton()->click();
    EXPECT_TRUE(showsMessage(DemoGuard::kWriteMessage));
    // The subjects' save is guarded too: the settings document gains no subjects field.
    EXPECT_FALSE(storedSettings().contains("specialistSubjects"));
}

// A class list that never arrives.
class ClassesLoadingTest : public SpecialistSetupTest {
protected:
    ClassesLoadingTest()
        : SpecialistSetupTest({specialistClassesProvider.overrideWithValue(
              state::AsyncValue<QList<SpecialistClass>>::loading())}) {}
};

TEST_F(ClassesLoadingTest, ACustomClassWaitsForTheList) {
    openPage();
    expand<SpecialistClassSection>();
    click(QStringLiteral("커스텀 학급 생성"));
    // While the list is loading, asking for a custom class gives a message and opens no dialog.
    EXPECT_TRUE(showsMessage(QStringLiteral("학급 목록을 불러오는 중이에요. 잠시 후 다시 시도해 주세요")));
    EXPECT_EQ(topDialog(), nullptr);
}

// Stored subjects that cannot be read: nothing may be saved over them.
class SubjectsUnreadableTest : public SpecialistSetupTest {
protected:
    SubjectsUnreadableTest()
        : SpecialistSetupTest(
              {specialistSubjectsProvider.overrideWithValue(state::AsyncValue<QStringList>::error(
                  std::make_exception_ptr(StateError(QStringLiteral("읽기 거부")))))}) {}
};

TEST_F(SubjectsUnreadableTest, TheCardSaysSoAndCannotSave) {
    openPage();
    auto* card = expand<SpecialistSubjectSection>();
    // The card's error text ends with the message of the stored exception.
    EXPECT_TRUE(showsText(QStringLiteral("전담 과목을 불러오지 못했어요: 읽기 거부")));
    toggle(card, QStringLiteral("음악"));
    // Toggling a chip does not enable save while the stored subjects cannot be read.
    EXPECT_FALSE(card->saveButton()->isEnabled());
}

}  // namespace
}  // namespace quillory
