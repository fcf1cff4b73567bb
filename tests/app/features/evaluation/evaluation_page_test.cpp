/*
 * Drives the evaluation page end to end inside the app test fixture. Tests sign in a new user,
 * seed school settings, pupils and timetable entries into the test cloud, open the /evaluation
 * route, and act through clicks, keys and providers. EvaluationPageTest's helpers find the visible
 * detail panel and the comment tiles by accessible name, and read stored plans and results back
 * through the evaluation repository, so checks see what was committed rather than only what is
 * drawn. SpecialistEvaluationPageTest adds specialist classes, class pupils and a 음악 plan.
 * EvaluationExportTest answers the file selector channel and fixes the clock. The rendering tests
 * sample single pixels to check fills, outlines and dark backgrounds.
 */
#include "app/core/theme/app_colors_extension.h"
#include "app/data/models/school_settings.h"
#include "app/data/providers/shared_data_providers.h"
#include "app/features/class_management/providers/specialist_providers.h"
#include "app/features/demo/services/demo_guard.h"
#include "app/features/evaluation/providers/evaluation_providers.h"
#include "app/features/evaluation/providers/specialist_evaluation_providers.h"
#include "app/features/evaluation/view/evaluation_detail_panel.h"
#include "app/features/evaluation/view/evaluation_layouts.h"
#include "app/features/evaluation/view/evaluation_screen.h"
#include "app/features/evaluation/widgets/class_chip.h"
#include "app/features/evaluation/widgets/class_chip_bar.h"
#include "app/features/evaluation/widgets/comment_tile_list.h"
#include "app/features/evaluation/widgets/evaluation_area_name_prompt.h"
#include "app/features/evaluation/widgets/evaluation_area_tab_bar.h"
#include "app/features/evaluation/widgets/evaluation_comment_tile.h"
#include "app/features/evaluation/widgets/subject_list_panel.h"
#include "app/shared/widgets/async_body.h"
#include "app/shared/widgets/elided_label.h"
#include "platform/cloud_native/fault_injector.h"
#include "platform/plugins/channel_names.h"
#include "platform/state/first_value.h"
#include "platform/ui/chip.h"
#include "platform/ui/color_math.h"
#include "platform/ui/contrast.h"
#include "platform/ui/message_bar.h"
#include "platform/ui/text_area.h"
#include "platform/ui/text_field.h"
#include "tests/app/app_test_fixture.h"
#include "tests/support/fake_clock.h"
#include "tests/support/keyboard.h"
#include "tests/support/logged_messages.h"
#include "tests/support/workbook_reader.h"

#include <QFile>
#include <QImage>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>

#include <functional>
#include <tuple>

namespace quillory {
namespace {

using test::await;
using test::waitUntil;

// The school year used by every seeded path and by the school settings.
constexpr int kYear = 2026;

class EvaluationPageTest : public test::AppTest {
protected:
    QString uid;

