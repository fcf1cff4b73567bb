#include "app/data/models/school_settings.h"
#include "app/shared/widgets/sidebar_entry.h"
#include "tests/app/app_test_fixture.h"

#include <QAccessible>
#include <QRegularExpression>

#include <functional>

namespace quillory {
namespace {

constexpr int kYear = 2026;
const QStringList kRecordPages{"/attendance", "/evaluation", "/anecdotal-record", "/class-log",
                               "/class-management"};

// A homeroom teacher of 3학년 2반 with three pupils: every record page shows its content.
class ShellAccessibilityTest : public test::AppTest {
protected:
    void SetUp() override {
        AppTest::SetUp();
        const QString uid = cloud.signInNewUser().uid;
        skipLegacyMigration(uid);
        cloud.seed("users/" + uid + "/settings/school",
                   SchoolSettings{kYear, std::nullopt, TeacherMode::homeroom}.toJson());
        const QString year = QStringLiteral("users/%1/years/%2").arg(uid).arg(kYear);
        cloud.seed(year + "/classInfo/current", {{"grade", 3}, {"classNumber", 2}});
        const QStringList names{"김하늘", "이바다", "박별"};
        for (int number = 1; number <= names.size(); ++number)
            cloud.seed(QStringLiteral("%1/students/s%2").arg(year).arg(number),
                       {{"name", names[number - 1]}, {"grade", 3}, {"classNumber", 2}, {"number", number}});
    }

    void open(const QString& path) {
        go(path);
        ASSERT_TRUE(reaches(path));
        QTest::qWait(300);  // the page's first values arrive
        test::drainEvents();
    }

    static QString nameOf(QWidget* widget) {
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget);
        return accessible ? accessible->text(QAccessible::Name) : QString();
    }
};

// Tab from the first menu entry round the whole window, each key sent to the focused widget: every stop
// is a control the teacher can see, and a screen reader can say what it is. Also with the right sidebar
// folded away, whose controls are then out of sight.
TEST_F(ShellAccessibilityTest, ATabWalkReachesOnlyShownNamedControls) {
    const auto walk = [&] {
        app->shell()->findChild<SidebarEntry*>()->setFocus(Qt::TabFocusReason);
        QWidget* const start = QApplication::focusWidget();
        ASSERT_NE(start, nullptr);
        for (int press = 0; press < 400; ++press) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QWidget* focused = QApplication::focusWidget();
            ASSERT_NE(focused, nullptr);
            if (focused == start)
                return;
            // Shown, and not folded away or clipped to nothing.
            EXPECT_TRUE(focused->isVisible() && !focused->visibleRegion().isEmpty())
                << focused->metaObject()->className() << " " << nameOf(focused).toStdString();
            EXPECT_FALSE(nameOf(focused).isEmpty()) << focused->metaObject()->className() << " in "
                                                    << focused->parentWidget()->metaObject()->className();
        }
        FAIL() << "Tab never came back to the first menu entry";
    };
    startApp(QStringLiteral("/dashboard"));
    for (const QString& path : QStringList{"/dashboard"} + kRecordPages) {
        SCOPED_TRACE(path.toStdString());
        open(path);
        walk();
    }
    SCOPED_TRACE("right sidebar folded");
    open(QStringLiteral("/dashboard"));
    click(QStringLiteral("오른쪽 사이드바 접기"));
    ASSERT_TRUE(test::waitUntil([&] { return button(QStringLiteral("오른쪽 사이드바 펼치기")) != nullptr; }));
    QTest::qWait(400);  // the sidebar folds away
    walk();
}

TEST_F(ShellAccessibilityTest, EnterOnAFocusedMenuEntryOpensItsPage) {
    startApp(QStringLiteral("/dashboard"));
    ASSERT_TRUE(reaches("/dashboard"));
    for (SidebarEntry* entry : app->shell()->findChildren<SidebarEntry*>()) {
        if (entry->path() != QLatin1String("/attendance"))
            continue;
        entry->setFocus(Qt::TabFocusReason);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        EXPECT_TRUE(reaches("/attendance"));
        return;
    }
    FAIL() << "no menu entry for the attendance page";
}

// The calendar's month arrows sit on its painted grid, whose children are its day cells; they are still
// in the tree, as named buttons.
TEST_F(ShellAccessibilityTest, TheCalendarsMonthArrowsAreNamedButtonsInTheTree) {
    startApp(QStringLiteral("/calendar"));
    ASSERT_TRUE(reaches("/calendar"));
    QTest::qWait(300);
    QStringList buttons;
    const std::function<void(QAccessibleInterface*, int)> visit = [&](QAccessibleInterface* node, int depth) {
        if (!node || depth > 60)
            return;
        if (node->role() == QAccessible::Button)
            buttons << node->text(QAccessible::Name);
        for (int i = 0; i < node->childCount(); ++i)
            visit(node->child(i), depth + 1);
    };
    visit(QAccessible::queryAccessibleInterface(app.get()), 0);
    EXPECT_TRUE(buttons.contains(QStringLiteral("이전 달"))) << buttons.join(", ").toStdString();
    EXPECT_TRUE(buttons.contains(QStringLiteral("다음 달"))) << buttons.join(", ").toStdString();
}

// What a screen reader reads on the record pages: names and descriptions are the texts the teacher sees,
// never mark-up, and a control that is hidden is not announced as shown.
TEST_F(ShellAccessibilityTest, RecordPagesGiveScreenReadersPlainTextAndNoHiddenControls) {
    static const QRegularExpression markup(QStringLiteral("<\\s*/?\\s*[a-zA-Z][^<>]*>|&(lt|gt|amp|nbsp);"));
    startApp(QStringLiteral("/dashboard"));
    for (const QString& path : kRecordPages) {
        SCOPED_TRACE(path.toStdString());
        open(path);
        const std::function<void(QAccessibleInterface*, int)> visit = [&](QAccessibleInterface* node,
                                                                          int depth) {
            if (!node || !node->isValid() || depth > 60)
                return;
            const QString what = node->object()
                                     ? QString::fromLatin1(node->object()->metaObject()->className())
                                     : QStringLiteral("(cell)");
            for (const QAccessible::Text kind : {QAccessible::Name, QAccessible::Description}) {
                const QString text = node->text(kind);
                EXPECT_FALSE(markup.match(text).hasMatch())
                    << what.toStdString() << ": " << text.toStdString();
            }
            if (auto* widget = qobject_cast<QWidget*>(node->object()); widget && !widget->isVisible()) {
                EXPECT_TRUE(node->state().invisible)
                    << what.toStdString() << " " << node->text(QAccessible::Name).toStdString();
            }
            for (int i = 0; i < node->childCount(); ++i)
                visit(node->child(i), depth + 1);
        };
        visit(QAccessible::queryAccessibleInterface(app.get()), 0);
    }
}

}  // namespace
}  // namespace quillory
