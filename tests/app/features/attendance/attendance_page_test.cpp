/*
 * Drives the whole attendance page inside the app fixture. The test's cloud is seeded with a
 * homeroom teacher of class 3-2 and three pupils, and a fixed clock stands at 9:00 on Tuesday 15
 * September 2026, while the real providers, screen, grid, dialogs and export do the work. The
 * fixture's helpers find the visible screen and grid, read and set the selected month through its
 * provider, write marks through the attendance repository, and work out points from the grid's own
 * layout, so that taps land where the grid draws its cells. The tests cover month keys, taps and
 * drags, the narrow list and a pupil's sheet, accessibility, hover texts, failed or delayed month
 * reads and the xlsx export. The export subclasses answer the save dialog on the file selector
 * channel into a temporary directory, and one of them replaces the month's school holidays with a
 * stream the test drives.
 */
#include "app/core/theme/app_colors_extension.h"
#include "app/data/models/school_settings.h"
#include "app/data/providers/shared_data_providers.h"
#include "app/features/attendance/providers/attendance_month_providers.h"
#include "app/features/attendance/utils/attendance_mark_style.h"
#include "app/features/attendance/view/attendance_desktop_body.h"
#include "app/features/attendance/view/attendance_screen.h"
#include "app/features/attendance/widgets/attendance_grid.h"
#include "app/features/attendance/widgets/attendance_input_dialog.h"
#include "app/features/attendance/widgets/attendance_legend_symbol.h"
#include "app/features/attendance/widgets/attendance_top_bar.h"
#include "app/features/attendance/widgets/mobile_card_view.h"
#include "app/features/attendance/widgets/student_detail_sheet.h"
#include "app/features/class_management/providers/school_event_providers.h"
#include "app/features/demo/services/demo_guard.h"
#include "app/shared/widgets/async_body.h"
#include "app/shared/widgets/elided_label.h"
#include "platform/plugins/channel_names.h"
#include "platform/ui/icons.h"
#include "tests/app/app_test_fixture.h"
#include "tests/support/fake_clock.h"
#include "tests/support/keyboard.h"
#include "tests/support/stream_controller.h"
#include "tests/support/tool_tips.h"
#include "tests/support/workbook_reader.h"

#include <QAccessible>
#include <QFile>
#include <QKeyEvent>
#include <QPushButton>
#include <QScrollBar>
#include <QTemporaryDir>

#include <chrono>
#include <cstdlib>

namespace quillory {
namespace {

using namespace std::chrono_literals;
using test::waitUntil;
using Layout = AttendanceGridLayout;

// This is the school year in the seeded settings and the clock's year; every path, month and date
// below is built on it.
constexpr int kYear = 2026;
// The names are in number order: pupil s{n} is named kNames[n - 1] and sits in grid row n - 1.
const QStringList kNames{"김하늘", "이바다", "박별"};

class AttendancePageTest : public test::AppTest {
protected:
    // The overrides go on to the app fixture, so a subclass can replace providers before the app
    // starts.
    explicit AttendancePageTest(std::vector<state::Override> overrides = {})
        : test::AppTest(std::move(overrides)) {}

    // A homeroom teacher of 3학년 2반 on Tuesday 15 September 2026.
    void openPage(QSize size = {1280, 800}, bool withPupils = true) {
        // Each page opens for a newly signed-in user, so everything seeded below lives under that
        // user's uid and no test sees another's data.
        uid = cloud.signInNewUser().uid;
        skipLegacyMigration(uid);
        // The settings put the year at kYear and the teacher in homeroom mode, and the class info
        // fixes grade 3 class 2, which the export's title and suggested file name show.
        cloud.seed("users/" + uid + "/settings/school",
                   SchoolSettings{kYear, std::nullopt, TeacherMode::homeroom}.toJson());
        cloud.seed(yearPath() + "/classInfo/current", {{"grade", 3}, {"classNumber", 2}});
        // When withPupils is false the class starts empty, as the test where no pupils means no
        // workbook needs.
        if (withPupils) {
            for (int number = 1; number <= kNames.size(); ++number)
                cloud.seed(
                    QStringLiteral("%1/students/s%2").arg(yearPath()).arg(number),
                    {{"name", kNames[number - 1]}, {"grade", 3}, {"classNumber", 2}, {"number", number}});
        }
        // The app starts only after everything is seeded, so its first reads already find the
        // teacher's data.
        startApp(QStringLiteral("/attendance"), size);
        ASSERT_TRUE(reaches("/attendance"));
        ASSERT_TRUE(waitUntil([&] { return screen() != nullptr; }));
    }

    // The month documents sit under the year path, for example
    // users/<uid>/years/2026/attendance/2026-10, so a single month's reads can be delayed or made
    // to fail.
    QString yearPath() const { return QStringLiteral("users/%1/years/%2").arg(uid).arg(kYear); }
    QString monthPath(const QString& month) const { return yearPath() + "/attendance/" + month; }
    // Writes a one-day range for pupil s{number} through the repository and awaits it, with no
    // papers. The grid only learns of the write from the store's listener, so callers wait on
    // gridMark before they check anything.
    void write(int number, const QDate& day, AttendanceMark mark, const QString& note = {}) {
        test::await(
            container.read(attendanceRepositoryProvider)
                ->setRangeForStudent(QStringLiteral("s%1").arg(number), day, day, mark, note, std::nullopt));
    }