    // Signs in a fresh account, skips its legacy migration, and seeds school settings whose
    // teacher mode selects the homeroom or specialist page.
    void signIn(TeacherMode mode = TeacherMode::homeroom) {
        uid = cloud.signInNewUser(QStringLiteral("kim@school.kr")).uid;
        skipLegacyMigration(uid);
        cloud.seed("users/" + uid + "/settings/school", SchoolSettings{kYear, std::nullopt, mode}.toJson());
    }
    QString yearPath() const { return QStringLiteral("users/%1/years/%2").arg(uid).arg(kYear); }
    // Pupil n gets id sn and number n, all in grade 3 class 2. Tile labels read "n. name", so the
    // second pupil's tile label starts with "2. ".
    void seedPupils(const QStringList& names) {
        for (int number = 1; number <= names.size(); ++number) {
            cloud.seed(QStringLiteral("%1/students/s%2").arg(yearPath()).arg(number),
                       {{"name", names[number - 1]}, {"grade", 3}, {"classNumber", 2}, {"number", number}});
        }
    }
    // Each subject becomes an entry on weekday 1, at periods 1, 2, 3 and so on in list order.
    // These taught subjects are what the subject list counts and shows.
    void teach(const QStringList& subjects) {
        const auto repository = container.read(timetableRepositoryProvider);
        int period = 1;
        for (const QString& subject : subjects)
            await(repository->upsertEntry(
                TimetableEntry{.weekday = 1, .period = period++, .subject = subject}, 1));
    }
    // A failing ASSERT here returns only from this helper; the calling test carries on and fails
    // at its next check.
    void openPage(QSize size = {1280, 800}) {
        startApp(QStringLiteral("/evaluation"), size);
        ASSERT_TRUE(reaches("/evaluation"));
        ASSERT_TRUE(waitUntil([&] { return screen() && screen()->shownPage(); }));
    }
    EvaluationScreen* screen() { return app->findChild<EvaluationScreen*>(); }
    // Returns the first visible panel of possibly several, or null while none is shown.
    EvaluationDetailPanel* detail() {
        for (EvaluationDetailPanel* panel : app->findChildren<EvaluationDetailPanel*>()) {
            if (panel->isVisible())
                return panel;
        }
        return nullptr;
    }
    SubjectListPanel* subjectList() { return app->findChild<SubjectListPanel*>(); }
    // Sets the subject and clears the area on either the homeroom or the specialist providers.
    // With no area chosen, the page falls back to its first area.
    void choose(const QString& subject, bool specialist = false) {
        state::ProviderContainer& c = container;
        c.read((specialist ? selectedSpecialistSubjectProvider : selectedSubjectProvider).notifier)
            .setState(subject);
        c.read((specialist ? selectedSpecialistAreaIdProvider : selectedAreaIdProvider).notifier)
            .setState(std::nullopt);
    }
    // Takes the first value of the subject's watch; std::nullopt means no plan is stored, as the
    // failed-write test expects.
    std::optional<Evaluation> storedPlan(const QString& subject) {
        return await(
            state::firstValue(container.read(evaluationRepositoryProvider)->watchBySubject(subject)));
    }
    QList<int> storedOrders(const QString& subject) {
        // An empty list when there is no plan, otherwise the stored order of each area in stored
        // sequence.
        QList<int> orders;
        if (const auto plan = storedPlan(subject)) {
            for (const EvaluationArea& area : plan->areas)
                orders.append(area.order);
        }
        return orders;
    }
    // Waits until the name prompt is the top dialog, sets its field directly, and confirms with
    // the 저장 button.
    void answerPrompt(const QString& name) {
        ASSERT_TRUE(waitUntil([&] { return qobject_cast<EvaluationAreaNamePromptDialog*>(topDialog()); }));
        auto* prompt = qobject_cast<EvaluationAreaNamePromptDialog*>(topDialog());
        prompt->field()->edit()->setText(name);
        click(QStringLiteral("저장"));
    }
    void addArea(const QString& name) {
        click(QStringLiteral("영역 추가"));
        answerPrompt(name);
    }
    bool tilesShown(int count) {
        return waitUntil([&] {
            return detail() && detail()->tileList()->isVisible() &&
                   detail()->tileList()->tiles().size() == count;
        });
    }
    // Matches the editor's accessible name, which is the label followed by " 평가 의견"; returns null
    // if no tile has it.
    EvaluationCommentTile* tile(const QString& label) {
        for (EvaluationCommentTile* each : detail()->tileList()->tiles()) {
            if (each->field()->edit()->accessibleName() == label + QStringLiteral(" 평가 의견"))
                return each;
        }
        return nullptr;
    }
    void typeInto(const QString& label, const QString& text) {
        EvaluationCommentTile* target = tile(label);
        ASSERT_NE(target, nullptr) << label.toStdString();
        target->field()->edit()->setFocus();
        target->field()->edit()->insertPlainText(text);  // typed Hangul arrives as inserted text
    }
    QList<EvaluationResult> storedResults(const QString& subject) {
        return await(container.read(evaluationRepositoryProvider)->getResults(subject));
    }
};

TEST_F(EvaluationPageTest, ShowsTheHomeroomOrSpecialistPageByTheTeacherMode) {
    signIn();
    openPage();
    EXPECT_FALSE(screen()->showsSpecialist());
    EXPECT_TRUE(showsText(QStringLiteral("학생평가")));
    // Changing the stored teacher mode while the page is open switches it to the specialist form
    // without reopening it.
    cloud.seed("users/" + uid + "/settings/school",
               SchoolSettings{kYear, std::nullopt, TeacherMode::specialist}.toJson());
    EXPECT_TRUE(waitUntil([&] { return screen()->showsSpecialist(); }));
    EXPECT_TRUE(showsText(QStringLiteral("전담 평가")));
}

TEST_F(EvaluationPageTest, AreasAreAddedDeletedAndChosenByTheStoredPlan) {
    signIn();
    seedPupils({"김하늘"});
    openPage();
    teach({"국어"});
    EXPECT_TRUE(showsText(QStringLiteral("왼쪽에서 과목을 선택해주세요")));
    choose("국어");
    // Non-empty no-areas text shows that the detail panel has loaded the subject and found no
    // areas.
    ASSERT_TRUE(waitUntil([&] { return detail() && !detail()->noAreasText().isEmpty(); }));

    click(QStringLiteral("첫 영역 추가"));
    // The padded name is stored trimmed, and the first area gets order 0 and becomes the selected
    // area.
    answerPrompt(QStringLiteral("  말하기 "));
    ASSERT_TRUE(waitUntil([&] { return storedOrders("국어") == QList<int>{0}; }));
    EXPECT_EQ(storedPlan("국어")->areas.first().name, QStringLiteral("말하기"));
    const QString first = storedPlan("국어")->areas.first().id;
    ASSERT_TRUE(waitUntil([&] { return container.read(selectedAreaIdProvider) == first; }));

    addArea(QStringLiteral("듣기"));
    ASSERT_TRUE(waitUntil([&] { return storedOrders("국어") == QList<int>{0, 1}; }));
    addArea(QStringLiteral("쓰기"));
    ASSERT_TRUE(waitUntil([&] { return storedOrders("국어") == QList<int>{0, 1, 2}; }));
    const EvaluationArea second = storedPlan("국어")->areas.at(1);
    // Each added area becomes the selected one, so the selection has moved off the first area.
    ASSERT_TRUE(waitUntil([&] { return container.read(selectedAreaIdProvider) != first; }));

    // Deleting the shown (second) area shows the first left; a new area takes the largest order + 1.
    container.read(selectedAreaIdProvider.notifier).setState(second.id);
    ASSERT_TRUE(waitUntil([&] {
        return detail()->areaBar()->chipFor(second.id) &&
               detail()->areaBar()->chipFor(second.id)->isChecked();
    }));
    // Deleting goes through a confirming dialog; only clicking 삭제 removes the area.
    detail()->deleteArea(second);
    ASSERT_TRUE(dialogOpens(QStringLiteral("영역 삭제")));
    click(QStringLiteral("삭제"));
    // Orders are not renumbered: removing order 1 leaves 0 and 2, so the next area gets 3, not the
    // area count of 2.
    ASSERT_TRUE(waitUntil([&] { return storedOrders("국어") == QList<int>{0, 2}; }));
    ASSERT_TRUE(waitUntil([&] { return !container.read(selectedAreaIdProvider); }));
    ASSERT_TRUE(waitUntil([&] { return detail()->areaBar()->chipFor(first)->isChecked(); }));
    addArea(QStringLiteral("읽기"));
    ASSERT_TRUE(waitUntil([&] { return storedOrders("국어") == QList<int>{0, 2, 3}; }));
}

TEST_F(EvaluationPageTest, AFailedAreaWriteIsReported) {
    signIn();
    seedPupils({"김하늘"});
    openPage();
    teach({"국어"});
    choose("국어");
    ASSERT_TRUE(waitUntil([&] { return detail() && !detail()->noAreasText().isEmpty(); }));
    // The next commit fails, so the first area's write is reported in the message bar and no plan
    // is stored.
    cloud.faults().failCommit(1);
    click(QStringLiteral("첫 영역 추가"));
    answerPrompt(QStringLiteral("말하기"));
    EXPECT_TRUE(waitUntil([&] { return messageBarText().startsWith(QStringLiteral("저장 실패: ")); }));
    EXPECT_EQ(storedPlan("국어"), std::nullopt);
}

TEST_F(EvaluationPageTest, DraggingStoresTheNewOrderAndKeepsOtherYearsSubjects) {
    signIn();
    // The stored order includes 영어, which is not taught here; a reorder of the taught subjects
    // must keep it.
    cloud.seed("users/" + uid + "/settings/evaluation_ui",
               {{"subjectOrder", QVariantList{"국어", "수학", "과학", "영어"}}});
    openPage();
    teach({"국어", "수학", "과학"});
    ASSERT_TRUE(waitUntil([&] {
        return subjectList()->shownSubjects() == QStringList{"국어", "수학", "과학"};
    }));
    // Dropping row 0 at index 3, past the last of three rows, moves it to the end. The saved order
    // puts the three shown subjects first and keeps 영어 after them.
    subjectList()->dropSubject(0, 3);
    EXPECT_TRUE(waitUntil([&] {
        return subjectList()->shownSubjects() == QStringList{"수학", "과학", "국어"};
    }));
    EXPECT_EQ(await(state::firstValue(container.read(evaluationRepositoryProvider)->watchSubjectOrder())),
              (QStringList{"수학", "과학", "국어", "영어"}));
}

TEST_F(EvaluationPageTest, ACommentMergesIntoThePupilsResult) {
    signIn();
    seedPupils({"김하늘", "이바다"});
    openPage();
    teach({"국어"});
    // The second pupil already has a stored comment in area_2. area_1 has order 0 and is the area
    // the page shows, so typing writes there.
    const Evaluation plan{.subject = "국어", .areas = {{"area_1", "말하기", 0}, {"area_2", "듣기", 1}}};
    await(container.read(evaluationRepositoryProvider)->upsertEvaluation(plan));
    await(
        container.read(evaluationRepositoryProvider)->updateAreaComment("area_2", "s2", "국어", "듣기 잘함"));
    choose("국어");
    ASSERT_TRUE(tilesShown(2));
    typeInto(QStringLiteral("2. 이바다"), QStringLiteral("또박또박"));
    // A single result for s2 holding both comments shows that the write merged into the existing
    // result instead of replacing it.
    ASSERT_TRUE(waitUntil([&] {
        const QList<EvaluationResult> results = storedResults("국어");
        return results.size() == 1 && results.first().comments.value("area_1") == QStringLiteral("또박또박");
    }));
    EXPECT_EQ(storedResults("국어").first().comments.value("area_2"), QStringLiteral("듣기 잘함"));
    EXPECT_EQ(storedResults("국어").first().studentId, QStringLiteral("s2"));
}

TEST_F(EvaluationPageTest, NarrowPageGoesFromSubjectsToDetail) {
    signIn();
    seedPupils({"김하늘"});
    // At 600 px wide the page uses the narrow layout. It lists subjects first and shows the detail
    // only after one is chosen.
    openPage({600, 800});
    teach({"국어", "수학"});
    auto* narrow = app->findChild<EvaluationNarrowLayout*>();
    ASSERT_NE(narrow, nullptr);
    EXPECT_TRUE(showsText(QStringLiteral("2과목")));
    ASSERT_TRUE(waitUntil([&] { return narrow->subjectList()->list()->count() == 2; }));
    // Emitting the list's signal has the same effect as choosing a row: the narrow layout switches
    // to the detail and 수학 becomes the selected subject.
    emit narrow->subjectList()->subjectChosen(QStringLiteral("수학"));
    EXPECT_TRUE(narrow->showsDetail());
    EXPECT_EQ(container.read(selectedSubjectProvider), QString("수학"));
    EXPECT_NE(button(QStringLiteral("엑셀 내보내기")), nullptr);
}

// The arrows move in the subject list; Enter, the keypad's Enter or Space opens the subject they reached.
TEST_F(EvaluationPageTest, EnterOrSpaceOpensTheSubjectTheArrowsReached) {
    signIn();
    seedPupils({"김하늘"});
    openPage();
    teach({"국어", "수학", "과학"});
    ASSERT_TRUE(waitUntil([&] { return subjectList()->list()->count() == 3; }));  // 과학, 국어, 수학
    ASSERT_TRUE(test::tabTo(QStringLiteral("과목 선택")));
    // Each press moves one row from the last one reached. Down from 과학 reaches 국어, Down again
    // reaches 수학, and Up returns to 국어, each opened with a different key.
    const struct {
        int move;
        int key;
        const char* opens;
    } presses[] = {{Qt::Key_Down, Qt::Key_Return, "국어"},
                   {Qt::Key_Down, Qt::Key_Space, "수학"},
                   {Qt::Key_Up, Qt::Key_Enter, "국어"}};
    for (const auto& press : presses) {
        SCOPED_TRACE(press.opens);
        test::pressKey(press.move);
        test::pressKey(press.key);
        EXPECT_TRUE(waitUntil(
            [&] { return container.read(selectedSubjectProvider) == QString::fromUtf8(press.opens); }));
        // Opening a subject must leave focus on the list so that the arrows keep working.
        EXPECT_EQ(QApplication::focusWidget(), subjectList()->list());
    }
}

// The page from the keyboard alone, keys sent where the focus is: Tab reaches every control, the first
// area is added through its prompt, the prompt closes with Escape, and Tab goes from one pupil's comment to
// the next, where typing is stored.
TEST_F(EvaluationPageTest, TheWholePageWorksFromTheKeyboard) {
    signIn();
    seedPupils({"김하늘", "이바다"});
    openPage();
    teach({"국어", "수학"});
    ASSERT_TRUE(waitUntil([&] { return subjectList()->list()->count() == 2; }));
    ASSERT_TRUE(test::tabTo(QStringLiteral("과목 선택")));
    // Return on the focused list opens 국어, its first row.
    test::pressKey(Qt::Key_Return);
    ASSERT_TRUE(waitUntil([&] { return container.read(selectedSubjectProvider) == QStringLiteral("국어"); }));
    ASSERT_TRUE(waitUntil([&] { return detail() && !detail()->noAreasText().isEmpty(); }));

    ASSERT_TRUE(test::tabTo(QStringLiteral("첫 영역 추가")));
    test::pressKey(Qt::Key_Space);
    ASSERT_TRUE(dialogOpens(QStringLiteral("영역 추가")));
    test::typeText(QStringLiteral("말하기"));
    // Return in the prompt saves the typed name; the new area then shows one tile per pupil, two
    // here.
    test::pressKey(Qt::Key_Return);
    ASSERT_TRUE(tilesShown(2));
    ASSERT_TRUE(test::tabTo(QStringLiteral("영역 추가")));
    test::pressKey(Qt::Key_Space);
    ASSERT_TRUE(dialogOpens(QStringLiteral("영역 추가")));
    // Escape closes the second prompt without adding an area.
    test::pressKey(Qt::Key_Escape);
    ASSERT_TRUE(waitUntil([&] { return topDialog() == nullptr; }));

    // Collects the names reached in one full Tab round. Each listed control must be among them,
    // including the new area's chip, 말하기.
    const QStringList reached = test::tabRound();
    for (const QString& control : QStringList{"엑셀 내보내기", "과목 선택", "말하기", "영역 관리",
                                              "영역 추가", "1. 김하늘 평가 의견", "2. 이바다 평가 의견"})
        EXPECT_TRUE(reached.contains(control)) << control.toStdString();

    ASSERT_TRUE(test::tabTo(QStringLiteral("1. 김하늘 평가 의견")));
    test::typeText(QStringLiteral("발표를 잘함"));
    // Tab moves from the first pupil's comment to the next pupil's. The text typed for the first
    // pupil must still be stored, as result s1.
    test::pressKey(Qt::Key_Tab);
    EXPECT_EQ(test::spokenName(QApplication::focusWidget()), QStringLiteral("2. 이바다 평가 의견"));
    EXPECT_TRUE(waitUntil([&] {
        const QList<EvaluationResult> results = storedResults("국어");
        return results.size() == 1 && results.first().studentId == QStringLiteral("s1") &&
               results.first().comments.values().contains(QStringLiteral("발표를 잘함"));
    }));
}

// Returns the first visible widget of type W below root, optionally with that object name; hidden
// ones are skipped, and null means none is shown.
template <typename W>
W* visibleChild(QWidget* root, const QString& name = {}) {
    for (W* widget : root->findChildren<W*>(name)) {
        if (widget->isVisible())
            return widget;
    }
    return nullptr;
}

// Switched to the dark theme while the page is shown, the page's own backgrounds turn dark too: none keeps
// the light palette it was built with.
TEST_F(EvaluationPageTest, TheShownPageFollowsASwitchToTheDarkTheme) {
    signIn();
    seedPupils({"김하늘", "이바다"});
    // Starting in the light theme means a dark background can only appear if the shown widgets
    // repaint after the switch.
    await(container.read(themeModeProvider.notifier).setMode(AppThemeMode::light));
    openPage();
    teach({"국어", "수학"});
    await(container.read(evaluationRepositoryProvider)
              ->upsertEvaluation({.subject = "국어", .areas = {{"area_1", "말하기", 0}}}));
    choose("국어");
    ASSERT_TRUE(tilesShown(2));

    ASSERT_TRUE(switchTheme(AppThemeMode::dark));
    test::drainEvents();

    // Each piece with a point of its own background (clear of text and chips).
    const QList<std::tuple<const char*, std::function<QWidget*()>, std::function<QPoint(QWidget*)>>> pieces{
        {"area bar", [&] { return visibleChild<EvaluationAreaTabBar>(app.get()); },
         [](QWidget* w) { return QPoint(w->width() - 3, w->height() / 2); }},
        {"pupil list below the tiles", [&] { return visibleChild<CommentTileList>(app.get()); },
         [](QWidget* w) { return QPoint(w->width() / 2, w->height() - 3); }},
        {"subject tile", [&] { return visibleChild<QFrame>(app.get(), QStringLiteral("subject_수학")); },
         [](QWidget* w) { return QPoint(w->width() / 2, 3); }},
        {"comment tile outline", [&] { return visibleChild<EvaluationCommentTile>(app.get()); },
         [](QWidget* w) { return QPoint(w->width() / 2, 0); }},
    };
    for (const auto& [name, find, point] : pieces) {
        SCOPED_TRACE(name);
        QWidget* piece = find();
        ASSERT_NE(piece, nullptr);
        // Each widget is grabbed and one background pixel sampled; lightness below 128 counts as
        // dark.
        const QColor colour = piece->grab().toImage().pixelColor(point(piece));
        EXPECT_LT(colour.lightness(), 128) << colour.name().toStdString();
    }
}

// A subject's name is text a teacher typed: one that a style sheet would read as syntax still gets its
// tile's fill, and the chosen one its tint and outline.
TEST_F(EvaluationPageTest, ASubjectNamedLikeStyleSheetSyntaxKeepsItsTilesLook) {
    // Collects Qt's "Could not parse stylesheet" warnings while the test runs; none may appear.
    test::LoggedMessages warnings(QStringLiteral("Could not parse stylesheet"));
    signIn();
    seedPupils({"김하늘"});
    openPage();
    // Names with braces, a quote and markup, next to a plain one; each must still be drawn with
    // the normal tile look.
    const QStringList names{QStringLiteral("국어#1 {x}"), QStringLiteral("a\"b"),
                            QStringLiteral("<img src=\"/dev/zero\">체육"), QStringLiteral("수학")};
    teach(names);
    choose(names[1]);
    ASSERT_TRUE(waitUntil([&] { return subjectList()->list()->count() == names.size(); }));
    ASSERT_TRUE(waitUntil([&] { return detail() && !detail()->noAreasText().isEmpty(); }));
    test::drainEvents();

    const AppColorsExtension& colors = AppColorsContext::colors(app.get());
    const auto near = [](const QColor& a, const QColor& b) {
        return std::abs(a.red() - b.red()) <= 2 && std::abs(a.green() - b.green()) <= 2 &&
               std::abs(a.blue() - b.blue()) <= 2;
    };
    for (const QString& name : names) {
        SCOPED_TRACE(name.toStdString());
        const bool chosen = name == names[1];
        // Tiles are found by the object name subject_ followed by the raw subject name, so unusual
        // characters must survive there too.
        auto* tile = visibleChild<QFrame>(app.get(), QStringLiteral("subject_") + name);
        ASSERT_NE(tile, nullptr);
        // The tile is rendered over the surface colour, so translucent parts blend as they would
        // on the page.
        QImage image(tile->size(), QImage::Format_ARGB32);
        image.fill(colors.surface);
        tile->render(&image, QPoint(), QRegion(), QWidget::RenderFlags());
        // The chosen tile's fill is pastel yellow at 30 % composited over the surface; the other
        // tiles use surfaceAlt. near allows 2 per channel for rounding.
        const QColor fill = chosen ? ui::composite(ui::withAlpha(colors.pastelYellow, 0.3), colors.surface)
                                   : colors.surfaceAlt;
        const int middle = tile->width() / 2;
        EXPECT_TRUE(near(image.pixelColor(middle, 4), fill))
            << image.pixelColor(middle, 4).name().toStdString() << " " << fill.name().toStdString();
        // Row 0 differs from the fill only where an outline is drawn, which is on the chosen tile
        // alone.
        EXPECT_EQ(!near(image.pixelColor(middle, 0), fill), chosen);  // the outline
    }
    EXPECT_TRUE(warnings.lines.isEmpty()) << warnings.lines.join(QLatin1Char('\n')).toStdString();
}

TEST_F(EvaluationPageTest, TheDemoAccountStoresNothing) {
    cloud.signInDemo();
    openPage();
    const auto demo = signedInUid();
    ASSERT_TRUE(demo);
    uid = *demo;
    container.read(selectedSubjectProvider.notifier).setState(QStringLiteral("국어"));
    ASSERT_TRUE(waitUntil([&] { return detail() && !detail()->noAreasText().isEmpty(); }));
    // For the demo account, the add button shows the demo guard's write message and opens no
    // prompt.
    click(QStringLiteral("영역 추가"));
    EXPECT_TRUE(showsMessage(DemoGuard::kWriteMessage));
    EXPECT_EQ(topDialog(), nullptr);
}

class SpecialistEvaluationPageTest : public EvaluationPageTest {
protected:
    // Every specialist test starts signed in as a specialist for 음악, with five classes, one class
    // of grade 99, and a 음악 plan with the single area 가창.
    void SetUp() override {
        EvaluationPageTest::SetUp();
        signIn(TeacherMode::specialist);
        cloud.seed(yearPath() + "/specialistSettings/current",
                   {{"specialistSubjects", QVariantList{"음악"}}});
        for (const auto& [grade, number] : QList<QPair<int, int>>{{3, 1}, {3, 2}, {4, 1}, {5, 1}, {6, 1}})
            cloud.seed(QStringLiteral("%1/specialistClasses/%2_%3").arg(yearPath()).arg(grade).arg(number),
                       {{"grade", grade}, {"classNumber", number}});
        // Grade 99 is labelled 사용자 학급 1 rather than by grade, and it counts towards the six
        // classes in the head.
        cloud.seed(yearPath() + "/specialistClasses/99_1", {{"grade", 99}, {"classNumber", 1}});
        cloud.seed(yearPath() + "/specialistEvaluations/음악",
                   {{"subject", "음악"},
                    {"areas", QVariantList{QVariantMap{{"id", "area_1"}, {"name", "가창"}, {"order", 0}}}}});
    }
    // Pupil documents are keyed grade_class_number, the same form the result ids take, e.g.
    // 3_2_15.
    void seedClassPupil(int grade, int classNumber, int number, const QString& name) {
        cloud.seed(QStringLiteral("%1/specialistStudents/%2_%3_%4")
                       .arg(yearPath())
                       .arg(grade)
                       .arg(classNumber)
                       .arg(number),
                   {{"grade", grade}, {"classNumber", classNumber}, {"number", number}, {"name", name}});
    }
    QList<EvaluationResult> results() {
        return await(
            state::firstValue(container.read(specialistEvaluationRepositoryProvider)->watchResults("음악")));
    }
};

// In the wide form the head names the subject before the counts, and the class bar shows the dark panel
// behind its chips, not a light band.
TEST_F(SpecialistEvaluationPageTest, TheHeadNamesTheSubjectAndTheClassBarIsClear) {
    seedClassPupil(3, 1, 1, QStringLiteral("가온"));
    await(container.read(themeModeProvider.notifier).setMode(AppThemeMode::dark));
    openPage();
    choose("음악", true);
    // Chip keys are {class number, grade}, so {1, 3} is grade 3 class 1.
    ASSERT_TRUE(waitUntil([&] { return detail() && detail()->classBar()->chipFor({1, 3}); }));
    test::drainEvents();
    ElidedLabel* name = nullptr;
    // Picks the visible label whose full text is 음악. Its shown text must equal that, so the
    // subject name is not elided in the head.
    for (ElidedLabel* label : detail()->findChildren<ElidedLabel*>()) {
        if (label->isVisible() && label->fullText() == QStringLiteral("음악"))
            name = label;
    }
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(name->text(), QStringLiteral("음악"));
    ClassChipBar* bar = detail()->classBar();
    // Sampled near the bar's right end, clear of the chips.
    const QColor behind = bar->grab().toImage().pixelColor(bar->width() - 3, bar->height() / 2);
    EXPECT_LT(behind.lightness(), 128) << behind.name().toStdString();
}

TEST_F(SpecialistEvaluationPageTest, ClassChipsCommentsUnderTheClassPupilIdAndAClassSwitchSaves) {
    seedClassPupil(3, 1, 1, QStringLiteral("가온"));
    seedClassPupil(3, 2, 15, QStringLiteral("나래"));
    openPage({700, 800});
    ASSERT_TRUE(screen()->showsSpecialist());
    choose("음악", true);
    ASSERT_TRUE(waitUntil([&] {
        return detail() && detail()->classBar()->chipFor({1, 3}) &&
               detail()->classBar()->chipFor({1, 3})->isChecked();
    }));
    EXPECT_EQ(detail()->classBar()->chipFor({1, 99})->text(), QStringLiteral("사용자 학급 1"));
    EXPECT_EQ(detail()->classBar()->chipFor({2, 3})->text(), QStringLiteral("3학년 2반"));
    EXPECT_EQ(detail()->headText(), QStringLiteral("· 학급 6개 · 영역 1개"));

    // {2, 3} is grade 3 class 2, the class of the pupil numbered 15.
    container.read(selectedSpecialistEvalClassProvider.notifier).setState(EvalClassKey{2, 3});
    // The other class's one tile stays until the new class's pupils arrive.
    ASSERT_TRUE(waitUntil([&] { return tile(QStringLiteral("15. 나래")) != nullptr; }));
    ASSERT_TRUE(tilesShown(1));
    typeInto(QStringLiteral("15. 나래"), QStringLiteral("고운 목소리"));
    // Switching the class before the pause saves the pending text at once.
    container.read(selectedSpecialistEvalClassProvider.notifier).setState(EvalClassKey{1, 3});
    ASSERT_TRUE(waitUntil([&] { return !results().isEmpty(); }));
    const EvaluationResult stored = results().first();
    // The result is keyed by the class pupil id, and its document also carries the grade and class
    // number.
    EXPECT_EQ(stored.studentId, QStringLiteral("3_2_15"));
    EXPECT_EQ(stored.comments.value("area_1"), QStringLiteral("고운 목소리"));
    const QVariantMap document =
        await(cloud.db().doc(yearPath() + "/specialistEvaluations/음악/results/3_2_15").get()).data();
    EXPECT_EQ(document.value("grade").toInt(), 3);
    EXPECT_EQ(document.value("classNumber").toInt(), 2);
}

// The shown class's chip: pastel blue at 22 % inside a 1.5 px pastel-blue outline, its label bold body
// text; any other: the alternate surface at 60 % inside a 0.8 px border, its label medium.
TEST_F(SpecialistEvaluationPageTest, TheShownClassChipIsTintedOutlinedAndBold) {
    openPage();
    choose("음악", true);
    ASSERT_TRUE(waitUntil([&] {
        return detail() && detail()->classBar()->chipFor({1, 3}) &&
               detail()->classBar()->chipFor({1, 3})->isChecked();
    }));
    const AppColorsExtension& colors = AppColorsContext::colors(app.get());
    const QColor behind = colors.surface;
    // Blends a colour over the surface channel by channel: alpha 0.22 moves each channel 22 % of
    // the way from the surface towards the colour.
    const auto over = [&](QColor colour, double alpha) {
        return QColor::fromRgbF(behind.redF() + alpha * (colour.redF() - behind.redF()),
                                behind.greenF() + alpha * (colour.greenF() - behind.greenF()),
                                behind.blueF() + alpha * (colour.blueF() - behind.blueF()));
    };
    const auto near = [](const QColor& a, const QColor& b) {
        return std::abs(a.red() - b.red()) <= 2 && std::abs(a.green() - b.green()) <= 2 &&
               std::abs(a.blue() - b.blue()) <= 2;
    };
    const struct {
        EvalClassKey key;
        QColor fill;
        bool outlineReachesSecondColumn;
        QFont::Weight weight;
    } chips[] = {{{1, 3}, over(colors.pastelBlue, 0.22), true, QFont::Bold},
                 {{2, 3}, over(colors.surfaceAlt, 0.60), false, QFont::Medium}};
    for (const auto& expected : chips) {
        SCOPED_TRACE(expected.key.classNumber);
        ClassChip* chip = detail()->classBar()->chipFor(expected.key);
        ASSERT_NE(chip, nullptr);
        QImage image(chip->size(), QImage::Format_ARGB32);
        image.fill(behind);
        chip->render(&image, QPoint(), QRegion(), QWidget::RenderFlags());
        const int middle = chip->height() / 2;
        // Column 6 lies inside the fill. Column 1 differs from the fill only if the edge line
        // reaches it: the 1.5 px outline does, the 0.8 px border does not.
        EXPECT_TRUE(near(image.pixelColor(6, middle), expected.fill))
            << image.pixelColor(6, middle).name().toStdString() << " " << expected.fill.name().toStdString();
        EXPECT_EQ(!near(image.pixelColor(1, middle), expected.fill), expected.outlineReachesSecondColumn);
        EXPECT_EQ(chip->labelFont().weight(), expected.weight);
        EXPECT_EQ(chip->labelFont().pixelSize(), ui::themeOf(chip).font(ui::TextRole::Body).pixelSize());
    }
}

TEST_F(SpecialistEvaluationPageTest, TheShownChipIsScrolledIntoView) {
    // Eleven more grade-6 classes, 6_2 to 6_12, make the bar scroll. Grade 6 class 12 is chosen
    // before the page opens, so its chip must be scrolled into view.
    for (int number = 2; number <= 12; ++number)
        cloud.seed(QStringLiteral("%1/specialistClasses/6_%2").arg(yearPath()).arg(number),
                   {{"grade", 6}, {"classNumber", number}});
    container.read(selectedSpecialistEvalClassProvider.notifier).setState(EvalClassKey{12, 6});
    openPage({700, 800});
    choose("음악", true);
    ASSERT_TRUE(waitUntil([&] {
        return detail() && detail()->classBar()->chipFor({12, 6}) &&
               detail()->classBar()->chipFor({12, 6})->isChecked();
    }));
    EXPECT_TRUE(waitUntil([&] { return detail()->classBar()->horizontalScrollBar()->value() > 0; }));
}

class EvaluationExportTest : public EvaluationPageTest {
protected:
    // Replaces the file selector channel's handler. It counts dialogs, keeps the suggested name,
    // and lets each test answer with a path, nothing or an error.
    void answerSaveDialog(std::function<void(const engine::MethodReply&)> answer) {
        cloud.messenger().setMethodHandler(
            plugins::channels::fileSelector,
            [this, answer](const QString&, const QVariant& arguments, const engine::MethodReply& reply) {
                ++saveDialogs;
                suggestedName = arguments.toMap().value("suggestedName").toString();
                answer(reply);
            });
    }
    // 국어 gets one area with a comment for s2, and 도덕 gets none. The helper waits until both plans
    // appear through allEvaluationsProvider.
    void preparePlans() {
        signIn();
        seedPupils({"김하늘", "이바다"});
        openPage();
        const auto repository = container.read(evaluationRepositoryProvider);
        await(repository->upsertEvaluation({.subject = "국어", .areas = {{"area_1", "말하기", 0}}}));
        await(repository->upsertEvaluation({.subject = "도덕", .areas = {}}));
        await(repository->updateAreaComment("area_1", "s2", "국어", "발표를 잘함"));
        ASSERT_TRUE(waitUntil([&] {
            return container.read(allEvaluationsProvider)
                       .currentValue()
                       .value_or(QList<Evaluation>())
                       .size() == 2;
        }));
    }

