#include "app/core/router/page_paths.h"
#include "app/core/utils/stored_fields.h"
#include "app/core/utils/user_year_doc.h"
#include "app/data/models/school_settings.h"
#include "app/data/models/specialist_class.h"
#include "app/data/providers/shared_data_providers.h"
#include "app/features/class_management/providers/specialist_providers.h"
#include "app/features/demo/data/demo_year_builder.h"
#include "app/features/evaluation/view/evaluation_detail_panel.h"
#include "app/features/home/view/home_shell.h"
#include "app/features/home/widgets/shell_body.h"
#include "app/features/settings/providers/settings_providers.h"
#include "app/features/submission/widgets/student_check_grid.h"
#include "app/features/submission/widgets/submission_item_list.h"
#include "app/features/work_log/widgets/work_log_detail.h"
#include "app/features/work_log/widgets/work_log_tiles.h"
#include "platform/ui/collapsible_card.h"
#include "platform/ui/painted_grid.h"
#include "tests/app/app_test_fixture.h"
#include "tests/support/fake_clock.h"
#include "tests/support/memory_ceiling.h"
#include "tests/support/semester_dates.h"
#include "tests/support/tool_tips.h"

#include <QAccessible>
#include <QCheckBox>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>

#include <functional>
#include <map>

namespace quillory {
namespace {

using test::waitUntil;

const QDateTime kNow(QDate(2026, 4, 20), QTime(10, 0));

// Text as a teacher might type it: its `marker` is where a reader first meets it, `offset` letters in.
struct Typed {
    QString text;
    QString marker;
    qsizetype offset;
};

// Markup Qt would lay out, a link, and an "&" a button would take for an Alt-key shortcut; each text also
// names a picture in an endless file, which Qt would read into memory until the program died.
const QList<Typed> kTyped{
    {QStringLiteral("<b>굵은</b><h1>큰제목</h1><a href=\"x\">R&D 링크</a><img src=\"/dev/zero\">"),
     QStringLiteral("굵은"), 3},
    {QStringLiteral("그림파일 <img src=\"/dev/zero\"> <b>R&D</b>"), QStringLiteral("그림파일"), 0}};

// Resting on one control grows the program by less than this, in MiB; past the ceiling it is ended.
constexpr qint64 kRestingGrowthMiB = 32;
constexpr qint64 kMemoryCeilingMiB = 512;

// The free texts of the demo year: names, titles, notes, memos, places, comments, categories.
bool isFreeText(const QString& section, const QString& key) {
    static const QSet<QString> keys{"name",     "schoolName", "officeName",  "address",  "title", "note",
                                    "content",  "memo",       "description", "location", "label", "unit",
                                    "activity", "units",      "activities",  "comments"};
    if (key == QLatin1String("category"))  // a school event's category is one of a fixed few
        return section == QLatin1String("workLogs") || section == QLatin1String("semesterTasks");
    return keys.contains(key) || section == QLatin1String("workLogCategories");
}

// The shipped demo year with every free text replaced by one of `typed`, numbered; the same original
// gets the same replacement, so an entry's category stays one of the listed categories.
QByteArray typedYear(const QList<Typed>& typed) {
    QFile file(QStringLiteral(QUILLORY_SOURCE_DIR "/assets/demo/demo_school_year.json"));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    QHash<QString, QString> replacements;
    const auto replace = [&](const QString& original) {
        auto found = replacements.find(original);
        if (found == replacements.end()) {
            const auto n = replacements.size();
            found =
                replacements.insert(original, typed[n % typed.size()].text + QStringLiteral(" %1").arg(n));
        }
        return *found;
    };
    std::function<QJsonValue(const QJsonValue&, const QString&, bool)> walk;
    walk = [&](const QJsonValue& value, const QString& section, bool free) -> QJsonValue {
        if (value.isString())
            return free ? QJsonValue(replace(value.toString())) : value;
        if (value.isArray()) {
            QJsonArray items;
            for (const QJsonValue& item : value.toArray())
                items.append(walk(item, section, free));
            return items;
        }
        if (value.isObject()) {
            QJsonObject fields = value.toObject();
            for (auto field = fields.begin(); field != fields.end(); ++field)
                *field = walk(*field, section, isFreeText(section, field.key()));
            return fields;
        }
        return value;
    };
    QJsonObject year = QJsonDocument::fromJson(file.readAll()).object();
    for (auto section = year.begin(); section != year.end(); ++section)
        *section = walk(*section, section.key(), isFreeText(section.key(), section.key()));
    return QJsonDocument(year).toJson();
}

// A style draws a button's "&x" as an underlined x and "&&" as "&".
QString drawnButtonText(const QAbstractButton* button) {
    const bool styleDraws =
        qobject_cast<const QPushButton*>(button) || qobject_cast<const QCheckBox*>(button) ||
        qobject_cast<const QRadioButton*>(button) || qobject_cast<const QToolButton*>(button);
    if (!styleDraws)
        return button->text();
    QString drawn;
    const QString text = button->text();
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == QLatin1Char('&') && i + 1 < text.size())
            ++i;
        drawn += text[i];
    }
    return drawn;
}