    // Returns the first visible widget of type W among the app's children, or nullptr. Hidden
    // instances, such as a grid left behind while the narrow list is showing, are skipped.
    template <typename W>
    W* visible() {
        for (W* widget : app->findChildren<W*>()) {
            if (widget->isVisible())
                return widget;
        }
        return nullptr;
    }
    AttendanceScreen* screen() { return visible<AttendanceScreen>(); }
    AttendanceGrid* grid() { return visible<AttendanceGrid>(); }
    // The selected month is read from, and set on, the provider directly, without going through
    // the page's buttons.
    AttendanceMonthSelection selected() { return container.read(selectedAttendanceMonthProvider); }
    void select(int year, int month) {
        container.read(selectedAttendanceMonthProvider.notifier).setState({year, month});
    }
    // Waits until the visible grid has a layout holding all three seeded pupils; cell positions
    // are only worked out after that.
    bool gridReady() {
        return waitUntil(
            [&] { return grid() && grid()->layout() && grid()->layout()->students().size() == 3; });
    }
    // Clicks go to the viewport, because the layout's rectangles are in viewport coordinates.
    void clickAt(QPoint point) { QTest::mouseClick(grid()->viewport(), Qt::LeftButton, {}, point); }
    // Gives the day's index among the selected month's teaching days, which is its grid column, or
    // -1 when that date is a weekend or a holiday. The const_casts are there because grid() and
    // selected() are not const.
    int columnOf(int day) const {
        const auto& days = const_cast<AttendancePageTest*>(this)->grid()->layout()->teachingDays();
        return int(days.indexOf(QDate(selectedYear(), selectedMonth(), day)));
    }
    int selectedYear() const { return const_cast<AttendancePageTest*>(this)->selected().year(); }
    int selectedMonth() const { return const_cast<AttendancePageTest*>(this)->selected().month(); }
    // The current scroll offsets are passed on, so the point is where the cell is drawn at this
    // moment.
    QPoint dayCellCentre(int row, int day) {
        return grid()
            ->layout()
            ->dayCellRect(row, columnOf(day), grid()->horizontalOffset(), grid()->verticalOffset())
            .center();
    }
    // Reads the mark as the layout holds it; when the cell is empty the result is nullopt.
    std::optional<AttendanceMark> gridMark(int row, int day) {
        return grid()->layout()->cell(row, columnOf(day)).mark;
    }
    // Waits for the entry dialog titled with the pupil's number and name and then for its data to
    // load. It returns nullptr if either wait runs out.
    AttendanceInputDialog* entryDialog(int number) {
        const QString title = QStringLiteral("%1. %2 출결 입력").arg(number).arg(kNames[number - 1]);
        if (!dialogOpens(title))
            return nullptr;
        auto* dialog = qobject_cast<AttendanceInputDialog*>(topDialog());
        return waitUntil([&] { return dialog->isLoaded(); }) ? dialog : nullptr;
    }
    // A key as the keyboard sends it: to the focused widget.
    void sendKey(int key, bool autoRepeat = false) {
        // Press and release go straight to the focused widget, the way the keyboard delivers them.
        // With autoRepeat set, they stand for the extra presses a held key sends.
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, QString(), autoRepeat);
        QApplication::sendEvent(QApplication::focusWidget(), &press);
        QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, QString(), autoRepeat);
        QApplication::sendEvent(QApplication::focusWidget(), &release);
    }

    // The clock is a member, so it is in place before openPage runs and stays in place until the
    // test ends.
    test::FakeClock clock{QDateTime(QDate(kYear, 9, 15), QTime(9, 0))};
    QString uid;
};

// The colour of the most opaque pixel of the button's icon: the glyph's own.
QColor glyphColour(const QAbstractButton* button) {
    // Scans every pixel of the icon at the button's icon size and keeps the first one with the
    // highest alpha. When the icon is fully transparent it returns transparent.
    const QImage image = button->icon().pixmap(button->iconSize()).toImage();
    QColor best(Qt::transparent);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor pixel = image.pixelColor(x, y);
            if (pixel.alpha() > best.alpha())
                best = pixel;
        }
    }
    return best;
}

// Switched to the dark theme while the page is shown, the labelled buttons' icons take the dark theme's
// text colour instead of staying dark on the dark bar.
TEST_F(AttendancePageTest, TheBarsIconsFollowASwitchOfTheme) {
    // The theme starts light before the page opens, so the switch to dark happens while the page
    // is on screen.
    test::await(container.read(themeModeProvider.notifier).setMode(AppThemeMode::light));
    openPage();
    ASSERT_TRUE(switchTheme(AppThemeMode::dark));
    test::drainEvents();
    for (const QString& label :
         {QStringLiteral("오늘"), QStringLiteral("비고 일괄"), QStringLiteral("xlsx")}) {
        SCOPED_TRACE(label.toStdString());
        QAbstractButton* button = shown<QAbstractButton>(label);
        ASSERT_NE(button, nullptr);
        const QColor expected = AppColorsContext::colors(button).textPrimary;
        // QColor::rgb() gives an opaque value, so the glyph's own alpha plays no part in the
        // comparison.
        EXPECT_EQ(glyphColour(button).rgb(), expected.rgb());
    }
}

TEST_F(AttendancePageTest, AHeldKeyMovesOneMonthAndTheGridsCursorKeepsItsArrows) {
    openPage();
    select(kYear, 9);
    // The keys below are sent to the focused widget, so the page itself must hold the focus first.
    ASSERT_TRUE(waitUntil([&] { return QApplication::focusWidget() == screen(); }));
    sendKey(Qt::Key_Right);
    // The five repeated presses of a held key add nothing, so the month goes from 9 to 10 only
    // once.
    for (int repeat = 0; repeat < 5; ++repeat)
        sendKey(Qt::Key_Right, true);  // held down
    EXPECT_EQ(selected(), AttendanceMonthSelection(kYear, 10));
    // Two separate presses count twice, taking the month from 10 to 8.
    sendKey(Qt::Key_Left);
    sendKey(Qt::Key_Left);
    EXPECT_EQ(selected(), AttendanceMonthSelection(kYear, 8));
    // Home brings back the clock's month, September.
    sendKey(Qt::Key_Home);
    EXPECT_EQ(selected(), AttendanceMonthSelection(kYear, 9));

    // Reached by Tab, the grid moves its cursor with the arrows; Home, which it does not use, still
    // reaches the page.
    ASSERT_TRUE(gridReady());
    // The grid's accessible name is what Tab finds.
    ASSERT_TRUE(test::tabTo(QStringLiteral("출결 표")));
    sendKey(Qt::Key_Right);
    // The month stays at September because the grid took the arrow for its cursor, which now
    // stands in column 1.
    EXPECT_EQ(selected(), AttendanceMonthSelection(kYear, 9));
    EXPECT_EQ(grid()->currentCell()->column, 1);
    // Home is not one of the grid's keys, so even with the grid focused it takes the month back
    // from March to September.
    select(kYear, 3);
    sendKey(Qt::Key_Home);
    EXPECT_EQ(selected(), AttendanceMonthSelection(kYear, 9));
}

