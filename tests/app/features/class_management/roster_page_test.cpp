/*
 * Drives the class-management page end to end against a seeded cloud store: each test signs in a
 * user, seeds school settings, class info and pupil documents under users/<uid>/years/<kYear>,
 * opens the page, then acts only through visible widgets and dialogs. The fixture's helpers find
 * the visible roster table, cast the top dialog to the roster, edit or bulk-add dialog, and read
 * stored pupils back sorted by number then name, so assertions can compare plain lists. Bulk-add
 * tests follow a fixed order: the class must be ready, the head count is typed on step one, and
 * pasting or typing happens only once step two has its rows. Export tests install a handler on the
 * file-selector channel before clicking export; the handler counts requests and records the
 * suggested file name. The demo test seeds under the user root instead and skips the school
 * settings.
 */
#include "app/data/providers/shared_data_providers.h"
#include "app/features/class_management/view/class_management_screen.h"
#include "app/features/class_management/widgets/bulk_add_row.h"
#include "app/features/class_management/widgets/roster_rows.h"
#include "app/features/class_management/widgets/roster_summary.h"
#include "app/features/class_management/widgets/school_event_section.h"
#include "app/features/class_management/widgets/semester_settings_section.h"
#include "app/features/class_management/widgets/student_bulk_add_dialog.h"
#include "app/features/class_management/widgets/student_edit_dialog.h"
#include "app/features/class_management/widgets/student_roster_dialog.h"
#include "app/features/class_management/widgets/student_roster_table.h"
#include "app/features/class_management/widgets/tone_pill.h"
#include "app/features/demo/services/demo_guard.h"
#include "app/shared/widgets/glyph_label.h"
#include "platform/plugins/channel_names.h"
#include "platform/ui/icons.h"
#include "platform/ui/text_field.h"
#include "tests/app/app_test_fixture.h"
#include "tests/support/fake_clock.h"
#include "tests/support/input_method.h"

#include <QClipboard>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QMimeData>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollArea>
#include <QScrollBar>

namespace quillory {
namespace {

using test::waitUntil;

// School year used both in the seeded settings and in the years/<kYear> path, so the page reads
// the year the helpers write to.
constexpr int kYear = 2026;

// Shared fixture holding the signed-in uid, the demo flag and the save-dialog counters; its
// helpers wait for widgets rather than assume them, because the page fills in from the store
// asynchronously.
class RosterPageTest : public test::AppTest {
protected:
    // Signs in a fresh user for each test, so every test starts from an empty store for its own
    // uid; the narrow-layout tests pass 600 or 599 wide instead of the default.
    void openPage(QSize size = {1280, 800}) {
        uid = cloud.signInNewUser().uid;
        openPageFor(size);
    }
    // Kept apart from openPage so the demo test can sign in its own way and set isDemo first; a
    // failed assert here returns only from this helper, not from the calling test.
    void openPageFor(QSize size = {1280, 800}) {
        skipLegacyMigration(uid);
        // The demo account gets no school settings document; its class info is seeded by the demo
        // test itself.
        if (!isDemo) {
            cloud.seed("users/" + uid + "/settings/school",
                       SchoolSettings{kYear, std::nullopt, TeacherMode::homeroom}.toJson());
        }
        // The school settings are seeded before startApp, so the page opens already in homeroom
        // mode for kYear.
        startApp(QStringLiteral("/class-management"), size);
        ASSERT_TRUE(reaches("/class-management"));
        // Reaching the route is not enough, since the roster table appears later; waiting for
        // section() lets callers dereference it safely.
        ASSERT_TRUE(waitUntil([&] { return section() != nullptr; }));
    }

    // Every pupil and class-info path below is built on this, e.g.
    // users/<uid>/years/<kYear>/students/<id>.
    QString yearPath() const { return QStringLiteral("users/%1/years/%2").arg(uid).arg(kYear); }
    QString studentsPath() const { return yearPath() + "/students"; }
    // Until classInfo/current exists the section shows its banner and keeps adding off; the
    // defaults 3 and 2 match the grade and class seedPupil writes.
    void seedClass(int grade = 3, int classNumber = 2) {
        cloud.seed(yearPath() + "/classInfo/current", {{"grade", grade}, {"classNumber", classNumber}});
    }
    // Always writes grade 3 and class 2 with the given number; `more` is inserted last, so its
    // keys override these, e.g. {{"name", number}} replaces the string name with an integer.
    void seedPupil(const QString& id, int number, const QString& name, const QVariantMap& more = {}) {
        QVariantMap data{{"name", name}, {"grade", 3}, {"classNumber", 2}, {"number", number}};
        data.insert(more);
        cloud.seed(studentsPath() + "/" + id, data);
    }
    // Reads the pupil documents straight from the store, bypassing the page, so a test can check
    // what was really written.
    QList<QVariantMap> stored() {
        QList<QVariantMap> pupils;
        const cloud::QuerySnapshot snapshot = test::await(cloud.db().collection(studentsPath()).get());
        for (const cloud::DocumentSnapshot& doc : snapshot.docs())
            pupils.append(doc.data());
        // Sorts by number, then by name in UTF-16 order, so duplicate numbers come out in a stable
        // order: at number 12 the name starting with U+BC15 precedes the one starting with U+C774.
        std::sort(pupils.begin(), pupils.end(), [](const QVariantMap& a, const QVariantMap& b) {
            return a.value("number").toInt() < b.value("number").toInt() ||
                   (a.value("number").toInt() == b.value("number").toInt() &&
                    a.value("name").toString() < b.value("name").toString());
        });
        return pupils;
    }
    // Formats each stored pupil as "number name", e.g. "12 …", in stored()'s order, so whole
    // rosters compare as one list.
    QStringList storedNames() {
        QStringList names;
        for (const QVariantMap& pupil : stored())
            names.append(QStringLiteral("%1 %2")
                             .arg(pupil.value("number").toInt())
                             .arg(pupil.value("name").toString()));
        return names;
    }