    // Fixes the clock so that the suggested file name carries a known date.
    test::FakeClock clock{QDateTime(QDate(2026, 3, 15), QTime(9, 0))};
    QTemporaryDir files;
    int saveDialogs = 0;
    QString suggestedName;
};

TEST_F(EvaluationExportTest, SavesTheWorkbookAndNamesTheFileWritten) {
    preparePlans();
    const QString path = files.filePath(QStringLiteral("우리반 평가.xlsx"));
    answerSaveDialog([path](const engine::MethodReply& reply) { reply.success(path); });
    click(QStringLiteral("엑셀 내보내기"));
    EXPECT_TRUE(showsMessage(QStringLiteral("저장되었습니다: 우리반 평가.xlsx")));
    EXPECT_EQ(suggestedName, QStringLiteral("학생평가_2026-03-15.xlsx"));
    QFile written(path);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    const test::WorkbookContents contents = test::readWorkbook(written.readAll());
    // Only 국어 becomes a sheet; 도덕 has no areas and is left out.
    ASSERT_EQ(contents.sheetNames(), QStringList{"국어"});
    EXPECT_EQ(contents.sheet("국어").cell("C3").value.toString(), QStringLiteral("발표를 잘함"));
}

TEST_F(EvaluationExportTest, CancelSaysNothingAndFailuresSaySo) {
    preparePlans();
    // A null path is a cancelled dialog: no further message replaces the progress text.
    answerSaveDialog([](const engine::MethodReply& reply) { reply.success(QVariant()); });
    click(QStringLiteral("엑셀 내보내기"));
    ASSERT_TRUE(waitUntil([&] { return saveDialogs == 1; }));
    test::drainEvents();
    EXPECT_EQ(messageBarText(), QStringLiteral("엑셀 생성 중..."));

    answerSaveDialog([](const engine::MethodReply& reply) { reply.error("busy", "dialog failed"); });
    click(QStringLiteral("엑셀 내보내기"));
    EXPECT_TRUE(
        waitUntil([&] { return messageBarText().startsWith(QStringLiteral("엑셀 내보내기 실패: ")); }));

    // With reads from the default source failing, the export cannot gather its data and reports a
    // failure.
    cloud.faults().failReads(cloud::Source::Default);
    click(QStringLiteral("엑셀 내보내기"));
    EXPECT_TRUE(
        waitUntil([&] { return messageBarText().startsWith(QStringLiteral("엑셀 내보내기 실패: ")); }));
}

TEST_F(EvaluationExportTest, NothingToExportWithoutAreas) {
    signIn();
    openPage();
    await(container.read(evaluationRepositoryProvider)->upsertEvaluation({.subject = "도덕", .areas = {}}));
    ASSERT_TRUE(waitUntil([&] {
        return container.read(allEvaluationsProvider).currentValue().value_or(QList<Evaluation>()).size() ==
               1;
    }));
    click(QStringLiteral("엑셀 내보내기"));
    // Only an area-less plan exists, so the page reports that there is nothing to export and never
    // opens the save dialog.
    EXPECT_TRUE(showsMessage(QStringLiteral("내보낼 평가 데이터가 없습니다")));
    EXPECT_EQ(saveDialogs, 0);
}

}  // namespace
}  // namespace quillory