// Where `shown` holds a typed text, it holds it as typed, up to an ellipsis that cuts it; empty when so,
// else what is wrong.
QString misshown(const QString& shown, const QList<Typed>& typed) {
    for (const Typed& t : typed) {
        for (qsizetype at = shown.indexOf(t.marker); at >= 0; at = shown.indexOf(t.marker, at + 1)) {
            const qsizetype start = at - t.offset;
            const QString from = start >= 0 ? shown.mid(start) : QString();
            qsizetype same = 0;
            while (same < from.size() && same < t.text.size() && from[same] == t.text[same])
                ++same;
            if (same < t.text.size() && (same == 0 || from.mid(same, 1) != QStringLiteral("…")))
                return shown;
        }
    }
    return {};
}

// Where a mouse rests on `widget` to see its tooltips: its middle, and on a painted grid's viewport each
// cell shown and the start of its row (the row's header).
QList<QPoint> restingPoints(QWidget* widget) {
    QList<QPoint> points{widget->rect().center()};
    auto* grid = widget->parentWidget() ? qobject_cast<ui::PaintedGrid*>(widget->parentWidget()) : nullptr;
    if (!grid || grid->viewport() != widget || !grid->cells())
        return points;
    const ui::GridCells& cells = *grid->cells();
    for (int row = 0; row < cells.rowCount(); ++row) {
        for (int column = 0; column < cells.columnCount(); ++column) {
            const QRect cell = cells.cellRect({row, column});
            if (widget->rect().contains(cell.center()))
                points << cell.center();
            if (column == 0 && widget->rect().contains(QPoint(1, cell.center().y())))
                points << QPoint(1, cell.center().y());
        }
    }
    return points;
}

class UserTextTest : public test::AppTest {
protected:
    // The own subjects a teacher added, as typed: chips with a button to delete each, timetable choices.
    void seedCustomSubjects() {
        QVariantList subjects;
        for (const Typed& t : typed)
            subjects << t.text;
        cloud.seed("users/" + uid + "/settings/customSubjects", {{"subjects", subjects}});
    }

    void seedYear(const QList<Typed>& typed) {
        uid = cloud.signInNewUser().uid;
        skipLegacyMigration(uid);
        seedCustomSubjects();
        const DemoYear year = DemoYearBuilder::build(typedYear(typed), kNow.date());
        // The demo account keeps its year's records on the user document; a teacher's are below the year.
        const QString yearPath = userYearDocPath(uid, year.schoolYear) + QLatin1Char('/');
        for (const DemoDocument& document : year.documents) {
            const bool ownPlace = document.path.startsWith(QLatin1String("settings/")) ||
                                  document.path.startsWith(QLatin1String("years/"));
            cloud.seed((ownPlace ? QStringLiteral("users/%1/").arg(uid) : yearPath) + document.path,
                       document.fields);
        }
    }