    // More than one roster table may sit in the widget tree, so only a visible one counts; returns
    // null while none is shown.
    StudentRosterTable* section() {
        for (StudentRosterTable* table : app->findChildren<StudentRosterTable*>()) {
            if (table->isVisible())
                return table;
        }
        return nullptr;
    }
    // counts() holds the total first and then two more counts, e.g. {3, 1, 1} for three pupils of
    // whom one is M and one F; only the total is checked here.
    bool summaryShows(int total) {
        return waitUntil([&] {
            return section()->summary()->isVisible() && section()->summary()->counts().value(0) == total;
        });
    }
    // The bulk button turns enabled only once class information has loaded, which is the signal
    // that adding is possible.
    bool classReady() {
        return waitUntil([&] { return section()->bulkButton()->isEnabled(); });
    }
    // Each cast yields null when no dialog is on top or the top one is of another kind, so waits
    // can test for a dialog by its type.
    StudentRosterDialog* rosterDialog() { return qobject_cast<StudentRosterDialog*>(topDialog()); }
    StudentEditDialog* editDialog() { return qobject_cast<StudentEditDialog*>(topDialog()); }
    StudentBulkAddDialog* bulkDialog() { return qobject_cast<StudentBulkAddDialog*>(topDialog()); }
    // Matches the exact stored name; it dereferences rosterDialog(), so the roster dialog must be
    // on top.
    RosterRow* rosterRow(const QString& name) {
        for (RosterRow* row : rosterDialog()->table()->rows()) {
            if (row->student().name == name)
                return row;
        }
        return nullptr;
    }
    void openRoster() {
        // Clicking the summary strip is the way into the roster dialog.
        section()->summary()->click();
        ASSERT_TRUE(dialogOpens(QStringLiteral("학생 명렬표")));
    }
    // Rows fill in asynchronously, so it first waits for the row, then clicks the first child
    // button whose accessible name matches; a missing button fails the test with that name.
    void pressRowButton(const QString& name, const QString& button) {
        ASSERT_TRUE(waitUntil([&] { return rosterRow(name) != nullptr; })) << name.toStdString();
        for (QAbstractButton* candidate : rosterRow(name)->findChildren<QAbstractButton*>()) {
            if (candidate->accessibleName() == button) {
                candidate->click();
                return;
            }
        }
        FAIL() << button.toStdString();
    }
    // Opens the bulk add and its table of `count` rows.
    void openBulkTable(int count) {
        click(QStringLiteral("일괄"));
        ASSERT_TRUE(dialogOpens(QStringLiteral("학생 일괄 추가")));
        type(QStringLiteral("학급 인원"), QString::number(count));
        click(QStringLiteral("다음"));
        // rows() reports the full head count once step two is reached, even where the BulkAddRow
        // widgets of a long table are still being built, as the deferred-build test shows.
        ASSERT_TRUE(waitUntil([&] { return bulkDialog()->step() == 2; }));
        ASSERT_EQ(bulkDialog()->rows().size(), count);
    }
    // Row is zero-based; the column comes from StudentRowData's position constants such as number,
    // name and gender.
    QLineEdit* bulkCell(int row, int position) { return bulkDialog()->rows().at(row)->cell(position); }
    // Pastes the way a user does, clipboard plus Ctrl+V on the focused cell, so the cell's own
    // paste handling spreads the block over rows and columns.
    void pasteInto(QLineEdit* cell, const QString& block) {
        QGuiApplication::clipboard()->setText(block);
        cell->setFocus();
        QTest::keyClick(cell, Qt::Key_V, Qt::ControlModifier);
    }
    // Waits for a question dialog by its title, then clicks one of its choices.
    void answer(const QString& title, const QString& choice) {
        ASSERT_TRUE(dialogOpens(title)) << title.toStdString();
        click(choice);
    }
    // Reads the row's state rather than its widgets, in order number, name, gender, ISO birth
    // date, parent phone; a missing birth date reads as an empty string, so a rejected date such
    // as 20150230 shows as "".
    QStringList rowValues(int row) {
        const StudentRowData& values = bulkDialog()->rows().at(row)->state()->values;
        return {values.numberText, values.nameText, values.genderText,
                values.birthDate ? values.birthDate->toString(Qt::ISODate) : QString(),
                values.parentPhoneText};
    }
    // Answers the save dialog of the file selector.
    void answerSaveDialog(std::function<void(const engine::MethodReply&)> answer) {
        // Each request increments saveDialogs and records suggestedName before `answer` replies,
        // so a test can also prove that no save dialog was requested at all.
        cloud.messenger().setMethodHandler(
            plugins::channels::fileSelector,
            [this, answer](const QString&, const QVariant& arguments, const engine::MethodReply& reply) {
                ++saveDialogs;
                suggestedName = arguments.toMap().value("suggestedName").toString();
                answer(reply);
            });
    }