// Whatever the teacher tapped on the page last, the keys go on changing the month: a tap gives them back.
TEST_F(AttendancePageTest, TheMonthKeysWorkAfterAnyTapOnThePage) {
    openPage();
    ASSERT_TRUE(gridReady());
    // An empty reply from the file selector counts as a cancelled save, so the xlsx tap leaves no
    // dialog open.
    cloud.messenger().setMethodHandler(plugins::channels::fileSelector,
                                       [](const QString&, const QVariant&, const engine::MethodReply& reply) {
                                           reply.success(QVariant());  // the save dialog is cancelled
                                       });
    const auto tapButton = [&](const QString& name) {
        QAbstractButton* target = shown<QAbstractButton>(name);
        ASSERT_NE(target, nullptr) << name.toStdString();
        QTest::mouseClick(target, Qt::LeftButton);
    };
    // Waits for a dialog to show, taps the named button, then waits until no dialog is left.
    const auto closeDialog = [&](const QString& button) {
        ASSERT_TRUE(waitUntil([&] { return topDialog() != nullptr; }));
        tapButton(button);
        ASSERT_TRUE(waitUntil([&] { return topDialog() == nullptr; }));
    };
    const struct {
        const char* start;
        std::function<void()> tap;
    } starts[] = {
        {"a day cell, its dialog closed",
         [&] {
             clickAt(dayCellCentre(0, 16));
             closeDialog(QStringLiteral("취소"));
         }},
        {"a pupil's name, its dialog closed",
         [&] {
             clickAt(grid()->layout()->nameRect(1, grid()->verticalOffset()).center());
             closeDialog(QStringLiteral("닫기"));
         }},
        {"오늘", [&] { tapButton(QStringLiteral("오늘")); }},
        {"비고 일괄, its dialog closed",
         [&] {
             tapButton(QStringLiteral("비고 일괄"));
             closeDialog(QStringLiteral("취소"));
         }},
        {"xlsx, its save dialog cancelled", [&] { tapButton(QStringLiteral("xlsx")); }},
        {"the legend",
         [&] { QTest::mouseClick(shown<QWidget>(QStringLiteral("출결 기호")), Qt::LeftButton); }},
    };
    for (const auto& start : starts) {
        SCOPED_TRACE(start.start);
        // Each round starts in September with the grid ready, so every tap meets the same layout.
        select(kYear, 9);
        ASSERT_TRUE(gridReady());
        start.tap();
        // The events from the tap are drained, so focus has settled before the keys are sent.
        test::drainEvents();
        // The same cycle as above, Right to October, Left twice to August, then Home to September,
        // shows that the page has the keys again.
        test::pressKey(Qt::Key_Right);
        EXPECT_EQ(selected(), AttendanceMonthSelection(kYear, 10));
        test::pressKey(Qt::Key_Left);
        test::pressKey(Qt::Key_Left);
        EXPECT_EQ(selected(), AttendanceMonthSelection(kYear, 8));
        test::pressKey(Qt::Key_Home);
        EXPECT_EQ(selected(), AttendanceMonthSelection(kYear, 9));
    }
}

TEST_F(AttendancePageTest, TheBarTurnsToIconsBelow440AndTheListTakesOverAt600) {
    openPage();
    // The bar on its own is compact below 440 pixels wide and not compact at 440 or wider.
    AttendanceTopBar bar;
    bar.show();
    bar.resize(439, 60);
    EXPECT_TRUE(bar.isCompact());
    bar.resize(440, 60);
    EXPECT_FALSE(bar.isCompact());

    // A page of its own, checked at the edge: at 600 pixels it shows the card list and no grid, at
    // 601 the grid and no list.
    AttendanceScreen page;
    page.resize(600, 700);
    page.show();
    EXPECT_TRUE(waitUntil([&] { return !page.findChildren<MobileCardView*>().isEmpty(); }));
    EXPECT_TRUE(page.findChildren<AttendanceGrid*>().isEmpty());
    page.resize(601, 700);
    EXPECT_TRUE(waitUntil([&] { return !page.findChildren<AttendanceGrid*>().isEmpty(); }));
    EXPECT_TRUE(page.findChildren<MobileCardView*>().isEmpty());
}

TEST_F(AttendancePageTest, ANameOpensTheEntryOnTodayOrOnTheFirstOfAnotherMonth) {
    openPage();
    const struct {
        int month;
        QDate opens;
    } cases[] = {
        {9, QDate(kYear, 9, 15)},  // the current month: today
        {8, QDate(kYear, 8, 1)},   // a past month: its first day, a Saturday
    };
    // The second pupil's name is tapped in each month. In the current month the entry opens on
    // today; in another month it opens on the first, even though 1 August 2026 is a Saturday.
    for (const auto& c : cases) {
        select(kYear, c.month);
        ASSERT_TRUE(gridReady());
        test::drainEvents();
        clickAt(grid()->layout()->nameRect(1, grid()->verticalOffset()).center());
        AttendanceInputDialog* dialog = entryDialog(2);
        ASSERT_NE(dialog, nullptr) << c.month;
        EXPECT_EQ(dialog->startDate(), c.opens);
        // Each case closes its dialog before the next one changes the month.
        dialog->dismiss();
        ASSERT_TRUE(waitUntil([&] { return topDialog() == nullptr; }));
    }
}

