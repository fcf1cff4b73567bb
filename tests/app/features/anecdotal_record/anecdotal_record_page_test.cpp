/*
 * Drives the anecdotal record page end to end through the fixture. Seeded records are listed
 * newest first and narrowed by pupil row, kind chip and a debounced content search, while pupil
 * rows and the header show counts. Other tests check what a screen reader is offered, the drawn
 * contrast of the kind badge in both themes, use by keyboard alone, adding, editing and deleting
 * through the editor, the narrow layout and how it hands over to the wide one, input method
 * composition in the search, filters that survive leaving the page, and sending a specialist
 * elsewhere. Records are seeded before the page opens, so the first list already holds them.
 */
#include "tests/app/features/anecdotal_record/anecdotal_record_fixture.h"

#include "app/core/theme/app_colors_extension.h"
#include "app/features/anecdotal_record/widgets/anecdotal_header.h"
#include "platform/ui/chip.h"
#include "platform/ui/color_math.h"
#include "platform/ui/contrast.h"
#include "platform/ui/icons.h"
#include "tests/support/drawn_contrast.h"
#include "tests/support/keyboard.h"

#include <QAccessible>

namespace quillory {
namespace {

using Kind = AnecdotalRecordKind;
using test::waitUntil;

// seedClassRecords dates r1 newest and r4 oldest, so the unfiltered list reads r1, r2, r3, r4.
class AnecdotalRecordPageTest : public test::AnecdotalRecordTest {
protected:
    // Two records of 김하늘, one of 이바다, one of a pupil who has left the class.
    void seedClassRecords() {
        seedRecord("r1", "s1", QDate(2026, 4, 17), Kind::observation, "수학 시간에 Focus가 좋아짐");
        seedRecord("r2", "s2", QDate(2026, 4, 10), Kind::counseling, "교우 관계 상담");
        seedRecord("r3", "s1", QDate(2026, 3, 30), Kind::behavior, "복도에서 뛰어다님");
        // "gone" matches no seeded pupil, so r4 counts only under "전체" and its tile shows the
        // removed-pupil text.
        seedRecord("r4", "gone", QDate(2026, 3, 5), Kind::etc, "전학 전 마지막 상담");
    }
    QString headerBadge() {
        // Takes the mobile list header whenever no desktop layout is found.
        return desktop() ? desktop()->header()->badgeText() : mobile()->listHeader()->badgeText();
    }
    // The text "전체" names both a kind chip and a pupil row; this lookup asks for a chip.
    ui::Chip* kindChip(const QString& text) { return shown<ui::Chip>(text); }
    void search(const QString& text) {
        // Only the desktop layout's search field is used here.
        QLineEdit* edit = desktop()->searchField()->field()->edit();
        edit->setFocus();
        edit->selectAll();
        edit->insert(text);
    }
    // The committed query, which trails the field's text by the debounce.
    QString query() { return container.read(anecdotalSearchQueryProvider); }
};

TEST_F(AnecdotalRecordPageTest, TheWideLayoutCountsPerPupilAndFiltersByPupilKindAndSearch) {
    seedClassRecords();
    openPage();
    ASSERT_NE(desktop(), nullptr);
    ASSERT_TRUE(lists({"r1", "r2", "r3", "r4"}));
    EXPECT_EQ(headerBadge(), QStringLiteral("총 4건"));
    EXPECT_EQ(badgeOf(QStringLiteral("전체")), 4);  // the removed pupil's record counts under "전체"
    EXPECT_EQ(badgeOf(QStringLiteral("1. 김하늘")), 2);
    // A pupil with no records still gets a row, with a count of 0.
    EXPECT_EQ(badgeOf(QStringLiteral("3. 박별")), 0);
    EXPECT_TRUE(pupilRow(QStringLiteral("전체"))->isSelectedEntry());
    EXPECT_EQ(pupilTextOf("r4"), QStringLiteral("(삭제된 학생)"));
    EXPECT_EQ(pupilTextOf("r2"), QStringLiteral("2. 이바다"));

    // Choosing the first pupil leaves that pupil's two records, r1 and r3.
    pupilRow(QStringLiteral("1. 김하늘"))->click();
    ASSERT_TRUE(lists({"r1", "r3"}));
    EXPECT_TRUE(pupilRow(QStringLiteral("1. 김하늘"))->isSelectedEntry());
    EXPECT_FALSE(pupilRow(QStringLiteral("전체"))->isSelectedEntry());

    kindChip(QStringLiteral("행동"))->click();
    ASSERT_TRUE(lists({"r3"}));
    EXPECT_TRUE(kindChip(QStringLiteral("행동"))->isChecked());
    kindChip(QStringLiteral("행동"))->click();  // the selected kind again: every kind
    ASSERT_TRUE(lists({"r1", "r3"}));
    EXPECT_TRUE(kindChip(QStringLiteral("전체"))->isChecked());

    // The first pupil has no counseling record; because a kind is chosen, the line shown is the
    // no-match one.
    kindChip(QStringLiteral("상담"))->click();
    EXPECT_TRUE(showsEmptyLine(QStringLiteral("조건에 맞는 기록이 없어요")));
    // The kind is reset first, so only the query narrows the next steps.
    kindChip(QStringLiteral("전체"))->click();

    // Lowercase "focus" finds "Focus" in r1, so the search ignores case.
    search(QStringLiteral("focus"));
    ASSERT_TRUE(lists({"r1"}));
    EXPECT_EQ(query(), QStringLiteral("focus"));
    search(QStringLiteral("영어"));
    EXPECT_TRUE(showsEmptyLine(QStringLiteral("조건에 맞는 기록이 없어요")));

    // The third pupil has no records. Once the search is cleared only a pupil filter is left, so
    // the line switches from no match to no records yet.
    pupilRow(QStringLiteral("3. 박별"))->click();
    desktop()->searchField()->clearButton()->click();
    EXPECT_EQ(query(), QString());  // at once
    EXPECT_TRUE(showsEmptyLine(QStringLiteral("아직 누가기록이 없어요")));

    pupilRow(QStringLiteral("전체"))->click();
    EXPECT_TRUE(lists({"r1", "r2", "r3", "r4"}));
}

// The names of the accessible nodes under `node` that say they are showing.
QStringList showingNames(QAccessibleInterface* node) {
    QStringList names;
    for (int i = 0; node && i < node->childCount(); ++i) {
        QAccessibleInterface* child = node->child(i);
        if (!child)
            continue;
        if (!child->state().invisible)
            names << child->text(QAccessible::Name);
        names << showingNames(child);
    }
    return names;
}

// A screen reader is offered the records that show and no other: none of a list filtered to nothing.
TEST_F(AnecdotalRecordPageTest, AFilteredOutRecordIsNotOfferedToScreenReaders) {
    seedRecord("r1", "s1", QDate(2026, 4, 17), Kind::observation, "수학 시간에 집중함");
    openPage();
    ASSERT_TRUE(lists({"r1"}));
    // The tile's accessible name, made from kind, pupil and date with weekday.
    const QString tile = QStringLiteral("관찰 1. 김하늘 2026-04-17 (금)");
    QAccessibleInterface* window = QAccessible::queryAccessibleInterface(app.get());
    const auto offered = [&] { return showingNames(window).contains(tile); };
    EXPECT_TRUE(waitUntil(offered));
    kindChip(QStringLiteral("상담"))->click();
    ASSERT_TRUE(showsEmptyLine(QStringLiteral("조건에 맞는 기록이 없어요")));
    // Checked at once, without a wait, once the empty line shows.
    EXPECT_FALSE(offered());
    kindChip(QStringLiteral("전체"))->click();
    EXPECT_TRUE(lists({"r1"}));
}

// The kind's badge is lettered in the kind's colour, on a tint of it, darkened or lightened just enough to be
// read in either theme (a pastel on its own tint is not).
TEST_F(AnecdotalRecordPageTest, TheKindBadgeIsLetteredReadablyInTheKindsColour) {
    seedRecord("r1", "s1", QDate(2026, 4, 17), Kind::counseling, "교우 관계 상담");
    openPage();
    ASSERT_TRUE(lists({"r1"}));
    for (const AppThemeMode mode : {AppThemeMode::light, AppThemeMode::dark}) {
        SCOPED_TRACE(themeModeName(mode).toStdString());
        ASSERT_TRUE(switchTheme(mode));
        AnecdotalRecordList* list = recordsBody()->list();
        // The test takes pastelLavender as the tone of the counseling kind.
        const QColor tone = AppColorsContext::colors(list).pastelLavender;
        // Built the same way as the badge's fill, the tone at 25% alpha over the surface, so the
        // fill can be found among the drawn pixels.
        const QColor badgeFill =
            ui::composite(ui::withAlpha(tone, 0.25), AppColorsContext::colors(list).surface);
        const QRect first = list->visualRect(list->records()->index(0));
        // Grabs the left half of the first tile, 40 pixels tall, where the badge is looked for.
        const QImage image =
            list->viewport()->grab(QRect(first.topLeft(), QSize(first.width() / 2, 40))).toImage();
        // An empty area means no pixel of the fill colour was drawn in the grab.
        const QRect badge = test::areaOf(image, badgeFill);
        ASSERT_FALSE(badge.isEmpty());
        // ink starts as the fill itself, contrast 1, and ends as the pixel in the badge with the
        // highest contrast against it, taken to be the lettering.
        QColor ink = badgeFill;
        for (int y = badge.top(); y <= badge.bottom(); ++y) {
            for (int x = badge.left(); x <= badge.right(); ++x) {
                if (ui::contrastRatio(image.pixelColor(x, y), badgeFill) > ui::contrastRatio(ink, badgeFill))
                    ink = image.pixelColor(x, y);
            }
        }
        EXPECT_GE(ui::contrastRatio(ink, badgeFill), ui::kTextContrast) << ink.name().toStdString();
        // A hue within 0.03 on Qt's 0 to 1 scale shows the lettering is a darker or lighter shade
        // of the tone, not grey or another colour.
        EXPECT_NEAR(ink.hslHueF(), tone.hslHueF(), 0.03) << ink.name().toStdString();
    }
}

// The page from the keyboard alone, keys sent where the focus is: Tab reaches every control; a new record is
// written in the editor, an existing one opened and closed with Escape, and the kind filter chosen.
TEST_F(AnecdotalRecordPageTest, TheWholePageWorksFromTheKeyboard) {
    seedRecord("r1", "s2", QDate(2026, 4, 10), Kind::counseling, "교우 관계 상담");
    openPage();
    ASSERT_TRUE(lists({"r1"}));
    ASSERT_TRUE(test::tabTo(QStringLiteral("새 기록")));
    // The names reached during one round of Tab presses starting from "새 기록"; the list below is a
    // sample, not every control.
    const QStringList reached = test::tabRound();
    for (const QString& control : QStringList{"새 기록", "전체", "1. 김하늘", "3. 박별", "기록 내용 검색",
                                              "관찰", "기타", "기록 목록"})
        EXPECT_TRUE(reached.contains(control)) << control.toStdString();

    ASSERT_TRUE(test::tabTo(QStringLiteral("새 기록")));
    // Space presses the focused button.
    test::pressKey(Qt::Key_Space);
    ASSERT_NE(waitForEditor(QStringLiteral("누가기록 작성")), nullptr);
    ASSERT_TRUE(test::tabTo(QStringLiteral("학생")));
    // Down in the still empty selector picks the first pupil.
    test::pressKey(Qt::Key_Down);
    EXPECT_EQ(selectedPupil(), QStringLiteral("1. 김하늘"));
    ASSERT_TRUE(test::tabTo(QStringLiteral("행동")));
    test::pressKey(Qt::Key_Space);
    // The content edit is matched by widget, not by name.
    ASSERT_TRUE(test::tabTo([&](const QWidget* widget) { return widget == contentEdit(); }));
    test::typeText(QStringLiteral("친구를 도와줌"));
    ASSERT_TRUE(test::tabTo(QStringLiteral("추가")));
    test::pressKey(Qt::Key_Space);
    ASSERT_TRUE(dialogCloses());
    // One seeded record plus the one just added.
    ASSERT_EQ(stored().size(), 2);
    // The added record is dated at the moment the editor opened, the newest, so it comes first.
    const AnecdotalRecord added = stored().first();
    EXPECT_EQ(added.studentId, QStringLiteral("s1"));
    EXPECT_EQ(added.kind, Kind::behavior);
    EXPECT_EQ(added.content, QStringLiteral("친구를 도와줌"));

    ASSERT_TRUE(test::tabTo(QStringLiteral("기록 목록")));
    // Return on the focused list opens its current record in the edit dialog.
    test::pressKey(Qt::Key_Return);
    ASSERT_NE(waitForEditor(QStringLiteral("누가기록 수정")), nullptr);
    test::pressKey(Qt::Key_Escape);
    ASSERT_TRUE(dialogCloses());

    ASSERT_TRUE(test::tabTo(QStringLiteral("상담")));
    // r1 is the only counseling record, so the behaviour record just added drops out.
    test::pressKey(Qt::Key_Space);
    EXPECT_TRUE(lists({"r1"}));
}

TEST_F(AnecdotalRecordPageTest, AnEmptyYearShowsZeroAndItsHint) {
    openPage();
    EXPECT_TRUE(showsEmptyLine(QStringLiteral("아직 누가기록이 없어요")));
    EXPECT_EQ(headerBadge(), QStringLiteral("총 0건"));
    EXPECT_EQ(badgeOf(QStringLiteral("전체")), 0);
}

TEST_F(AnecdotalRecordPageTest, AddedEditedAndDeletedRecordsMoveTheCountsAndTheList) {
    seedClassRecords();
    openPage();
    ASSERT_TRUE(lists({"r1", "r2", "r3", "r4"}));
    // Narrows the list to the second pupil, whose only seeded record is r2.
    pupilRow(QStringLiteral("2. 이바다"))->click();
    ASSERT_TRUE(lists({"r2"}));

    click(QStringLiteral("새 기록"));
    ASSERT_NE(waitForEditor(QStringLiteral("누가기록 작성")), nullptr);
    // A new record starts with the pupil chosen in the list.
    EXPECT_EQ(selectedPupil(), QStringLiteral("2. 이바다"));
    // The leading and trailing spaces and the newline are trimmed away by saving, as the content
    // check below shows.
    typeContent(QStringLiteral("  발표를 또박또박 잘함 \n"));
    kindChip(QStringLiteral("행동"))->click();
    click(QStringLiteral("추가"));
    ASSERT_TRUE(dialogCloses());
    ASSERT_TRUE(waitUntil([&] { return listed() && listed()->size() == 2; }));
    // The header counts every record whatever the filter: four seeded plus one.
    EXPECT_TRUE(waitUntil([&] { return headerBadge() == QStringLiteral("총 5건"); }));
    EXPECT_EQ(badgeOf(QStringLiteral("2. 이바다")), 2);
    const QString added = listed()->first();  // dated today, the newest
    const auto record = storedRecord(added);
    ASSERT_TRUE(record);
    EXPECT_EQ(record->content, QStringLiteral("발표를 또박또박 잘함"));
    EXPECT_EQ(record->studentId, QStringLiteral("s2"));
    EXPECT_EQ(record->kind, Kind::behavior);
    EXPECT_EQ(record->date, QDate(2026, 4, 20));

    // Moved to another pupil under the same id.
    tapRecord(added);
    ASSERT_NE(waitForEditor(QStringLiteral("누가기록 수정")), nullptr);
    // Choosing the third pupil moves the record, which keeps its id.
    choosePupil(QStringLiteral("3. 박별"));
    click(QStringLiteral("저장"));
    ASSERT_TRUE(dialogCloses());
    // The moved record leaves the second pupil's list, which is back to r2 alone.
    ASSERT_TRUE(lists({"r2"}));
    EXPECT_TRUE(waitUntil([&] { return badgeOf(QStringLiteral("3. 박별")) == 1; }));
    EXPECT_EQ(storedRecord(added)->studentId, QStringLiteral("s3"));
    // Still five records: the record was moved, not copied.
    EXPECT_EQ(stored().size(), 5);

    tapRecord("r2");
    ASSERT_NE(waitForEditor(QStringLiteral("누가기록 수정")), nullptr);
    // The editor's delete button opens a confirmation, and the second click goes to the
    // confirmation's own button.
    click(QStringLiteral("삭제"));
    ASSERT_TRUE(dialogOpens(QStringLiteral("누가기록 삭제")));
    click(QStringLiteral("삭제"));
    // Waits for no dialog at all, so both the confirmation and the editor have closed.
    ASSERT_TRUE(dialogCloses());
    // With no kind and no search set, the second pupil's empty list shows the no-records line.
    EXPECT_TRUE(showsEmptyLine(QStringLiteral("아직 누가기록이 없어요")));
    EXPECT_EQ(badgeOf(QStringLiteral("2. 이바다")), 0);
    EXPECT_FALSE(storedRecord("r2"));
}

TEST_F(AnecdotalRecordPageTest, TheNarrowLayoutOpensAPupilAndPresetsItAlsoAfterGoingBack) {
    seedClassRecords();
    // 600 pixels wide brings up the mobile layout, which starts on the pupil list.
    openPage({600, 800});
    ASSERT_NE(mobile(), nullptr);
    ASSERT_TRUE(waitUntil([&] { return pupilRow(QStringLiteral("1. 김하늘")) != nullptr; }));
    // The narrow pupil list has no "전체" row, and its header badge has no "총".
    EXPECT_EQ(pupilRow(QStringLiteral("전체")), nullptr);
    EXPECT_EQ(headerBadge(), QStringLiteral("4건"));
    EXPECT_EQ(badgeOf(QStringLiteral("1. 김하늘")), 2);

    pupilRow(QStringLiteral("1. 김하늘"))->click();
    ASSERT_TRUE(lists({"r1", "r3"}));
    // The chosen pupil is held in a provider, which the wide layout also reads.
    EXPECT_EQ(container.read(selectedAnecdotalStudentIdProvider), QStringLiteral("s1"));

    tapRecord("r3");
    ASSERT_NE(waitForEditor(QStringLiteral("누가기록 수정")), nullptr);
    EXPECT_FALSE(editor()->showsPupilBesideDate());  // a window of 600: the selector above the date
    typeContent(QStringLiteral("복도에서 뛰어다녀 주의를 줌"));
    click(QStringLiteral("저장"));
    ASSERT_TRUE(dialogCloses());
    EXPECT_EQ(storedRecord("r3")->content, QStringLiteral("복도에서 뛰어다녀 주의를 줌"));

    // Going back leaves the provider at s1, so the next new record is preset to that pupil.
    click(QStringLiteral("뒤로"));
    ASSERT_TRUE(waitUntil([&] { return !mobile()->showsPupil(); }));
    click(QStringLiteral("새 기록"));
    ASSERT_NE(waitForEditor(QStringLiteral("누가기록 작성")), nullptr);
    EXPECT_EQ(selectedPupil(), QStringLiteral("1. 김하늘"));
    typeContent(QStringLiteral("급식 시간에 편식하지 않음"));
    click(QStringLiteral("추가"));
    ASSERT_TRUE(dialogCloses());
    // Two seeded records plus the one just added.
    EXPECT_TRUE(waitUntil([&] { return badgeOf(QStringLiteral("1. 김하늘")) == 3; }));

    pupilRow(QStringLiteral("3. 박별"))->click();
    // The narrow layout's empty line has its own wording.
    EXPECT_TRUE(showsEmptyLine(QStringLiteral("기록이 없어요")));
}

TEST_F(AnecdotalRecordPageTest, ThePupilChosenInTheNarrowLayoutIsSelectedInTheWideOne) {
    seedClassRecords();
    openPage({600, 800});
    ASSERT_TRUE(waitUntil([&] { return pupilRow(QStringLiteral("2. 이바다")) != nullptr; }));
    pupilRow(QStringLiteral("2. 이바다"))->click();
    ASSERT_TRUE(lists({"r2"}));
    // Widening swaps in the desktop layout, which takes the pupil from the shared provider.
    app->resize(1280, 800);
    ASSERT_TRUE(waitUntil([&] { return desktop() != nullptr && pupilRow(QStringLiteral("2. 이바다")); }));
    EXPECT_TRUE(pupilRow(QStringLiteral("2. 이바다"))->isSelectedEntry());
    EXPECT_TRUE(lists({"r2"}));
    app->resize(600, 800);
    ASSERT_TRUE(waitUntil([&] { return mobile() != nullptr; }));
    EXPECT_FALSE(mobile()->showsPupil());  // the open pupil was the narrow view's own
}

// A syllable being composed neither starts nor cancels the wait; the clear button cancels it.
TEST_F(AnecdotalRecordPageTest, TheSearchWaitsForTheLastChangeWithoutAnOpenSyllable) {
    seedClassRecords();
    openPage();
    ASSERT_TRUE(lists({"r1", "r2", "r3", "r4"}));
    DebouncedSearchField* search = desktop()->searchField();
    QLineEdit* edit = search->field()->edit();
    edit->setFocus();

    // Committing a syllable starts the wait, and the query stays unchanged until the wait ends.
    test::sendInputMethod(edit, QStringLiteral("상"));
    EXPECT_TRUE(search->isWaiting());
    EXPECT_EQ(query(), QString());  // not before the wait is over
    // "상담" is typed while the next syllable is still open: the wait started for "상" goes on.
    test::sendInputMethod(edit, QStringLiteral("담"), QStringLiteral("ㄱ"));
    // The wait that ends publishes "상", the text from before the change made while a syllable was
    // open.
    ASSERT_TRUE(waitUntil([&] { return !search->isWaiting(); }));
    EXPECT_EQ(query(), QStringLiteral("상"));
    // Dropping the open syllable counts as a change and starts a new wait, this time for "상담".
    test::sendInputMethod(edit, QString(), QString());  // the open syllable dropped
    ASSERT_TRUE(waitUntil([&] { return query() == QStringLiteral("상담"); }));
    // Only r2 and r4 contain "상담".
    EXPECT_TRUE(lists({"r2", "r4"}));

    // A plain insert, with no composition, starts a new wait.
    edit->insert(QStringLiteral(" 전"));
    EXPECT_TRUE(search->isWaiting());
    // The clear button cancels the pending wait and empties both the query and the field at once.
    search->clearButton()->click();
    EXPECT_FALSE(search->isWaiting());
    EXPECT_EQ(query(), QString());
    EXPECT_EQ(edit->text(), QString());
    EXPECT_TRUE(lists({"r1", "r2", "r3", "r4"}));
}

TEST_F(AnecdotalRecordPageTest, TheSearchAndFiltersOutliveThePage) {
    seedClassRecords();
    openPage();
    ASSERT_TRUE(lists({"r1", "r2", "r3", "r4"}));
    search(QStringLiteral("상담"));
    ASSERT_TRUE(lists({"r2", "r4"}));
    // Going to another route takes the record screen down, as the wait for a null screen confirms.
    go(QStringLiteral("/dashboard"));
    ASSERT_TRUE(waitUntil([&] { return screen() == nullptr; }));
    go(QStringLiteral("/anecdotal-record"));
    ASSERT_TRUE(waitUntil([&] { return desktop() != nullptr; }));
    // The rebuilt field shows the query kept from before leaving.
    EXPECT_EQ(desktop()->searchField()->field()->text(), QStringLiteral("상담"));
    EXPECT_TRUE(lists({"r2", "r4"}));
}

TEST_F(AnecdotalRecordPageTest, AHomeroomOnlyPageSendsASpecialistToTheClassLog) {
    // Seeded before the app starts, so the setting is already stored when the app opens the route.
    cloud.seed(QStringLiteral("users/%1/settings/school").arg(uid), {{"teacherMode", "specialist"}});
    // startApp is used instead of openPage because the record page is never expected to show.
    startApp(QStringLiteral("/anecdotal-record"));
    EXPECT_TRUE(reaches(QStringLiteral("/class-log")));
}

}  // namespace
}  // namespace quillory