    enum class Hover { no, yes };
    // Every shown label, button, screen-reader text and, when `hover` says so, the tooltip a mouse resting on
    // a control shows, inside `root`, that holds a typed text and does not show it as typed, named by its
    // widget; and how many hold one.
    QStringList misshownTexts(QWidget* root, int* holding, Hover hover = Hover::no) {
        QStringList wrong;
        *holding = 0;
        const auto check = [&](const QWidget* widget, const char* what, const QString& shown) {
            bool holds = false;
            for (const Typed& t : typed)
                holds = holds || shown.contains(t.marker);
            if (!holds)
                return;
            ++*holding;
            const QString problem = misshown(shown, typed);
            if (!problem.isEmpty())
                wrong << QStringLiteral("%1 %2: %3").arg(widget->metaObject()->className(), what, problem);
        };
        for (QWidget* widget : root->findChildren<QWidget*>()) {
            if (!widget->isVisible())
                continue;
            if (auto* label = qobject_cast<QLabel*>(widget))
                check(widget, "label", test::laidOutText(label->text(), label->textFormat()));
            if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
                check(widget, "button", drawnButtonText(button));
                if (button->text().contains(QLatin1Char('&')) && !button->shortcut().isEmpty())
                    wrong << QStringLiteral("%1 takes %2 for a shortcut")
                                 .arg(widget->metaObject()->className(), button->text());
            }
            for (const QPoint& point : hover == Hover::yes ? restingPoints(widget) : QList<QPoint>()) {
                const QString resting = QStringLiteral("Resting on a %1 at %2,%3")
                                            .arg(widget->metaObject()->className())
                                            .arg(point.x())
                                            .arg(point.y());
                memory.step(resting);
                if (test::hover(widget, point))
                    check(widget, "tooltip", test::shownToolTip());
                EXPECT_LT(memory.growth(), kRestingGrowthMiB) << resting.toStdString();
            }
            if (QAccessibleInterface* reader = QAccessible::queryAccessibleInterface(widget)) {
                check(widget, "accessible name", reader->text(QAccessible::Name));
                check(widget, "accessible description", reader->text(QAccessible::Description));
                // A painted grid names and describes its cells itself.
                for (int i = 0; reader->tableInterface() && i < reader->childCount(); ++i) {
                    if (QAccessibleInterface* cell = reader->child(i)) {
                        check(widget, "cell name", cell->text(QAccessible::Name));
                        check(widget, "cell description", cell->text(QAccessible::Description));
                    }
                }
            }
        }
        return wrong;
    }

    using Step = void (UserTextTest::*)();
    // Opens each page in turn and expects its texts as typed, or takes the steps `details` holds for it (a
    // teacher opening a record, say), each of which checks what it opened.
    void visit(const QStringList& paths, const std::multimap<QString, Step>& details) {
        for (const QString& path : paths) {
            SCOPED_TRACE(path.toStdString());
            memory.step(QStringLiteral("Opening ") + path);
            go(path);
            ASSERT_TRUE(reaches(path));
            if (!details.contains(path))
                expectShownAsTyped("the page", page());
            const auto [first, last] = details.equal_range(path);
            for (auto step = first; step != last; ++step)
                ASSERT_NO_FATAL_FAILURE((this->*step->second)());
        }
    }

public:  // steps of a visit, named by the tests
    void openEveryCard() {
        for (ui::CollapsibleCardHeader* header : app->findChildren<ui::CollapsibleCardHeader*>()) {
            if (header->isVisible() && !header->isChecked())
                header->click();
        }
        expectShownAsTyped("its cards", page());
    }
    void openRoster() {
        click(QStringLiteral("명단 보기"));
        expectShownAsTyped("its roster", [this]() -> QWidget* { return topDialog(); });
        click(QStringLiteral("닫기"));
    }
    void openBatchNotes() {
        click(QStringLiteral("비고 일괄"));
        expectShownAsTyped("its batch notes", [this]() -> QWidget* { return topDialog(); });
        click(QStringLiteral("취소"));
    }
    void openFirstSubject() {
        clickFirstRow<QListWidget>();
        expectShownAsTyped("a subject", [this] { return shown<EvaluationDetailPanel>(); });
    }
    void openFirstEntry() {
        clickFirstRow<WorkLogTileList>();
        expectShownAsTyped("an entry", [this] { return shown<WorkLogDetail>(); });
    }
    void openFirstItem() {
        SubmissionItemTile* item = nullptr;
        ASSERT_TRUE(waitUntil([&] { return (item = shown<SubmissionItemTile>()) != nullptr; }));
        item->click();
        expectShownAsTyped("an item", [this] { return shown<StudentCheckGrid>(); });
    }
    void lookAtTheSidebar() {
        expectShownAsTyped("its sidebar", [this] { return app->shell()->body()->rightSidebarHost(); });
    }

protected:
    template <typename View>
    void clickFirstRow() {
        View* view = nullptr;
        ASSERT_TRUE(waitUntil([&] { return (view = shown<View>()) && view->model()->rowCount() > 0; }));
        const QRect row = view->visualRect(view->model()->index(0, 0));
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, row.center());
    }
    std::function<QWidget*()> page() {
        return [this] { return app->shell()->body()->page(); };
    }

    // Waits until `part` shows typed texts, then expects every text of the window as typed.
    void expectShownAsTyped(const char* where, const std::function<QWidget*()>& part) {
        SCOPED_TRACE(where);
        int holding = 0;
        ASSERT_TRUE(waitUntil([&] {
            QWidget* shownPart = part();
            return shownPart && (misshownTexts(shownPart, &holding), holding > 0);
        }));
        test::drainEvents();
        QStringList wrong = misshownTexts(app.get(), &holding, Hover::yes);
        wrong.removeDuplicates();
        EXPECT_TRUE(wrong.isEmpty()) << wrong.join(QLatin1Char('\n')).toStdString();
    }

    test::FakeClock clock{kNow};
    const QList<Typed> typed = kTyped;
    QString uid;
    test::MemoryCeiling memory{kMemoryCeilingMiB};
};