TEST_F(AttendancePageTest, GridTapsReachTheirPupilAndDay) {
    openPage();
    ASSERT_TRUE(gridReady());
    std::vector<std::pair<QString, int>> cellTaps;
    QStringList nameTaps;
    // This grid is separate from the page's and is built with callbacks that record its taps: a
    // cell tap gives the pupil and the day of the month, a name tap the pupil. It fills with the
    // three seeded pupils like the page's grid.
    AttendanceGrid own([&](const Student& student, int day) { cellTaps.emplace_back(student.name, day); },
                       [&](const Student& student) { nameTaps << student.name; });
    own.resize(900, 400);
    own.show();
    ASSERT_TRUE(waitUntil([&] { return own.layout() && own.layout()->students().size() == 3; }));
    const Layout& layout = *own.layout();
    const int column = int(layout.teachingDays().indexOf(QDate(kYear, 9, 16)));
    // Three clicks with no scroll: a cell of the third pupil on 16 September, the first pupil's
    // name, and the second pupil's number. The number gives nothing, so one cell tap and one name
    // tap are recorded.
    QTest::mouseClick(own.viewport(), Qt::LeftButton, {}, layout.dayCellRect(2, column, 0, 0).center());
    QTest::mouseClick(own.viewport(), Qt::LeftButton, {}, layout.nameRect(0, 0).center());
    QTest::mouseClick(own.viewport(), Qt::LeftButton, {}, layout.numberRect(1, 0).center());
    ASSERT_EQ(cellTaps.size(), 1u);
    EXPECT_EQ(cellTaps[0], std::make_pair(kNames[2], 16));
    EXPECT_EQ(nameTaps, QStringList{kNames[0]});

    // A press that moves past the drag distance scrolls and taps nothing.
    own.resize(500, 46 + 38 + 20);
    ASSERT_TRUE(waitUntil([&] { return own.verticalScrollBar()->maximum() > 0; }));
    const QPoint from = own.layout()->dayCellRect(0, 3, 0, 0).center();
    QTest::mousePress(own.viewport(), Qt::LeftButton, {}, from);
    // Dragging 40 pixels left and 30 pixels up pulls the content along, so the offsets become 40
    // and 30, and the release then taps nothing.
    QTest::mouseMove(own.viewport(), from - QPoint(40, 30));
    QTest::mouseRelease(own.viewport(), Qt::LeftButton, {}, from - QPoint(40, 30));
    EXPECT_EQ(own.horizontalOffset(), 40);
    EXPECT_EQ(own.verticalOffset(), 30);
    EXPECT_EQ(cellTaps.size(), 1u);
    // Down one row: the name beside the first visible row belongs to the second pupil, like its cells.
    own.verticalScrollBar()->setValue(38);
    own.horizontalScrollBar()->setValue(0);
    QTest::mouseClick(own.viewport(), Qt::LeftButton, {}, QPoint(60, 46 + 10));
    QTest::mouseClick(own.viewport(), Qt::LeftButton, {}, QPoint(120, 46 + 10));
    EXPECT_EQ(nameTaps.last(), kNames[1]);
    EXPECT_EQ(cellTaps.back().first, kNames[1]);
    // A drag never scrolls past either end.
    QTest::mousePress(own.viewport(), Qt::LeftButton, {}, from);
    QTest::mouseMove(own.viewport(), from + QPoint(300, 300));
    QTest::mouseRelease(own.viewport(), Qt::LeftButton, {}, from + QPoint(300, 300));
    EXPECT_EQ(own.horizontalOffset(), 0);
    EXPECT_EQ(own.verticalOffset(), 0);
}

TEST_F(AttendancePageTest, AMarkArrivingKeepsTheScrollPosition) {
    // A 900 × 400 window is too small for the days and the rows, so the grid scrolls both ways.
    openPage({900, 400});
    ASSERT_TRUE(gridReady());
    ASSERT_TRUE(waitUntil([&] { return grid()->horizontalScrollBar()->maximum() > 0; }));
    grid()->horizontalScrollBar()->setValue(50);
    grid()->verticalScrollBar()->setValue(grid()->verticalScrollBar()->maximum());
    const QPoint offsets(grid()->horizontalOffset(), grid()->verticalOffset());
    // The write replaces the grid's month while both scroll bars are away from their starts; the
    // offsets must survive it.
    write(1, QDate(kYear, 9, 16), AttendanceMark::sickAbsent, "감기");
    ASSERT_TRUE(waitUntil([&] { return gridMark(0, 16) == AttendanceMark::sickAbsent; }));
    EXPECT_EQ(QPoint(grid()->horizontalOffset(), grid()->verticalOffset()), offsets);
}

TEST_F(AttendancePageTest, ASavedEntryShowsAtOnceInTheGridTheListAndTheSheet) {
    openPage();
    ASSERT_TRUE(gridReady());
    // Saving with the dialog's defaults records sick absence on the 16th, as the wait below
    // expects.
    clickAt(dayCellCentre(0, 16));
    ASSERT_NE(entryDialog(1), nullptr);
    click(QStringLiteral("저장"));
    ASSERT_TRUE(waitUntil([&] { return topDialog() == nullptr; }));
    // The grid takes the month from the store's listener, a turn or two of the event loop after the save.
    EXPECT_TRUE(waitUntil([&] { return gridMark(0, 16) == AttendanceMark::sickAbsent; }));

    // At 560 pixels wide the page switches to the card list.
    app->resize(560, 800);
    ASSERT_TRUE(waitUntil([&] { return visible<MobileCardView>() != nullptr; }));
    QAbstractButton* row = nullptr;
    // The row is a button named after the pupil's number and name, and its description is the text
    // of its range chip: the date and the mark's label.
    ASSERT_TRUE(waitUntil([&] {
        row = shown<QAbstractButton>(QStringLiteral("1. ") + kNames[0]);
        return row && row->accessibleDescription() == QStringLiteral("09/16질병결석");
    }));
    // The range chip stands after the name, never over it.
    const ElidedLabel* name = row->findChild<ElidedLabel*>();
    const QLabel* chip = nullptr;
    for (const QLabel* label : row->findChildren<QLabel*>()) {
        if (label->text() == QStringLiteral("09/16질병결석"))
            chip = label;
    }
    ASSERT_NE(name, nullptr);
    ASSERT_NE(chip, nullptr);
    EXPECT_GT(name->width(), 0);
    // Both positions are in the row's coordinates, so the chip's left edge must lie to the right
    // of the name's right edge.
    EXPECT_GT(chip->mapTo(row, QPoint()).x(), name->geometry().right());
    // Tapping the row opens the pupil's sheet, whose title is the name followed by "출결".
    row->click();
    ASSERT_TRUE(dialogOpens(kNames[0] + QStringLiteral(" 출결")));
    auto* sheet = qobject_cast<StudentDetailSheet*>(topDialog());
    ASSERT_NE(sheet, nullptr);
    EXPECT_NE(shown<QAbstractButton>(QStringLiteral("16일 질병결석")), nullptr);
    // It opens at three quarters of the window's height, on its bottom edge.
    EXPECT_TRUE(waitUntil([&] { return std::abs(sheet->height() - app->height() * 3 / 4) <= 1; }))
        << sheet->height() << " of " << app->height();
    EXPECT_EQ(sheet->mapTo(app.get(), QPoint(0, sheet->height())).y(), app->height());

    // A tile opens the entry dialog over the sheet; its save shows in the sheet as it closes.
    click(QStringLiteral("출결 추가"));
    ASSERT_NE(entryDialog(1), nullptr);
    EXPECT_EQ(qobject_cast<AttendanceInputDialog*>(topDialog())->startDate(), QDate(kYear, 9, 15));
    click(QStringLiteral("저장"));
    ASSERT_TRUE(waitUntil([&] { return topDialog() == sheet; }));
    EXPECT_TRUE(
        waitUntil([&] { return shown<QAbstractButton>(QStringLiteral("15일 질병결석")) != nullptr; }));

    // The handle keeps the sheet between 40 % and 95 % of the window.
    sheet->dragBy(-2000);
    EXPECT_NEAR(sheet->heightFraction(), StudentDetailSheet::kMaxFraction, 0.01);
    sheet->dragBy(4000);
    EXPECT_NEAR(sheet->heightFraction(), StudentDetailSheet::kMinFraction, 0.01);
}