namespace quillory {
namespace {

// Pictures for people to look at (only with QUILLORY_SCREENSHOT_DIR set): the homeroom page wide with the
// three status signs and narrow in both steps, and the specialist page with its class chips.
TEST_F(EvaluationPageTest, Screenshots) {
    // Skipped unless screenshots are wanted.
    if (!screenshotsWanted())
        GTEST_SKIP();
    signIn();
    seedPupils({"김하늘", "이바다", "박별", "최구름", "정햇살"});
    openPage();
    teach({"국어", "수학", "슬생", "도덕"});
    const auto repository = container.read(evaluationRepositoryProvider);
    await(repository->upsertEvaluation(
        {.subject = "국어",
         .areas = {{"area_1", "말하기", 0}, {"area_2", "듣기", 1}, {"area_3", "쓰기", 2}}}));
    await(repository->upsertEvaluation({.subject = "슬생", .areas = {}}));
    await(repository->updateAreaComment("area_1", "s1", "국어", "자신의 경험을 차례대로 또박또박 말함."));
    await(repository->updateAreaComment("area_1", "s3", "국어", "친구의 말을 끝까지 듣고 알맞게 대답함."));
    choose("국어");
    ASSERT_TRUE(tilesShown(5));
    // The failed commit leaves that pupil's tile marked changed, so the wide picture shows its
    // unsaved state. The message bar is hidden before the shot.
    cloud.faults().failCommit(1);
    typeInto(QStringLiteral("2. 이바다"), QStringLiteral("발표할 때 목소리가 또렷함"));
    ASSERT_TRUE(waitUntil([&] { return messageBarText().startsWith(QStringLiteral("저장 실패")); }));
    ui::MessageBar::hideCurrent(app.get());
    takeScreenshots("evaluation-wide", [&] { return app.get(); });

    app->resize(600, 800);
    auto* narrow = app->findChild<EvaluationNarrowLayout*>();
    // The narrow layout is built after the resize, so the pointer is looked up again until it
    // appears.
    ASSERT_TRUE(waitUntil([&] { return (narrow = app->findChild<EvaluationNarrowLayout*>()) != nullptr; }));
    takeScreenshots("evaluation-narrow-subjects", [&] { return app.get(); });
    emit narrow->subjectList()->subjectChosen(QStringLiteral("국어"));
    ASSERT_TRUE(tilesShown(5));
    takeScreenshots("evaluation-narrow-detail", [&] { return app.get(); });
}

TEST_F(SpecialistEvaluationPageTest, Screenshots) {
    if (!screenshotsWanted())
        GTEST_SKIP();
    seedClassPupil(3, 1, 1, QStringLiteral("가온"));
    seedClassPupil(3, 1, 2, QStringLiteral("나래"));
    seedClassPupil(3, 1, 3, QStringLiteral("다솜"));
    openPage();
    choose("음악", true);
    // Three class pupils of grade 3 class 1, the class shown first, give three tiles in the
    // picture.
    ASSERT_TRUE(tilesShown(3));
    takeScreenshots("evaluation-specialist", [&] { return app.get(); });
}

}  // namespace
}  // namespace quillory