TEST_F(UserTextTest, EveryPageShowsTypedNamesTitlesAndNotesAsTyped) {
    seedYear(typed);
    startApp();
    ASSERT_TRUE(waitUntil([&] { return container.read(activeSchoolYearProvider) == kNow.date().year(); }));
    // A lesson of an own subject: the evaluation page lists it.
    test::await(container.read(timetableRepositoryProvider)
                    ->upsertEntry(TimetableEntry{.weekday = 1, .period = 1, .subject = typed[1].text}, 1));
    visit({page_paths::dashboard, page_paths::classManagement, page_paths::attendance, page_paths::classLog,
           page_paths::evaluation, page_paths::anecdotalRecord, page_paths::workLog, page_paths::submission,
           page_paths::semesterTasks, page_paths::calendar, page_paths::settings},
          {{page_paths::classManagement, &UserTextTest::openEveryCard},
           {page_paths::classManagement, &UserTextTest::openRoster},
           {page_paths::attendance, &UserTextTest::openBatchNotes},
           {page_paths::evaluation, &UserTextTest::openFirstSubject},
           {page_paths::workLog, &UserTextTest::openFirstEntry},
           {page_paths::submission, &UserTextTest::openFirstItem}});
}

// A specialist teacher names the classes of other grades and keeps their pupils.
TEST_F(UserTextTest, ASpecialistTeachersPagesShowTypedClassAndPupilNamesAsTyped) {
    uid = cloud.signInNewUser().uid;
    skipLegacyMigration(uid);
    const int year = kNow.date().year();
    const QString yearPath = userYearDocPath(uid, year);
    seedCustomSubjects();
    cloud.seed("users/" + uid + "/settings/school",
               SchoolSettings{year, std::nullopt, TeacherMode::specialist}.toJson());
    cloud.seed(yearPath + "/semesterSettings/current", test::semesterDates(year).toFirestore());
    cloud.seed(yearPath + "/specialistSettings/current", {{"specialistSubjects", QVariantList{"음악"}}});
    cloud.seed(
        yearPath + "/specialistEvaluations/음악",
        {{"subject", "음악"},
         {"areas", QVariantList{QVariantMap{{"id", "area_1"}, {"name", typed[0].text}, {"order", 0}}}}});
    for (int number = 1; number <= typed.size(); ++number) {
        const QString name = typed[number - 1].text;
        cloud.seed(QStringLiteral("%1/specialistClasses/99_%2").arg(yearPath).arg(number),
                   SpecialistClass{.grade = 99, .classNumber = number, .name = name}.toFirestore());
        cloud.seed(QStringLiteral("%1/specialistStudents/99_1_%2").arg(yearPath).arg(number),
                   {{"grade", 99}, {"classNumber", 1}, {"number", number}, {"name", name}});
    }
    startApp();
    ASSERT_TRUE(waitUntil([&] { return container.read(activeSchoolYearProvider) == year; }));
    for (int number = 1; number <= typed.size(); ++number) {  // Monday's lessons: today's
        const SpecialistTimetableEntry lesson{1, number, QStringLiteral("음악"), 99, number};
        test::await(container.read(specialistTimetableRepositoryProvider)->upsert(lesson, 1));
    }
    visit({page_paths::dashboard, page_paths::classManagement, page_paths::classLog, page_paths::evaluation},
          {{page_paths::dashboard, &UserTextTest::lookAtTheSidebar},
           {page_paths::classManagement, &UserTextTest::openEveryCard},
           {page_paths::evaluation, &UserTextTest::openFirstSubject}});
}

// Qt would read the endless file into memory until the program died, at every start.
TEST_F(UserTextTest, AWorkLogTitleNamingAnEndlessPictureLeavesTheProgramStarting) {
    uid = cloud.signInNewUser().uid;
    skipLegacyMigration(uid);
    cloud.seed("users/" + uid + "/settings/school",
               SchoolSettings{kNow.date().year(), std::nullopt}.toJson());
    const QString title = QStringLiteral("그림 <img src=\"/dev/zero\">");
    cloud.seed(userYearDocPath(uid, kNow.date().year()) + "/workLogs/endless",
               {{"title", title},
                {"content", ""},
                {"createdAt", stored::timestamp(kNow)},
                {"isCompleted", false},
                {"category", ""}});
    startApp();
    ASSERT_TRUE(reaches(page_paths::dashboard));
    EXPECT_NE(app->shell(), nullptr);
    EXPECT_TRUE(showsText(title));
}

}  // namespace
}  // namespace quillory