TEST_F(AttendancePageTest, TheGridIsAnAccessibleTableOfNamedCells) {
    openPage();
    ASSERT_TRUE(gridReady());
    // The note carries markup, to check that it is passed on as text and not rendered.
    write(2, QDate(kYear, 9, 16), AttendanceMark::sickAbsent, "<b>감기</b>");
    ASSERT_TRUE(waitUntil([&] { return gridMark(1, 16) == AttendanceMark::sickAbsent; }));
    QAccessibleInterface* table = QAccessible::queryAccessibleInterface(grid());
    ASSERT_NE(table, nullptr);
    QAccessibleTableInterface* cells = table->tableInterface();
    ASSERT_NE(cells, nullptr);
    // Column 0 of the table holds the names, so day columns start at 1: row 1 with 1 +
    // columnOf(16) is the second pupil on the 16th.
    QAccessibleInterface* day = cells->cellAt(1, 1 + columnOf(16));
    ASSERT_NE(day, nullptr);
    EXPECT_EQ(day->text(QAccessible::Name), QStringLiteral("2. 이바다 16일"));
    EXPECT_EQ(day->text(QAccessible::Description), QStringLiteral("질병결석 · <b>감기</b>"));
    // Cell (0, 0) is the first pupil's name; its press action opens that pupil's entry dialog, the
    // same as a tap.
    QAccessibleInterface* name = cells->cellAt(0, 0);
    EXPECT_EQ(name->text(QAccessible::Name), QStringLiteral("김하늘 출결 입력"));
    name->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_NE(entryDialog(1), nullptr);
}

// Resting the mouse on a day shows its mark and note as typed, on a day with neither nothing, and on a
// name where a click leads.
TEST_F(AttendancePageTest, TheGridsHoverTextsShowAsTyped) {
    openPage();
    ASSERT_TRUE(gridReady());
    write(2, QDate(kYear, 9, 16), AttendanceMark::sickAbsent, "<b>감기</b>");
    ASSERT_TRUE(waitUntil([&] { return gridMark(1, 16) == AttendanceMark::sickAbsent; }));
    const auto nameCentre = [&](int row) {
        return grid()->layout()->nameRect(row, grid()->verticalOffset()).center();
    };
    const struct {
        const char* where;
        QPoint point;
        QString shown;
    } rests[] = {{"a noted day", dayCellCentre(1, 16), QStringLiteral("질병결석 · <b>감기</b>")},
                 {"an empty day", dayCellCentre(0, 16), QString()},
                 {"a name", nameCentre(0), QStringLiteral("김하늘 출결 입력")}};
    // Each rest hovers over the grid's viewport and compares the tooltip then shown; for a day
    // with no mark and no note that is the empty string.
    for (const auto& rest : rests) {
        SCOPED_TRACE(rest.where);
        EXPECT_TRUE(test::hover(grid()->viewport(), rest.point));
        EXPECT_EQ(test::shownToolTip(), rest.shown);
    }
}

// The page from the keyboard alone, keys sent where the focus is: Tab reaches every control, the bar's
// buttons work with Space, the grid's cursor opens the entry dialog, which records a mark and closes with
// Escape, and the notes dialog takes a note.
TEST_F(AttendancePageTest, TheWholePageWorksFromTheKeyboard) {
    openPage();
    ASSERT_TRUE(gridReady());
    // One full round of Tab gathers the accessible names it reaches, and each of the page's
    // controls must be among them.
    const QStringList reached = test::tabRound();
    for (const QString& control :
         QStringList{"이전 달 (←)", "다음 달 (→)", "오늘", "비고 일괄", "xlsx", "출결 표"})
        EXPECT_TRUE(reached.contains(control)) << control.toStdString();

    // Space on the next-month button moves to October, and Space on 오늘 brings back September.
    ASSERT_TRUE(test::tabTo(QStringLiteral("다음 달 (→)")));
    test::pressKey(Qt::Key_Space);
    EXPECT_EQ(selected(), AttendanceMonthSelection(kYear, 10));
    ASSERT_TRUE(test::tabTo(QStringLiteral("오늘")));
    test::pressKey(Qt::Key_Space);
    EXPECT_EQ(selected(), AttendanceMonthSelection(kYear, 9));

    // The cursor starts on the first pupil's name: Enter opens the entry for today.
    ASSERT_TRUE(gridReady());
    ASSERT_TRUE(test::tabTo(QStringLiteral("출결 표")));
    // Return on the grid's starting cursor, the first pupil's name, opens that pupil's entry for
    // today.
    test::pressKey(Qt::Key_Return);
    ASSERT_NE(entryDialog(1), nullptr);
    // Picking 지각 and saving records sick lateness on the 15th, as the wait below expects.
    ASSERT_TRUE(test::tabTo(QStringLiteral("지각")));
    test::pressKey(Qt::Key_Space);
    ASSERT_TRUE(test::tabTo(QStringLiteral("저장")));
    test::pressKey(Qt::Key_Space);
    ASSERT_TRUE(waitUntil([&] { return topDialog() == nullptr; }));
    EXPECT_TRUE(waitUntil([&] { return gridMark(0, 15) == AttendanceMark::sickLate; }));

    // This second Return reaches the grid only if the focus came back to it when the dialog
    // closed.
    test::pressKey(Qt::Key_Return);
    ASSERT_NE(entryDialog(1), nullptr);
    // Escape closes the dialog without saving anything.
    test::pressKey(Qt::Key_Escape);
    EXPECT_TRUE(waitUntil([&] { return topDialog() == nullptr; }));

    ASSERT_TRUE(test::tabTo(QStringLiteral("비고 일괄")));
    test::pressKey(Qt::Key_Space);
    ASSERT_TRUE(dialogOpens(QStringLiteral("비고 일괄 등록")));
    // The note field is named after the pupil's number and name and the date of today, a Tuesday.
    ASSERT_TRUE(test::tabTo(QStringLiteral("1번 김하늘 9/15(화) 비고")));
    test::typeText(QStringLiteral("병원 진료"));
    ASSERT_TRUE(test::tabTo(QStringLiteral("저장")));
    test::pressKey(Qt::Key_Space);
    EXPECT_TRUE(showsMessage(QStringLiteral("1개 비고 저장 완료")));
    // The saved note joins the mark's label in the cell's tooltip.
    EXPECT_TRUE(waitUntil([&] {
        return grid()->layout()->cell(0, columnOf(15)).tooltip == QStringLiteral("질병지각 · 병원 진료");
    }));
}