    // Signed-in user id; every seeded path and every read is built from it.
    QString uid;
    // Set by the demo test before openPageFor so that no school settings are seeded.
    bool isDemo = false;
    // Stays 0 when the app refuses an export before asking where to save.
    int saveDialogs = 0;
    // Last file name the app proposed to the save dialog, built from the class and the fake
    // clock's day.
    QString suggestedName;
};

// A pupil can exist before class information: then only the banner shows and both add buttons are
// off; seeding the class afterwards reveals the summary with a total of 1.
TEST_F(RosterPageTest, WithoutClassInformationOnlyTheBannerShowsAndAddingIsOff) {
    openPage();
    seedPupil("p1", 1, "김하나");
    ASSERT_TRUE(waitUntil([&] { return section()->banner()->isVisible(); }));
    EXPECT_EQ(section()->banner()->text(), QStringLiteral("학급 정보(학년/반)를 먼저 저장해주세요"));
    EXPECT_FALSE(section()->summary()->isVisible());
    EXPECT_FALSE(section()->bulkButton()->isEnabled());
    EXPECT_FALSE(section()->transferButton()->isEnabled());

    // Seeded while the page is open, so the page must update live without a reload.
    seedClass();
    ASSERT_TRUE(summaryShows(1));
    EXPECT_FALSE(section()->banner()->isVisible());
    EXPECT_TRUE(section()->transferButton()->isEnabled());
}

// With class info but no pupils the banner guides instead; once three pupils arrive, one M, one F
// and one without gender, the strip counts {3, 1, 1}.
TEST_F(RosterPageTest, TheStripCountsPupilsAndAnEmptyListGuides) {
    openPage();
    seedClass();
    ASSERT_TRUE(waitUntil([&] {
        return section()->banner()->isVisible() &&
               section()->banner()->text().startsWith(QStringLiteral("학생이 아직 없습니다."));
    }));
    EXPECT_EQ(section()->banner()->text(),
              QStringLiteral("학생이 아직 없습니다. \"일괄\" 또는 \"전학생\" 버튼으로 등록해주세요."));
    // The buttons it names are the ones beside it.
    static const QRegularExpression quoted(QStringLiteral("\"([^\"]+)\""));
    // Each quoted word in the banner is looked up as a button label, so renaming a button without
    // its banner text fails here.
    for (const QRegularExpressionMatch& name : quoted.globalMatch(section()->banner()->text())) {
        const QAbstractButton* named = button(name.captured(1));
        EXPECT_TRUE(named && named->isEnabled() && section()->isAncestorOf(named))
            << name.captured(1).toStdString();
    }
    seedPupil("p1", 1, "김하나", {{"gender", "M"}});
    seedPupil("p2", 2, "이둘", {{"gender", "F"}});
    seedPupil("p3", 3, "박셋");
    ASSERT_TRUE(summaryShows(3));
    EXPECT_EQ(section()->summary()->counts(), QList<int>({3, 1, 1}));
}

// The head count starts at 20; Next refuses empty text, 0, 61 and letters while staying on step
// one, and 60 is the largest count that passes.
TEST_F(RosterPageTest, BulkAddRefusesBadHeadCounts) {
    openPage();
    seedClass();
    ASSERT_TRUE(classReady());
    click(QStringLiteral("일괄"));
    ASSERT_TRUE(dialogOpens(QStringLiteral("학생 일괄 추가")));
    EXPECT_EQ(bulkDialog()->headCountField()->text(), QStringLiteral("20"));
    for (const char* count : {"", "0", "61", "abc"}) {
        type(QStringLiteral("학급 인원"), QString::fromUtf8(count));
        click(QStringLiteral("다음"));
        EXPECT_TRUE(showsMessage(QStringLiteral("인원 수는 1~60 사이로 입력해주세요"))) << count;
        EXPECT_EQ(bulkDialog()->step(), 1);
        // The message bar is hidden between tries so each showsMessage checks a fresh message.
        ui::MessageBar::hideCurrent(app.get());
    }
    type(QStringLiteral("학급 인원"), QStringLiteral("60"));
    click(QStringLiteral("다음"));
    ASSERT_TRUE(waitUntil([&] { return bulkDialog()->step() == 2; }));
    EXPECT_EQ(bulkDialog()->rows().size(), 60);
    // Every cell is named by its row and column.
    for (const char* name :
         {"60행 번호", "60행 이름", "60행 성별", "60행 생년월일", "60행 부모님 전화번호"}) {
        bool found = false;
        for (QWidget* widget : bulkDialog()->findChildren<QWidget*>())
            found = found || widget->accessibleName() == QString::fromUtf8(name);
        EXPECT_TRUE(found) << name;
    }
    // Sixty typed rows are not lost to a stray Escape.
    QTest::keyClick(bulkCell(0, StudentRowData::name), Qt::Key_Escape);
    // Drained so that any close triggered by Escape would already have happened before the check.
    test::drainEvents();
    EXPECT_NE(bulkDialog(), nullptr);
}

// A pasted three-line block fills rows one to three, turning m into 남 and 여자 into 여, reading two
// date spellings and dropping an impossible one; save then asks about the empty row and about
// numbers that clash.
TEST_F(RosterPageTest, BulkAddByPastingAsksAboutTakenNumbersAndStoresEveryNamedRow) {
    openPage();
    seedClass();
    seedPupil("p3", 3, "기존");
    ASSERT_TRUE(summaryShows(1));
    openBulkTable(4);
    EXPECT_EQ(rowValues(0).first(), QStringLiteral("4"));  // after the highest stored number
    bulkCell(3, StudentRowData::name)->setText(QStringLiteral("남을이름"));

    // Three spreadsheet lines ending with a line break, pasted into row 1's number cell: the fourth row
    // keeps its name.
    pasteInto(bulkCell(0, StudentRowData::number),
              "3\t김하나\tm\t2015-03-02\t010-1111-2222\r\n"
              "12\t이둘\t여자\t2015. 3. 2.\t\r\n"
              "12\t박셋\t\t20150230\t010-3333\r\n");
    // Row one keeps number 3 although a stored pupil already has it; clashes are raised only at
    // save.
    EXPECT_EQ(rowValues(0), QStringList({"3", "김하나", "남", "2015-03-02", "010-1111-2222"}));
    EXPECT_EQ(rowValues(1), QStringList({"12", "이둘", "여", "2015-03-02", ""}));
    EXPECT_EQ(rowValues(2), QStringList({"12", "박셋", "", "", "010-3333"}));
    // Row four still holds the number it started with: the initial 4 counted up per row gives 4,
    // 5, 6, 7.
    EXPECT_EQ(rowValues(3), QStringList({"7", "남을이름", "", "", ""}));
    EXPECT_EQ(bulkCell(0, StudentRowData::name)->text(), QStringLiteral("김하나"));
    // Clearing it leaves a row without a name, which the second save question then concerns.
    bulkCell(3, StudentRowData::name)->setText(QString());

    // The emptied fourth row is asked about first.
    click(QStringLiteral("저장"));
    answer(QStringLiteral("이름이 빈 행이 있어요"), QStringLiteral("그래도 저장"));
    ASSERT_TRUE(dialogOpens(QStringLiteral("같은 번호가 있어요")));
    // The clash list combines a number already stored (3) and one repeated inside the table (12),
    // each named once.
    EXPECT_TRUE(
        showsText(QStringLiteral("3, 12번은 이미 있거나 표 안에서 겹쳐요.\n출결·평가 화면에서 번호로 "
                                 "구분하기 어려워질 수 있어요. 그래도 저장할까요?")));
    // Choosing to fix the numbers returns to the table with nothing written; only the pre-seeded
    // pupil is stored.
    click(QStringLiteral("번호 고치기"));
    ASSERT_TRUE(waitUntil([&] { return bulkDialog() != nullptr; }));
    EXPECT_EQ(stored().size(), 1);

    // The second save asks both questions again; no answer carries over from the first try.
    click(QStringLiteral("저장"));
    answer(QStringLiteral("이름이 빈 행이 있어요"), QStringLiteral("그래도 저장"));
    ASSERT_TRUE(dialogOpens(QStringLiteral("같은 번호가 있어요")));
    click(QStringLiteral("그래도 저장"));
    // Three added, not four: the nameless row is skipped.
    EXPECT_TRUE(showsMessage(QStringLiteral("3명 추가됨")));
    EXPECT_EQ(topDialog(), nullptr);
    EXPECT_EQ(storedNames(), QStringList({"3 기존", "3 김하나", "12 박셋", "12 이둘"}));
    // At number 3 the pre-seeded pupil sorts first, so index 1 is the pasted row; its gender 남 is
    // stored as M, and grade and class come from the class info.
    const QVariantMap first = stored().at(1);
    EXPECT_EQ(first.value("gender").toString(), "M");
    EXPECT_EQ(first.value("parentPhone").toString(), "010-1111-2222");
    EXPECT_EQ(first.value("grade").toInt(), 3);
    EXPECT_EQ(first.value("classNumber").toInt(), 2);
    // An empty gender and a rejected date are left out of the document rather than written as
    // empty values.
    EXPECT_FALSE(stored().at(2).contains("gender"));
    EXPECT_FALSE(stored().at(2).contains("birthDate"));
    EXPECT_TRUE(summaryShows(4));
}

// No pupil is lost unseen: a line copied from a document is split at its blanks or named, lines beyond the
// table are counted, and a table with fewer names than its head count asks before it adds.
TEST_F(RosterPageTest, BulkAddNamesWhatItCannotPlaceAndAsksAboutMissingPupils) {
    openPage();
    seedClass();
    ASSERT_TRUE(classReady());
    openBulkTable(3);
    // The third line has only two fields, so it is named in the message and row three keeps just
    // its own number 3.
    pasteInto(bulkCell(0, StudentRowData::number), "1 가 남\n2 나 여\n3 다\n");
    EXPECT_TRUE(showsMessage(QStringLiteral("3번째 줄을 칸으로 나누지 못했어요")));
    EXPECT_EQ(rowValues(0), QStringList({"1", "가", "남", "", ""}));
    EXPECT_EQ(rowValues(1), QStringList({"2", "나", "여", "", ""}));
    EXPECT_EQ(rowValues(2), QStringList({"3", "", "", "", ""}));

    click(QStringLiteral("저장"));
    // Head count 3 against 2 named rows raises the missing-pupil question with both counts spelled
    // out.
    ASSERT_TRUE(dialogOpens(QStringLiteral("이름이 빈 행이 있어요")));
    EXPECT_TRUE(
        showsText(QStringLiteral("인원은 3명인데 이름이 입력된 학생은 2명이에요. 빠진 1명은 추가되지 "
                                 "않아요. 그래도 저장할까요?")));
    // Going back to the table writes nothing.
    click(QStringLiteral("표 고치기"));
    ASSERT_TRUE(waitUntil([&] { return bulkDialog() != nullptr; }));
    EXPECT_TRUE(stored().isEmpty());

    // With the third name filled the table is complete, so save stores all three without a
    // question.
    type(QStringLiteral("3행 이름"), QStringLiteral("다"));
    click(QStringLiteral("저장"));
    EXPECT_TRUE(showsMessage(QStringLiteral("3명 추가됨")));
    EXPECT_EQ(storedNames(), QStringList({"1 가", "2 나", "3 다"}));
}

TEST_F(RosterPageTest, BulkAddCountsTheLinesBeyondItsRows) {
    openPage();
    seedClass();
    ASSERT_TRUE(classReady());
    openBulkTable(60);
    QString block;
    for (int line = 1; line <= 5000; ++line)
        block += QStringLiteral("%1\t학생%1\r\n").arg(line);
    pasteInto(bulkCell(0, StudentRowData::number), block);
    EXPECT_TRUE(showsMessage(QStringLiteral("표에 행이 모자라 4940줄을 넣지 못했어요")));
    EXPECT_EQ(rowValues(59).mid(0, 2), QStringList({"60", "학생60"}));
}

// A long table shows its first rows at once and builds the rest after its first frame: a paste or an Enter
// that reaches past the rows built so far lands on the rows that follow.
// A pasted name of 40,000 characters was cut to what a cell holds without a word; its line is now refused
// and named like the others.
TEST_F(RosterPageTest, BulkAddRefusesALineTooLongForItsCells) {
    openPage();
    seedClass();
    ASSERT_TRUE(classReady());
    openBulkTable(2);
    pasteInto(bulkCell(0, StudentRowData::number), "1\t" + QString(40000, u'가') + "\t남\n2\t나\t여");
    EXPECT_TRUE(showsMessage(QStringLiteral("1번째 줄은 한 칸에 넣기에 너무 길어 넣지 못했어요")));
    EXPECT_EQ(rowValues(0), QStringList({"1", "", "", "", ""}));
    EXPECT_EQ(bulkCell(0, StudentRowData::name)->text(), QString());
    EXPECT_EQ(rowValues(1), QStringList({"2", "나", "여", "", ""}));
}

// Pupils that cannot be read hold numbers the list does not show: with 25 of them numbered 1 to 25 the table
// starts at 1 again, and the save says so before it writes.
TEST_F(RosterPageTest, BulkAddSaysThatPupilsItCannotReadMayHoldItsNumbers) {
    openPage();
    seedClass();
    // The integer name overrides the string one through `more`, so these 25 records cannot be read
    // as pupils and their numbers 1 to 25 are not counted; the table therefore starts at 1.
    for (int number = 1; number <= 25; ++number)
        seedPupil(QStringLiteral("bad%1").arg(number), number, {}, {{"name", number}});
    ASSERT_TRUE(classReady());
    openBulkTable(1);
    EXPECT_EQ(rowValues(0).first(), QStringLiteral("1"));
    bulkCell(0, StudentRowData::name)->setText(QStringLiteral("새 학생"));

    // Even number 1 is flagged, because the unread records hold numbers the page cannot know.
    click(QStringLiteral("저장"));
    ASSERT_TRUE(dialogOpens(QStringLiteral("번호가 겹칠 수 있어요")));
    EXPECT_TRUE(showsText(QStringLiteral(
        "읽을 수 없는 학생 기록이 25건 있어요. 그 학생들의 번호를 알 수 없어 새 번호와 겹칠 수 있어요.\n"
        "출결·평가 화면에서 번호로 구분하기 어려워질 수 있어요. 그래도 저장할까요?")));
    click(QStringLiteral("번호 고치기"));
    ASSERT_TRUE(waitUntil([&] { return bulkDialog() != nullptr; }));
    EXPECT_EQ(stored().size(), 25);

    // Number 26 lies past every seeded number, yet the same question comes again: the warning
    // rests on the unread records, not on a known clash.
    bulkCell(0, StudentRowData::number)->setText(QStringLiteral("26"));
    click(QStringLiteral("저장"));
    answer(QStringLiteral("번호가 겹칠 수 있어요"), QStringLiteral("그래도 저장"));
    EXPECT_TRUE(showsMessage(QStringLiteral("1명 추가됨")));
    EXPECT_EQ(stored().size(), 26);
    EXPECT_EQ(storedNames().last(), QStringLiteral("26 새 학생"));
}

// A 40-row table builds fewer than 40 row widgets at first; paste() right away fills 30 names,
// rows not yet built included, and Enter on the last built name moves to the next row with its
// pasted name already shown.
TEST_F(RosterPageTest, RowsBuiltAfterTheFirstFrameShowWhatReachedThemBefore) {
    openPage();
    seedClass();
    ASSERT_TRUE(classReady());
    click(QStringLiteral("일괄"));
    ASSERT_TRUE(dialogOpens(QStringLiteral("학생 일괄 추가")));
    type(QStringLiteral("학급 인원"), QStringLiteral("40"));
    click(QStringLiteral("다음"));
    StudentBulkAddDialog* dialog = bulkDialog();
    ASSERT_EQ(dialog->step(), 2);
    ASSERT_LT(dialog->findChildren<BulkAddRow*>().size(), 40);

    QString lines;
    for (int row = 1; row <= 30; ++row)
        lines += QStringLiteral("이름%1\n").arg(row);
    // Called directly rather than through the clipboard, so no events run between reaching step
    // two and the paste.
    dialog->paste(lines, 0, StudentRowData::name);
    // The count of built rows is also the one-based number of the last built row, used to find its
    // name cell by accessible name.
    const auto lastBuilt = dialog->findChildren<BulkAddRow*>().size();
    QLineEdit* lastBuiltName = nullptr;
    for (QLineEdit* cell : dialog->findChildren<QLineEdit*>()) {
        if (cell->accessibleName() == QStringLiteral("%1행 이름").arg(lastBuilt))
            lastBuiltName = cell;
    }
    ASSERT_NE(lastBuiltName, nullptr);
    lastBuiltName->setFocus();
    // Enter has to move to a row one past those built, so that row's cell must exist and already
    // hold its pasted line.
    QTest::keyClick(lastBuiltName, Qt::Key_Return);
    QLineEdit* next = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(next->accessibleName(), QStringLiteral("%1행 이름").arg(lastBuilt + 1));
    EXPECT_EQ(next->text(), QStringLiteral("이름%1").arg(lastBuilt + 1));

    // Once all rows are built, row 30 holds the last pasted line, row 31 stays empty and row 40
    // keeps its default number 40.
    ASSERT_TRUE(waitUntil([&] { return dialog->findChildren<BulkAddRow*>().size() == 40; }));
    EXPECT_EQ(bulkCell(29, StudentRowData::name)->text(), QStringLiteral("이름30"));
    EXPECT_EQ(bulkCell(30, StudentRowData::name)->text(), QString());
    EXPECT_EQ(bulkCell(39, StudentRowData::number)->text(), QStringLiteral("40"));
}

// Each step leaves a single fault: a number below one, then a gender other than 남 or 여 with the
// pupil named, then a name of only blanks that leaves no named pupil; nothing is stored.
TEST_F(RosterPageTest, BulkAddRefusesANumberBelowOneAndAnUnknownGender) {
    openPage();
    seedClass();
    ASSERT_TRUE(classReady());
    openBulkTable(2);
    bulkCell(0, StudentRowData::name)->setText(QStringLiteral("김하나"));
    bulkCell(0, StudentRowData::number)->setText(QStringLiteral("0"));
    click(QStringLiteral("저장"));
    EXPECT_TRUE(showsMessage(QStringLiteral("학급번호는 1 이상 정수여야 합니다")));

    bulkCell(0, StudentRowData::number)->setText(QStringLiteral("1"));
    bulkCell(0, StudentRowData::gender)->setText(QStringLiteral("boy"));
    click(QStringLiteral("저장"));
    EXPECT_TRUE(showsMessage(QStringLiteral("김하나 학생의 성별은 남 또는 여로 써 주세요")));

    bulkCell(0, StudentRowData::name)->setText(QStringLiteral("  "));
    click(QStringLiteral("저장"));
    EXPECT_TRUE(showsMessage(QStringLiteral("이름이 입력된 학생이 없습니다")));
    EXPECT_TRUE(stored().isEmpty());
}

// The second commit fails mid-save: the first pupil is written, the dialog stays open with that
// row locked, and a retry writes only rows two and three.
TEST_F(RosterPageTest, AfterAFailureOnRowTwoARetryStoresOnlyTheRest) {
    openPage();
    seedClass();
    ASSERT_TRUE(classReady());
    openBulkTable(3);
    pasteInto(bulkCell(0, StudentRowData::name), "가\n나\n다");
    cloud.faults().failCommit(2);
    click(QStringLiteral("저장"));
    ASSERT_TRUE(waitUntil([&] { return messageBarText().startsWith(QStringLiteral("저장 실패: ")); }));
    // The failure text must not carry a raw error type.
    EXPECT_FALSE(messageBarText().contains(QStringLiteral("Error")));
    EXPECT_NE(bulkDialog(), nullptr);
    EXPECT_EQ(storedNames(), QStringList({"1 가"}));
    // The row already saved is read-only, so the retry cannot change what was written.
    EXPECT_TRUE(bulkCell(0, StudentRowData::name)->isReadOnly());

    // Waits for Save to be enabled again before the retry click.
    ASSERT_TRUE(waitUntil([&] { return button(QStringLiteral("저장"))->isEnabled(); }));
    click(QStringLiteral("저장"));  // no clash question: the stored row is not written again
    // The total counts all three pupils across both attempts.
    EXPECT_TRUE(showsMessage(QStringLiteral("3명 추가됨")));
    EXPECT_EQ(storedNames(), QStringList({"1 가", "2 나", "3 다"}));
}

// Commit 1 is delayed 400 ms; going back and rebuilding the table with five rows meanwhile must
// not disturb the two rows already handed to the save, which still reports 2 added.
TEST_F(RosterPageTest, GoingBackAndForthDuringASaveTouchesNoReleasedRow) {
    openPage();
    seedClass();
    ASSERT_TRUE(classReady());
    openBulkTable(2);
    pasteInto(bulkCell(0, StudentRowData::name), "가\n나");
    cloud.faults().delayCommit(1, std::chrono::milliseconds(400));
    click(QStringLiteral("저장"));
    click(QStringLiteral("이전"));
    ASSERT_EQ(bulkDialog()->step(), 1);
    type(QStringLiteral("학급 인원"), QStringLiteral("5"));
    click(QStringLiteral("다음"));
    ASSERT_EQ(bulkDialog()->rows().size(), 5);
    test::drainEvents();  // the replaced rows are gone now
    EXPECT_TRUE(showsMessage(QStringLiteral("2명 추가됨")));
    EXPECT_EQ(storedNames(), QStringList({"1 가", "2 나"}));
}

TEST_F(RosterPageTest, EnterAndPasteCommitTheSyllableBeingComposed) {
    openPage();
    seedClass();
    ASSERT_TRUE(classReady());
    openBulkTable(3);
    QLineEdit* name = bulkCell(0, StudentRowData::name);
    name->setFocus();
    // Each pair is (commit, preedit): ㄱ then 김 composing, 김 committed with ㅎ composing, then 하
    // composing; Enter must commit the pending 하, giving 김하.
    test::sendInputMethod(name, {{"", "ㄱ"}, {"", "김"}, {"김", "ㅎ"}, {"", "하"}});
    QTest::keyClick(name, Qt::Key_Return);
    EXPECT_EQ(rowValues(0).at(1), QStringLiteral("김하"));
    // Enter then moves focus to the same column of the next row.
    EXPECT_TRUE(waitUntil([&] { return bulkCell(1, StudentRowData::name)->hasFocus(); }));

    // A paste over a cell still composing: the block wins and no late syllable is added after it.
    QLineEdit* gender = bulkCell(1, StudentRowData::gender);
    gender->setFocus();
    test::sendInputMethod(gender, "", QStringLiteral("ㄴ"));
    // ㄴ is still composing when the paste arrives.
    pasteInto(gender, "여\t2015-03-02");
    bulkCell(2, StudentRowData::name)->setFocus();
    test::drainEvents();
    EXPECT_EQ(rowValues(1).at(2), QStringLiteral("여"));
    EXPECT_EQ(gender->text(), QStringLiteral("여"));
    EXPECT_EQ(rowValues(1).at(3), QStringLiteral("2015-03-02"));

    // A clipboard without text (a picture) changes nothing.
    auto* picture = new QMimeData;
    picture->setImageData(QImage(4, 4, QImage::Format_RGB32));
    QGuiApplication::clipboard()->setMimeData(picture);
    bulkCell(2, StudentRowData::name)->setFocus();
    QTest::keyClick(bulkCell(2, StudentRowData::name), Qt::Key_V, Qt::ControlModifier);
    // Row three keeps its defaults: number 3 and nothing else.
    EXPECT_EQ(rowValues(2), QStringList({"3", "", "", "", ""}));

    // Enter on the last row stays there.
    QLineEdit* last = bulkCell(2, StudentRowData::name);
    QTest::keyClick(last, Qt::Key_Return);
    EXPECT_TRUE(last->hasFocus());
}

// The transfer dialog suggests the next number after the highest (4) and starts blank; the name is
// trimmed but keeps its tags, and number 2 raises a question naming the pupil who already has it.
TEST_F(RosterPageTest, ATransferStudentIsNamedAsStored) {
    openPage();
    seedClass();
    for (int number = 1; number <= 3; ++number)
        seedPupil(QStringLiteral("p%1").arg(number), number, QStringLiteral("학생%1").arg(number));
    ASSERT_TRUE(summaryShows(3));
    click(QStringLiteral("전학생"));
    ASSERT_TRUE(dialogOpens(QStringLiteral("학생 추가")));
    EXPECT_EQ(editDialog()->numberField()->text(), QStringLiteral("4"));
    EXPECT_EQ(editDialog()->nameField()->text(), QString());
    EXPECT_EQ(editDialog()->gender(), std::nullopt);
    type(QStringLiteral("이름 *"), QStringLiteral("  <b>전학</b>  "));
    type(QStringLiteral("학급번호 *"), QStringLiteral("2"));
    click(QStringLiteral("추가"));
    ASSERT_TRUE(dialogOpens(QStringLiteral("같은 번호가 있어요")));
    EXPECT_TRUE(
        showsText(QStringLiteral("이미 2번 학생2 학생이 있어요.\n출결·평가 화면에서 번호로 구분하기 "
                                 "어려워질 수 있어요. 그래도 저장할까요?")));
    click(QStringLiteral("그래도 저장"));
    EXPECT_TRUE(showsMessage(QStringLiteral("전학생 <b>전학</b> 추가됨")));
    // The new pupil sorts before the existing one at number 2 because "<" has a lower code than
    // the Hangul name.
    EXPECT_EQ(storedNames(), QStringList({"1 학생1", "2 <b>전학</b>", "2 학생2", "3 학생3"}));
}

// Editing keeps photoUrl, which the dialog has no field for, removes gender, birth date and phone
// once cleared, and writes grade and class from the current class info (4, 1) instead of the
// pupil's old values.
TEST_F(RosterPageTest, EditingAsksAboutATakenNumberAndClearsRemovedFields) {
    openPage();
    seedClass(4, 1);  // the class changed since the pupils were stored
    seedPupil("p1", 1, "김하나",
              {{"gender", "F"},
               {"birthDate", QDateTime(QDate(2001, 5, 5), QTime(0, 0))},
               {"parentPhone", "010-1"},
               {"photoUrl", "https://photo"}});
    seedPupil("p7", 7, "이칠");
    ASSERT_TRUE(summaryShows(2));
    openRoster();
    // The badge counts the roster rows.
    EXPECT_EQ(rosterDialog()->countBadge()->text(), QStringLiteral("2명"));
    pressRowButton(QStringLiteral("김하나"), QStringLiteral("수정"));
    ASSERT_TRUE(dialogOpens(QStringLiteral("학생 정보 수정")));
    EXPECT_EQ(editDialog()->numberField()->text(), QStringLiteral("1"));
    EXPECT_EQ(editDialog()->gender(), QStringLiteral("F"));
    EXPECT_EQ(editDialog()->birthDate(),
              QDate(2001, 5, 5));  // 25 years back: kept although outside the picker

    type(QStringLiteral("학급번호 *"), QStringLiteral("7"));
    click(QStringLiteral("수정"));
    ASSERT_TRUE(dialogOpens(QStringLiteral("같은 번호가 있어요")));
    EXPECT_TRUE(
        showsText(QStringLiteral("이미 7번 이칠 학생이 있어요.\n출결·평가 화면에서 번호로 구분하기 "
                                 "어려워질 수 있어요. 그래도 저장할까요?")));
    // Fixing the number returns to the edit dialog with the typed 7 still there.
    click(QStringLiteral("번호 고치기"));
    ASSERT_TRUE(dialogOpens(QStringLiteral("학생 정보 수정")));
    EXPECT_EQ(editDialog()->numberField()->text(), QStringLiteral("7"));

    type(QStringLiteral("학급번호 *"), QStringLiteral("1"));
    click(QStringLiteral("여"));  // the chosen chip again: no gender
    EXPECT_EQ(editDialog()->gender(), std::nullopt);
    click(QStringLiteral("생년월일 지우기"));
    EXPECT_EQ(editDialog()->birthDate(), std::nullopt);
    // A phone of only blanks counts as cleared.
    type(QStringLiteral("부모님 전화번호"), QStringLiteral("   "));
    click(QStringLiteral("수정"));
    EXPECT_TRUE(showsMessage(QStringLiteral("수정됨")));
    // After the save the roster dialog is on top again.
    EXPECT_TRUE(dialogOpens(QStringLiteral("학생 명렬표")));
    const QVariantMap pupil = stored().first();
    EXPECT_EQ(pupil.value("name").toString(), "김하나");
    EXPECT_EQ(pupil.value("grade").toInt(), 4);
    EXPECT_EQ(pupil.value("classNumber").toInt(), 1);
    EXPECT_EQ(pupil.value("photoUrl").toString(), "https://photo");
    for (const char* removed : {"gender", "birthDate", "parentPhone"})
        EXPECT_FALSE(pupil.contains(removed)) << removed;
}

// The add dialog refuses a name of only blanks and the number 0, each with its own message, and
// stores nothing.
TEST_F(RosterPageTest, TheEditDialogRefusesABlankNameAndANumberBelowOne) {
    openPage();
    seedClass();
    ASSERT_TRUE(classReady());
    click(QStringLiteral("전학생"));
    ASSERT_TRUE(dialogOpens(QStringLiteral("학생 추가")));
    type(QStringLiteral("이름 *"), QStringLiteral("   "));
    click(QStringLiteral("추가"));
    EXPECT_TRUE(showsMessage(QStringLiteral("이름은 필수입니다")));
    type(QStringLiteral("이름 *"), QStringLiteral("김"));
    type(QStringLiteral("학급번호 *"), QStringLiteral("0"));
    click(QStringLiteral("추가"));
    EXPECT_TRUE(showsMessage(QStringLiteral("학급번호는 1 이상 정수여야 합니다")));
    // Digits only: a sign leaves the field as it was.
    type(QStringLiteral("학급번호 *"), QStringLiteral("-3"));
    EXPECT_EQ(editDialog()->numberField()->text(), QStringLiteral("0"));
    EXPECT_TRUE(stored().isEmpty());
}

// A click outside closes the dialog only while its fields are untouched; once a name is typed the
// click is ignored, and clearing the name makes it closable again.
TEST_F(RosterPageTest, AnOutsideTapClosesOnlyAnUntouchedEditDialog) {
    openPage();
    seedClass();
    ASSERT_TRUE(classReady());
    // Halfway between the dialog and the window's left edge (the edge itself resizes the window).
    const auto tapOutside = [&] {
        // Clicks land on the dialog's parent layer; a left edge over 40 keeps the midpoint at
        // least 20 pixels inside the window.
        ui::Dialog* dialog = topDialog();
        QWidget* layer = dialog->parentWidget();
        ASSERT_GT(dialog->geometry().left(), 40);
        QTest::mouseClick(layer, Qt::LeftButton, {},
                          QPoint(dialog->geometry().left() / 2, layer->height() / 2));
    };
    click(QStringLiteral("전학생"));
    ASSERT_TRUE(dialogOpens(QStringLiteral("학생 추가")));
    type(QStringLiteral("이름 *"), QStringLiteral("김하나"));
    tapOutside();
    test::drainEvents();
    ASSERT_NE(editDialog(), nullptr);
    EXPECT_EQ(editDialog()->nameField()->text(), QStringLiteral("김하나"));

    type(QStringLiteral("이름 *"), QString());
    tapOutside();
    EXPECT_TRUE(waitUntil([&] { return topDialog() == nullptr; }));
}

// Live store updates during an edit must leave the name field alone: the pending ㄷ survives two
// pupil changes and then commits as 둘 at the end.
TEST_F(RosterPageTest, TheNameKeepsItsCompositionWhileThePupilsChange) {
    openPage();
    seedClass();
    seedPupil("p1", 1, "김하나");
    ASSERT_TRUE(summaryShows(1));
    openRoster();
    pressRowButton(QStringLiteral("김하나"), QStringLiteral("수정"));
    ASSERT_TRUE(dialogOpens(QStringLiteral("학생 정보 수정")));
    QLineEdit* name = editDialog()->nameField()->edit();
    name->setFocus();
    // Moves the cursor to the end so the composed text is appended after the existing name.
    name->end(false);
    test::sendInputMethod(name, "", QStringLiteral("ㄷ"));
    seedPupil("p1", 1, "김하나", {{"gender", "F"}});
    seedPupil("p2", 2, "새학생");
    EXPECT_TRUE(waitUntil([&] {
        // Waits on the provider itself, so the checks below run only after the app has taken in
        // both writes.
        const QList<Student> pupils = container.read(studentsProvider).value().value_or(QList<Student>());
        return pupils.size() == 2;
    }));
    EXPECT_TRUE(editDialog()->nameField()->isComposing());
    test::sendInputMethod(name, QStringLiteral("둘"));
    EXPECT_EQ(editDialog()->nameField()->text(), QStringLiteral("김하나둘"));
}

// Delete asks first; cancel keeps both pupils, a failed commit reports and keeps them, and
// deleting both empties the roster dialog while it stays open.
TEST_F(RosterPageTest, DeletingAsksFirstAndReportsAFailure) {
    openPage();
    seedClass();
    seedPupil("p1", 1, "김하나");
    seedPupil("p2", 2, "이둘");
    ASSERT_TRUE(summaryShows(2));
    openRoster();
    pressRowButton(QStringLiteral("김하나"), QStringLiteral("삭제"));
    ASSERT_TRUE(dialogOpens(QStringLiteral("학생 삭제")));
    EXPECT_TRUE(
        showsText(QStringLiteral("1번 김하나 학생을 삭제하시겠습니까?\n관련 출결/평가/누가기록도 함께 "
                                 "영향을 받을 수 있습니다.")));
    click(QStringLiteral("취소"));
    ASSERT_TRUE(dialogOpens(QStringLiteral("학생 명렬표")));
    EXPECT_EQ(stored().size(), 2);

    // Makes the confirmed delete below fail, so both pupils remain.
    cloud.faults().failCommit(1);
    pressRowButton(QStringLiteral("김하나"), QStringLiteral("삭제"));
    ASSERT_TRUE(dialogOpens(QStringLiteral("학생 삭제")));
    click(QStringLiteral("삭제"));
    ASSERT_TRUE(waitUntil([&] { return messageBarText().startsWith(QStringLiteral("삭제 실패: ")); }));
    EXPECT_EQ(stored().size(), 2);

    pressRowButton(QStringLiteral("이둘"), QStringLiteral("삭제"));
    ASSERT_TRUE(dialogOpens(QStringLiteral("학생 삭제")));
    click(QStringLiteral("삭제"));
    EXPECT_TRUE(showsMessage(QStringLiteral("2번 이둘 학생 삭제됨")));
    ASSERT_TRUE(waitUntil([&] { return rosterDialog() && rosterDialog()->table()->rows().size() == 1; }));
    EXPECT_EQ(rosterDialog()->countBadge()->text(), QStringLiteral("1명"));
    pressRowButton(QStringLiteral("김하나"), QStringLiteral("삭제"));
    ASSERT_TRUE(dialogOpens(QStringLiteral("학생 삭제")));
    click(QStringLiteral("삭제"));
    // The last pupil gone: the dialog stays, empty, and the section guides again.
    EXPECT_TRUE(waitUntil([&] { return rosterDialog() && rosterDialog()->table()->rows().isEmpty(); }));
    EXPECT_EQ(rosterDialog()->countBadge()->text(), QStringLiteral("0명"));
    EXPECT_TRUE(waitUntil([&] { return section()->banner()->isVisible(); }));
}

// The icons beside the titles: the folding cards' and the pupil dialog's, which tells editing from adding.
TEST_F(RosterPageTest, TitlesCarryTheirIcons) {
    // Collects the glyph of every GlyphLabel under root, in any order.
    const auto glyphs = [](const QWidget* root) {
        QList<char16_t> found;
        for (const GlyphLabel* label : root->findChildren<GlyphLabel*>())
            found.append(label->glyph());
        return found;
    };
    openPage();
    seedClass();
    seedPupil("p1", 1, "김하나");
    ASSERT_TRUE(summaryShows(1));
    // The folding cards of semester settings and school events each carry their icon in their
    // header.
    EXPECT_TRUE(glyphs(shown<SemesterSettingsSection>()->header()).contains(ui::icons::calendarMonth));
    EXPECT_TRUE(glyphs(shown<SchoolEventSection>()->header()).contains(ui::icons::event));

    click(QStringLiteral("전학생"));
    ASSERT_TRUE(dialogOpens(QStringLiteral("학생 추가")));
    // The add dialog shows the add-person icon and not the edit one; the edit dialog below shows
    // the edit icon.
    EXPECT_TRUE(glyphs(editDialog()).contains(ui::icons::personAdd));
    EXPECT_FALSE(glyphs(editDialog()).contains(ui::icons::edit));
    click(QStringLiteral("취소"));
    ASSERT_TRUE(waitUntil([&] { return topDialog() == nullptr; }));
    openRoster();
    pressRowButton(QStringLiteral("김하나"), QStringLiteral("수정"));
    ASSERT_TRUE(dialogOpens(QStringLiteral("학생 정보 수정")));
    EXPECT_TRUE(glyphs(editDialog()).contains(ui::icons::edit));
}

// At width 600 the roster goes narrow: cells sit left to right without overlap, only three labels
// show, and export becomes an icon button; one pixel wider turns narrow off and the text button
// returns.
TEST_F(RosterPageTest, TheRosterIsNarrowInAWindowOf600) {
    openPage({600, 800});
    seedClass();
    seedPupil("p1", 1, "김하나", {{"gender", "M"}, {"parentPhone", "010-1"}});
    ASSERT_TRUE(summaryShows(1));
    openRoster();
    ASSERT_TRUE(waitUntil([&] { return rosterDialog()->isNarrow(); }));
    RosterRow* row = rosterRow(QStringLiteral("김하나"));
    // The cells sit side by side in their columns.
    int right = 0;
    // Each visible label must start at or after the previous label's right edge.
    for (QLabel* label : row->findChildren<QLabel*>()) {
        if (!label->isVisible())
            continue;
        EXPECT_GE(label->geometry().left(), right) << label->text().toStdString();
        right = label->geometry().right();
    }
    // cellTexts still lists all five columns, with - for the missing birth date, though only three
    // labels are visible.
    EXPECT_EQ(row->cellTexts(), QStringList({"1", "김하나", "남", "-", "010-1"}));
    EXPECT_EQ(shown<QPushButton>(QStringLiteral("xlsx 내보내기")), nullptr);  // the icon only
    EXPECT_NE(shown<ui::IconButton>(QStringLiteral("xlsx 내보내기")), nullptr);
    int shownLabels = 0;
    for (QLabel* label : row->findChildren<QLabel*>())
        shownLabels += label->isVisible();
    EXPECT_EQ(shownLabels, 3);  // number, name, gender

    // 601 is the first width that is not narrow.
    app->resize(601, 800);
    EXPECT_TRUE(waitUntil([&] { return !rosterDialog()->isNarrow(); }));
    EXPECT_NE(shown<QPushButton>(QStringLiteral("xlsx 내보내기")), nullptr);
}

// Below 600 the bulk-add table is narrow: its key hint hides and the table scrolls sideways.
TEST_F(RosterPageTest, TheBulkAddIsNarrowBelow600) {
    openPage({599, 800});
    seedClass();
    ASSERT_TRUE(classReady());
    openBulkTable(2);
    EXPECT_TRUE(bulkDialog()->isNarrow());
    EXPECT_FALSE(bulkDialog()->keyHint()->isVisible());
    EXPECT_TRUE(waitUntil([&] { return bulkDialog()->tableScroll()->horizontalScrollBar()->maximum() > 0; }));
}

// Opens the roster with one pupil before each export test; members are built before SetUp runs, so
// the fake clock is in place when the page opens, and files gives a temporary folder for
// workbooks.
class RosterExportTest : public RosterPageTest {
protected:
    void SetUp() override {
        RosterPageTest::SetUp();
        openPage();
        seedClass();
        seedPupil("p1", 1, "김하나");
        ASSERT_TRUE(summaryShows(1));
        openRoster();
    }
    test::FakeClock clock{QDateTime(QDate(2026, 3, 15), QTime(9, 0))};
    QTemporaryDir files;
};

// The message names the file from the path the dialog returned, not the suggested name; the
// written file starts with PK, the zip signature an xlsx file carries.
TEST_F(RosterExportTest, SavesUnderTheChosenNameAndSaysWhichFile) {
    const QString path = files.filePath(QStringLiteral("우리반 명단.xlsx"));
    answerSaveDialog([path](const engine::MethodReply& reply) { reply.success(path); });
    click(QStringLiteral("xlsx 내보내기"));
    EXPECT_TRUE(showsMessage(QStringLiteral("내보내기 완료: 우리반 명단.xlsx")));
    EXPECT_EQ(suggestedName, QStringLiteral("3학년2반_명렬표_20260315.xlsx"));
    QFile written(path);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    EXPECT_TRUE(written.readAll().startsWith("PK"));
}

TEST_F(RosterExportTest, ACancelledSaveSaysNothing) {
    // A null reply stands for a cancelled dialog: the export shows no message at all.
    answerSaveDialog([](const engine::MethodReply& reply) { reply.success(QVariant()); });
    click(QStringLiteral("xlsx 내보내기"));
    ASSERT_TRUE(waitUntil([&] { return saveDialogs == 1; }));
    test::drainEvents();
    EXPECT_EQ(messageBarText(), QString());
}

TEST_F(RosterExportTest, AFailedSaveSaysSoInKorean) {
    // A path inside a folder that does not exist makes the write fail after the dialog answered.
    answerSaveDialog([this](const engine::MethodReply& reply) {
        reply.success(files.filePath(QStringLiteral("없는 폴더/명단.xlsx")));
    });
    click(QStringLiteral("xlsx 내보내기"));
    EXPECT_TRUE(waitUntil([&] {
        return messageBarText() ==
               QStringLiteral("내보내기 실패: 파일을 저장하지 못했어요: 저장할 폴더를 찾을 수 없어요");
    }));

    // A channel error means the save location itself could not be chosen.
    answerSaveDialog([](const engine::MethodReply& reply) { reply.error("busy", "dialog failed"); });
    click(QStringLiteral("xlsx 내보내기"));
    EXPECT_TRUE(waitUntil([&] {
        return messageBarText().startsWith(QStringLiteral("내보내기 실패: 저장 위치를 고르지 못했어요"));
    }));
}

TEST_F(RosterExportTest, AWorkbookThatCannotBeWrittenIsNotOffered) {
    // A 40,000-character name makes the workbook unwritable, so the export fails before any save
    // dialog is requested.
    seedPupil("p2", 2, QString(40000, QChar(u'가')));
    ASSERT_TRUE(waitUntil([&] { return rosterDialog()->table()->rows().size() == 2; }));
    answerSaveDialog([](const engine::MethodReply& reply) { reply.success(QVariant()); });
    click(QStringLiteral("xlsx 내보내기"));
    EXPECT_TRUE(waitUntil([&] { return messageBarText().startsWith(QStringLiteral("내보내기 실패: ")); }));
    EXPECT_EQ(saveDialogs, 0);
}

class RosterDemoTest : public RosterPageTest {};

// The demo account gets a notice instead of the save dialog, and delete shows the write notice at
// once.
TEST_F(RosterDemoTest, TheDemoAccountNeitherWritesNorExports) {
    isDemo = true;
    uid = cloud.signInDemo().uid;
    // Demo data is seeded at users/<uid>/classInfo and students, not under a year, and isDemo
    // keeps openPageFor from seeding school settings.
    cloud.seed("users/" + uid + "/classInfo/current", {{"grade", 3}, {"classNumber", 2}});
    cloud.seed("users/" + uid + "/students/p1", {{"name", "체험"}, {"number", 1}});
    openPageFor();
    ASSERT_TRUE(summaryShows(1));
    answerSaveDialog([](const engine::MethodReply& reply) { reply.success(QVariant()); });
    openRoster();
    click(QStringLiteral("xlsx 내보내기"));
    EXPECT_TRUE(showsText(DemoGuard::kExportMessage));
    EXPECT_EQ(saveDialogs, 0);
    click(QStringLiteral("확인"));
    ASSERT_TRUE(dialogOpens(QStringLiteral("학생 명렬표")));
    pressRowButton(QStringLiteral("체험"), QStringLiteral("삭제"));
    EXPECT_TRUE(showsText(DemoGuard::kWriteMessage));  // no question first
}

// Prepares the store that scripts/screenshot-roster opens in the real program: a homeroom teacher of 3학년
// 2반 with twelve pupils (genders, birth dates and phones partly missing), in
// <QUILLORY_SCREENSHOT_STORE>/homeroom.
TEST_F(RosterPageTest, ScreenshotStore) {
    // Skipped unless the variable names a target folder.
    const QString target = qEnvironmentVariable("QUILLORY_SCREENSHOT_STORE");
    if (target.isEmpty())
        GTEST_SKIP() << "QUILLORY_SCREENSHOT_STORE is not set";
    openPage();
    seedClass();
    const QStringList names = {"김하늘", "이서준", "박지우", "최민서", "정하윤", "강도윤",
                               "조서연", "윤시우", "장하은", "임주원", "한지아", "오건우"};
    for (int i = 0; i < names.size(); ++i) {
        QVariantMap more;
        // The gaps rotate by index: i % 5 == 4 has no gender, i % 4 == 3 no birth date, i % 3 == 2
        // no phone, so i = 2, 3 and 4 each miss a different field.
        if (i % 5 != 4)
            more.insert("gender", i % 2 ? "M" : "F");
        if (i % 4 != 3)
            more.insert("birthDate", QDateTime(QDate(2017, 3, 1).addDays(i * 23), QTime(0, 0)));
        if (i % 3 != 2)
            more.insert("parentPhone", QStringLiteral("010-%1-%2").arg(2000 + i * 37).arg(5000 + i * 91));
        seedPupil(QStringLiteral("p%1").arg(i + 1), i + 1, names[i], more);
    }
    ASSERT_TRUE(summaryShows(names.size()));
    // The app is closed and its events drained before the store's files are copied from the data
    // folder.
    app.reset();
    test::drainEvents();
    const QDir from(cloud.dataFolder());
    const QDir to(target + QStringLiteral("/homeroom"));
    ASSERT_TRUE(to.mkpath(QStringLiteral(".")));
    for (const QString& name : from.entryList(QDir::Files))
        ASSERT_TRUE(QFile::copy(from.filePath(name), to.filePath(name))) << name.toStdString();
}

}  // namespace
}  // namespace quillory