// Under the grid every one of the sixteen marks' symbols stands in the strong label style.
TEST_F(AttendancePageTest, TheLegendDrawsSymbolsInTheStrongLabelStyle) {
    openPage();
    ASSERT_TRUE(gridReady());
    QWidget* legend = shown<QWidget>(QStringLiteral("출결 기호"));
    ASSERT_NE(legend, nullptr);
    const QFont strong = ui::themeOf(legend).font(ui::TextRole::LabelStrong);
    QList<AttendanceMark> shownMarks;
    // Every symbol in the legend is checked against the strong label font's family, weight and
    // pixel size, and the number of symbols must equal the number of marks.
    for (const AttendanceLegendSymbol* symbol : legend->findChildren<AttendanceLegendSymbol*>()) {
        SCOPED_TRACE(markSymbol(symbol->mark()).toStdString());
        shownMarks << symbol->mark();
        EXPECT_EQ(symbol->symbolFont().family(), strong.family());
        EXPECT_EQ(symbol->symbolFont().weight(), strong.weight());
        EXPECT_EQ(symbol->symbolFont().pixelSize(), strong.pixelSize());
        EXPECT_TRUE(symbol->isVisible());
    }
    EXPECT_EQ(shownMarks.size(), AttendanceMark::values().size());
}

// A month that could not be read is never shown as a month without marks: the grid, the narrow list, a
// pupil's sheet and the notes dialog each say why, with "다시 시도"; a month still on its way shows a
// spinner.
TEST_F(AttendancePageTest, AMonthNotReadIsShownAsSuchAndReadAgainOnRetry) {
    openPage();
    write(1, QDate(kYear, 10, 16), AttendanceMark::sickAbsent);
    ASSERT_TRUE(gridReady());
    // The desktop body's AsyncBody is where the month's loading or error state is shown; a failed
    // read counts only when it is visible and its message begins with the read-failure prefix.
    const auto body = [&] { return visible<AttendanceDesktopBody>()->findChild<AsyncBody*>(); };
    const auto failedRead = [](const AsyncBody* shown) {
        return shown && shown->isVisible() &&
               shown->message().startsWith(QStringLiteral("출결을 불러오지 못했어요: "));
    };

    // October's snapshots are held back 500 ms, so the spinner can be seen before the written mark
    // arrives.
    cloud.faults().delaySnapshots(monthPath(QStringLiteral("2026-10")), 500ms);
    select(kYear, 10);
    EXPECT_TRUE(waitUntil([&] { return body()->showsLoading(); }));
    ASSERT_TRUE(waitUntil([&] { return grid() && gridMark(0, 16) == AttendanceMark::sickAbsent; }));

    cloud.faults().clear();
    // From here on, October's listeners fail with "unavailable". Leaving for September and coming
    // back makes the page read October afresh, and that read now fails.
    cloud.faults().failListeners(QStringLiteral("unavailable"), monthPath(QStringLiteral("2026-10")));
    select(kYear, 9);
    ASSERT_TRUE(gridReady());
    select(kYear, 10);
    ASSERT_TRUE(waitUntil([&] { return failedRead(body()); }));
    // While the read is failing no grid is shown, so no empty month stands in for the error.
    EXPECT_EQ(grid(), nullptr);
    click(QStringLiteral("비고 일괄"));
    ASSERT_TRUE(dialogOpens(QStringLiteral("비고 일괄 등록")));
    // The notes dialog shows the same error and keeps its save disabled.
    EXPECT_TRUE(waitUntil([&] { return failedRead(topDialog()->findChild<AsyncBody*>()); }));
    EXPECT_FALSE(button(QStringLiteral("저장"))->isEnabled());
    click(QStringLiteral("취소"));
    ASSERT_TRUE(waitUntil([&] { return topDialog() == nullptr; }));

    // The narrow card list gives the same error.
    app->resize(560, 800);
    ASSERT_TRUE(waitUntil([&] { return visible<MobileCardView>() != nullptr; }));
    EXPECT_TRUE(waitUntil([&] { return failedRead(visible<MobileCardView>()->findChild<AsyncBody*>()); }));
    // A pupil's sheet open on a month read, then on one that is not.
    select(kYear, 9);
    QAbstractButton* row = nullptr;
    ASSERT_TRUE(waitUntil([&] { return (row = shown<QAbstractButton>(QStringLiteral("1. ") + kNames[0])); }));
    row->click();
    ASSERT_TRUE(dialogOpens(kNames[0] + QStringLiteral(" 출결")));
    select(kYear, 10);
    EXPECT_TRUE(waitUntil([&] { return failedRead(topDialog()->findChild<AsyncBody*>()); }));

    // Read again once the store answers.
    cloud.faults().clear();
    click(QStringLiteral("다시 시도"));
    EXPECT_TRUE(
        waitUntil([&] { return shown<QAbstractButton>(QStringLiteral("16일 질병결석")) != nullptr; }));
}

// Pictures of the page for people to look at (only with QUILLORY_SCREENSHOT_DIR set): a month of marks,
// notes and papers with today's column, wide, then the list and a pupil's sheet at 600 pixels.
TEST_F(AttendancePageTest, Screenshots) {
    // Pictures are only taken when the screenshot directory variable is set; otherwise the test is
    // skipped.
    if (!screenshotsWanted())
        GTEST_SKIP() << "QUILLORY_SCREENSHOT_DIR is not set";
    openPage();
    // Seven more pupils, s4 to s10, fill the class up to ten rows.
    const QStringList more{"최보람", "정우주", "강나래", "윤슬기", "한가람", "오하람", "서누리"};
    for (int index = 0; index < more.size(); ++index)
        cloud.seed(QStringLiteral("%1/students/s%2").arg(yearPath()).arg(4 + index),
                   {{"name", more[index]}, {"grade", 3}, {"classNumber", 2}, {"number", 4 + index}});
    // Each entry gives the pupil's number, the first and last day of a September range, the mark,
    // the note, and the papers handed in.
    const struct {
        int number;
        int first;
        int last;
        AttendanceMark mark;
        const char* note;
        AttendanceDocs docs;
    } marks[] = {
        {1, 2, 4, AttendanceMark::sickAbsent, "독감", {.sickDoc = true}},
        {2, 9, 9, AttendanceMark::unauthorizedLate, "", {}},
        {3, 15, 15, AttendanceMark::sickEarlyLeave, "복통으로 조퇴", {.sickDoc = true, .applyDoc = true}},
        {5,
         10,
         11,
         AttendanceMark::acknowledgedAbsent,
         "가족 여행 (체험학습)",
         {.applyDoc = true, .reportDoc = true}},
        {7, 14, 14, AttendanceMark::otherLate, "", {}},
        {8, 21, 23, AttendanceMark::sickResult, "병원 진료", {}},
    };
    for (const auto& mark : marks) {
        test::await(container.read(attendanceRepositoryProvider)
                        ->setRangeForStudent(QStringLiteral("s%1").arg(mark.number),
                                             QDate(kYear, 9, mark.first), QDate(kYear, 9, mark.last),
                                             mark.mark, QString::fromUtf8(mark.note), mark.docs));
    }
    // The pictures wait for all ten pupils and for the last range, pupil 8 from the 21st, to show
    // in the grid.
    ASSERT_TRUE(waitUntil([&] {
        return grid() && grid()->layout() && grid()->layout()->students().size() == 10 &&
               gridMark(7, 21) == AttendanceMark::sickResult;
    }));
    // Three pictures are taken: the wide grid, the card list at 600 pixels, then the first pupil's
    // sheet.
    takeScreenshots(QStringLiteral("attendance-1280"), [&] { return app.get(); });
    app->resize(600, 800);
    ASSERT_TRUE(waitUntil([&] { return visible<MobileCardView>() != nullptr; }));
    takeScreenshots(QStringLiteral("attendance-list-600"), [&] { return app.get(); });
    QAbstractButton* row = shown<QAbstractButton>(QStringLiteral("1. ") + kNames[0]);
    ASSERT_NE(row, nullptr);
    row->click();
    ASSERT_TRUE(dialogOpens(kNames[0] + QStringLiteral(" 출결")));
    takeScreenshots(QStringLiteral("attendance-sheet-600"), [&] { return app.get(); });
}

// The export, through the real save service: the save dialog is answered on the file selector's channel.
class AttendanceExportTest : public AttendancePageTest {
protected:
    // Passes the overrides up, so the holiday subclass can swap the holidays provider.
    explicit AttendanceExportTest(std::vector<state::Override> overrides = {})
        : AttendancePageTest(std::move(overrides)) {}

    // Every save dialog opened is counted and its suggested file name recorded before the given
    // answer replies to it.
    void answerSaveDialog(std::function<void(const engine::MethodReply&)> answer) {
        cloud.messenger().setMethodHandler(
            plugins::channels::fileSelector,
            [this, answer](const QString&, const QVariant& arguments, const engine::MethodReply& reply) {
                ++saveDialogs;
                suggestedName = arguments.toMap().value("suggestedName").toString();
                answer(reply);
            });
    }
    // Answers every later save dialog with this name inside the temporary directory.
    void saveAs(const QString& name) {
        const QString path = files.filePath(name);
        answerSaveDialog([path](const engine::MethodReply& reply) { reply.success(path); });
    }
    void pressExport() { click(QStringLiteral("xlsx")); }
    // Waits until the month's school holidays have a value, which the export needs before it can
    // start.
    bool holidaysLoaded(int month) {
        return waitUntil([&] {
            return container.read(customHolidaysForMonthProvider(QDate(kYear, month, 1))).hasValue();
        });
    }
    // Reads the saved file and parses it as a workbook; a missing file throws, and the test fails
    // there.
    test::WorkbookContents written(const QString& name) {
        QFile file(files.filePath(name));
        if (!file.open(QIODevice::ReadOnly))
            throw std::runtime_error("no file");
        return test::readWorkbook(file.readAll());
    }

    QTemporaryDir files;
    int saveDialogs = 0;
    QString suggestedName;
};

// The suggested name comes from the class and the month, while the message names the file that was
// actually chosen.
TEST_F(AttendanceExportTest, SavesTheMonthAndNamesTheFileWritten) {
    openPage();
    write(1, QDate(kYear, 9, 16), AttendanceMark::unauthorizedLate);
    ASSERT_TRUE(gridReady());
    ASSERT_TRUE(holidaysLoaded(9));
    saveAs(QStringLiteral("9월 출결.xlsx"));
    pressExport();
    EXPECT_TRUE(showsMessage(QStringLiteral("내보내기 완료: 9월 출결.xlsx")));
    EXPECT_EQ(suggestedName, QStringLiteral("3학년2반_출결_2026-09.xlsx"));
    const test::WorkbookContents contents = written(QStringLiteral("9월 출결.xlsx"));
    const test::WorkbookSheet& grid = contents.sheet(QStringLiteral("월별 그리드"));
    // A1 carries the title with class and month, and B5 the first pupil's name.
    EXPECT_EQ(grid.cell("A1").value, QStringLiteral("3학년 2반 출결 현황 (2026-09)"));
    EXPECT_EQ(grid.cell("B5").value, kNames[0]);
}

TEST_F(AttendanceExportTest, ACancelledSaveSaysNothingAndAFailedOneSaysWhy) {
    openPage();
    ASSERT_TRUE(gridReady());
    ASSERT_TRUE(holidaysLoaded(9));
    // An empty reply cancels: exactly one dialog opens and the message bar stays empty.
    answerSaveDialog([](const engine::MethodReply& reply) { reply.success(QVariant()); });
    pressExport();
    ASSERT_TRUE(waitUntil([&] { return saveDialogs == 1; }));
    test::drainEvents();
    EXPECT_EQ(messageBarText(), QString());

    // A path inside a folder that does not exist makes the write fail, and the message bar says
    // so.
    answerSaveDialog([this](const engine::MethodReply& reply) {
        reply.success(files.filePath(QStringLiteral("없는 폴더/출결.xlsx")));
    });
    pressExport();
    EXPECT_TRUE(waitUntil([&] { return messageBarText().startsWith(QStringLiteral("내보내기 실패: ")); }));
}

TEST_F(AttendanceExportTest, AWorkbookThatCannotBeBuiltIsNeitherOfferedNorWritten) {
    openPage();
    // A 40,000-character name stops the workbook being built, so the export fails before any save
    // dialog opens and leaves no file behind.
    cloud.seed(yearPath() + "/students/s9", {{"name", QString(40000, QChar(u'가'))}, {"number", 9}});
    ASSERT_TRUE(
        waitUntil([&] { return grid() && grid()->layout() && grid()->layout()->students().size() == 4; }));
    ASSERT_TRUE(holidaysLoaded(9));
    saveAs(QStringLiteral("출결.xlsx"));
    pressExport();
    EXPECT_TRUE(waitUntil([&] { return messageBarText().startsWith(QStringLiteral("내보내기 실패: ")); }));
    EXPECT_EQ(saveDialogs, 0);
    EXPECT_FALSE(QFile::exists(files.filePath(QStringLiteral("출결.xlsx"))));
}

TEST_F(AttendanceExportTest, NoPupilsNoWorkbook) {
    // Opens the page without pupils; the student list is then waited on, so the message comes from
    // an empty class and not from one still loading.
    openPage({1280, 800}, false);
    saveAs(QStringLiteral("출결.xlsx"));
    ASSERT_TRUE(waitUntil([&] { return container.read(studentsProvider).hasValue(); }));
    ASSERT_TRUE(holidaysLoaded(9));
    pressExport();
    EXPECT_TRUE(showsMessage(QStringLiteral("학생이 등록되지 않았습니다")));
    EXPECT_EQ(saveDialogs, 0);
}

// The export waits for the month's first read: October's mark, not September's and not none.
TEST_F(AttendanceExportTest, APressRightAfterAMonthChangeWaitsForThatMonth) {
    openPage();
    write(1, QDate(kYear, 9, 16), AttendanceMark::sickAbsent);
    write(2, QDate(kYear, 10, 16), AttendanceMark::sickAbsent);
    ASSERT_TRUE(gridReady());
    ASSERT_TRUE(waitUntil([&] { return gridMark(0, 16) == AttendanceMark::sickAbsent; }));
    // The holidays are loaded first, so only October's marks arrive late.
    ASSERT_TRUE(holidaysLoaded(10));  // only the month's marks are late
    // October is held back a second, and the export is pressed right after the change of month.
    // Its workbook still shows pupil 1 with 0 (September's mark) in C2 and pupil 2 with 1 in C3.
    cloud.faults().delaySnapshots(monthPath(QStringLiteral("2026-10")), 1s);
    saveAs(QStringLiteral("10월.xlsx"));
    select(kYear, 10);
    pressExport();
    ASSERT_TRUE(showsMessage(QStringLiteral("내보내기 완료: 10월.xlsx")));
    const test::WorkbookSheet detail =
        written(QStringLiteral("10월.xlsx")).sheet(QStringLiteral("학생별 상세"));
    EXPECT_EQ(detail.cell("C2").value, 0.0);  // September's mark is not October's
    EXPECT_EQ(detail.cell("C3").value, 1.0);
    EXPECT_EQ(suggestedName, QStringLiteral("3학년2반_출결_2026-10.xlsx"));
}

TEST_F(AttendanceExportTest, AMonthThatCouldNotBeReadIsNoWorkbook) {
    openPage();
    write(1, QDate(kYear, 10, 16), AttendanceMark::sickAbsent);
    ASSERT_TRUE(gridReady());
    ASSERT_TRUE(holidaysLoaded(10));
    // A failing October read gives a failure message, no save dialog and no file.
    cloud.faults().failListeners(QStringLiteral("unavailable"), monthPath(QStringLiteral("2026-10")));
    saveAs(QStringLiteral("10월.xlsx"));
    select(kYear, 10);
    pressExport();
    EXPECT_TRUE(waitUntil([&] { return messageBarText().startsWith(QStringLiteral("내보내기 실패: ")); }));
    EXPECT_EQ(saveDialogs, 0);
    EXPECT_FALSE(QFile::exists(files.filePath(QStringLiteral("10월.xlsx"))));
}

TEST_F(AttendanceExportTest, TheDemoAccountDoesNotExport) {
    // The demo account's pupil is seeded directly under the user path. Export stops with the demo
    // message and opens no save dialog.
    uid = cloud.signInDemo().uid;
    cloud.seed("users/" + uid + "/students/p1", {{"name", "체험"}, {"number", 1}});
    skipLegacyMigration(uid);
    startApp(QStringLiteral("/attendance"));
    ASSERT_TRUE(reaches("/attendance"));
    ASSERT_TRUE(waitUntil([&] { return screen() != nullptr; }));
    saveAs(QStringLiteral("출결.xlsx"));
    pressExport();
    EXPECT_TRUE(showsText(DemoGuard::kExportMessage));
    EXPECT_EQ(saveDialogs, 0);
}

// The school's holidays of the month come from a stream the test drives.
class AttendanceHolidayExportTest : public AttendanceExportTest {
protected:
    // The month's school holidays come from this controller's stream, whatever month is asked for.
    AttendanceHolidayExportTest()
        : AttendanceExportTest({customHolidaysForMonthProvider.overrideWith(
              [this](state::Ref&, const QDate&) { return holidays.stream(); })}) {}

    test::StreamController<QList<CustomHoliday>> holidays;
};

TEST_F(AttendanceHolidayExportTest, WaitsForTheHolidaysAndSaysWhenTheyFailed) {
    openPage();
    ASSERT_TRUE(gridReady());
    saveAs(QStringLiteral("출결.xlsx"));
    // Before the stream sends anything the export asks to wait, and no dialog opens.
    pressExport();
    EXPECT_TRUE(showsMessage(QStringLiteral("공휴일 데이터 로딩 중입니다. 잠시 후 다시 시도해주세요.")));
    EXPECT_EQ(saveDialogs, 0);

    // After an error on the stream the export fails with a message, and still opens no dialog.
    holidays.addError(std::make_exception_ptr(std::runtime_error("read failed")));
    ASSERT_TRUE(waitUntil(
        [&] { return container.read(customHolidaysForMonthProvider(QDate(kYear, 9, 1))).hasError(); }));
    pressExport();
    EXPECT_TRUE(waitUntil([&] { return messageBarText().startsWith(QStringLiteral("내보내기 실패: ")); }));
    EXPECT_EQ(saveDialogs, 0);

    // Once an empty list of holidays arrives, the export completes.
    holidays.add({});
    ASSERT_TRUE(waitUntil(
        [&] { return container.read(customHolidaysForMonthProvider(QDate(kYear, 9, 1))).hasValue(); }));
    pressExport();
    EXPECT_TRUE(showsMessage(QStringLiteral("내보내기 완료: 출결.xlsx")));
}

}  // namespace
}  // namespace quillory
