#include "platform/plugins/clients/file_selector_client.h"
#include "platform/plugins/file_selector/file_selector_plugin.h"
#include "platform/ui/theme_palette_property.h"
#include "tests/platform/plugins/plugin_host.h"
#include "tests/support/isolated_settings.h"
#include "tests/support/temp_folder.h"
#include "tests/support/wait.h"

#include <QApplication>
#include <QFileDialog>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTreeView>

namespace quillory::plugins {
namespace {

const QList<FileTypeGroup> kExportGroups{{"Excel (xlsx)", {"xlsx"}}, {"PDF", {"pdf"}}, {"All files", {}}};

// Answers the dialog the way the test says, and remembers what it was asked.
class AnsweringPresenter final : public SaveDialogPresenter {
public:
    explicit AnsweringPresenter(std::optional<QString> answer) : answer_(std::move(answer)) {}

    void present(QWidget* parent, const SaveDialogRequest& request, Done done) override {
        parents << parent;
        requests << request;
        done(answer_);
    }

    QList<QWidget*> parents;
    QList<SaveDialogRequest> requests;

private:
    std::optional<QString> answer_;
};

class FileSelectorTest : public PluginHostTest {
protected:
    // A plug-in over a presenter that answers `answer`.
    AnsweringPresenter& install(std::optional<QString> answer) {
        auto presenter = std::make_unique<AnsweringPresenter>(std::move(answer));
        AnsweringPresenter& answering = *presenter;
        plugin_ =
            std::make_unique<FileSelectorPlugin>(*registrar("FileSelectorPlugin"), std::move(presenter));
        return answering;
    }

    FileSelectorClient selector{messenger};

private:
    std::unique_ptr<FileSelectorPlugin> plugin_;
};

TEST_F(FileSelectorTest, CarriesTheRequestToTheDialogAndTheChosenPathBack) {
    AnsweringPresenter& presenter = install(QStringLiteral("/home/teacher/출결.xlsx"));
    const auto chosen = test::await(selector.getSaveLocation(
        {.suggestedName = "출결.xlsx", .typeGroups = kExportGroups, .initialDirectory = "/srv"}));

    EXPECT_EQ(chosen, QStringLiteral("/home/teacher/출결.xlsx"));
    ASSERT_EQ(presenter.requests.size(), 1);
    EXPECT_EQ(presenter.requests[0].suggestedName, "출결.xlsx");
    EXPECT_EQ(presenter.requests[0].typeGroups, kExportGroups);
    EXPECT_EQ(presenter.requests[0].initialDirectory, "/srv");
    // The dialog is modal to the program's window.
    EXPECT_EQ(presenter.parents[0], &window);
}

TEST_F(FileSelectorTest, ACancelledDialogGivesNoPath) {
    install(std::nullopt);
    EXPECT_EQ(test::await(selector.getSaveLocation({.suggestedName = "명렬표.xlsx"})), std::nullopt);
}

// The real dialog, configured and finished without ever being shown.
class SaveDialogTest : public test::TempFolderTest {
protected:
    std::optional<std::optional<QString>> reported;  // set once the dialog has reported

    QFileDialog* create() {
        return createSaveDialog(nullptr, {"수업일지.pdf", path(), kExportGroups},
                                [this](std::optional<QString> chosen) { reported = chosen; });
    }

    // As the user's OK or Cancel would.
    static void finish(QDialog* dialog, QDialog::DialogCode result) { dialog->done(result); }
};

TEST_F(SaveDialogTest, OffersTheTypeGroupsAndTheSuggestedName) {
    QFileDialog* dialog = create();
    EXPECT_EQ(dialog->acceptMode(), QFileDialog::AcceptSave);
    EXPECT_EQ(dialog->nameFilters(), QStringList({"Excel (xlsx) (*.xlsx)", "PDF (*.pdf)", "All files (*)"}));
    EXPECT_EQ(dialog->directory().absolutePath(), QDir(path()).absolutePath());
    EXPECT_EQ(dialog->selectedFiles(), QStringList{QDir(path()).filePath("수업일지.pdf")});
    delete dialog;
}

TEST_F(SaveDialogTest, ReportsTheChosenPathOrNoneAndGoesAway) {
    QPointer<QFileDialog> accepted = create();
    accepted->selectFile(path("다른 이름.pdf"));
    finish(accepted, QDialog::Accepted);
    ASSERT_TRUE(reported.has_value());
    EXPECT_EQ(*reported, path("다른 이름.pdf"));
    EXPECT_TRUE(test::waitUntil([&] { return accepted.isNull(); }));

    reported.reset();
    finish(create(), QDialog::Rejected);
    ASSERT_TRUE(reported.has_value());
    EXPECT_EQ(*reported, std::nullopt);
}

// A home folder without a documents folder (a fresh account, a school's locked-down machine) starts the
// dialog at home, not in whatever folder the program was started from.
TEST_F(SaveDialogTest, StartsInTheRequestedFolderElseDocumentsElseHome) {
    const test::ScopedEnv home("HOME", path("home").toUtf8());
    const test::ScopedEnv config("XDG_CONFIG_HOME", path("home/.config").toUtf8());
    QDir().mkpath(path("home"));
    const QString documents = path("home/Documents");
    const QString requested = path("내보내기");

    EXPECT_EQ(saveDialogStartFolder(QString()), path("home"));
    EXPECT_EQ(saveDialogStartFolder(requested), path("home"));
    QDir().mkpath(documents);
    EXPECT_EQ(saveDialogStartFolder(QString()), documents);
    EXPECT_EQ(saveDialogStartFolder(requested), documents);
    QDir().mkpath(requested);
    EXPECT_EQ(saveDialogStartFolder(requested), requested);
}

// The list reads Korean: a folder's type is "폴더", and dates are written in the program's locale (Korean),
// not the machine's.
TEST_F(SaveDialogTest, TheFileListShowsTypesAndDatesInKorean) {
    QDir().mkpath(path("학급"));
    QFile report(path("출결.xlsx"));
    ASSERT_TRUE(report.open(QIODevice::WriteOnly));
    ASSERT_TRUE(
        report.setFileTime(QDateTime(QDate(2026, 3, 2), QTime(14, 5)), QFileDevice::FileModificationTime));
    report.close();
    QFileDialog* dialog = create();
    auto* list = dialog->findChild<QTreeView*>(QStringLiteral("treeView"));
    ASSERT_NE(list, nullptr);
    const auto cell = [&](const QString& name, int column) {
        const QAbstractItemModel* model = list->model();
        for (int row = 0; row < model->rowCount(list->rootIndex()); ++row) {
            if (model->index(row, 0, list->rootIndex()).data().toString() == name)
                return model->index(row, column, list->rootIndex()).data().toString();
        }
        return QString();
    };
    ASSERT_TRUE(
        test::waitUntil([&] { return !cell("출결.xlsx", 3).isEmpty() && !cell("학급", 2).isEmpty(); }));
    EXPECT_EQ(cell("학급", 2), QStringLiteral("폴더"));
    EXPECT_EQ(cell("출결.xlsx", 3), QStringLiteral("26. 3. 2. 오후 2:05"));
    delete dialog;
}

// The program's theme sits on its page, below the window the dialog belongs to; the page's own palette
// is not the theme's once a style sheet has polished it, so the page names its theme's palette.
TEST_F(SaveDialogTest, TakesTheLookOfThePageItOpensOver) {
    QWidget window;
    auto* page = new QWidget(&window);
    const QString sheet = QStringLiteral("QWidget { color: rgba(245, 245, 247, 255); }");
    page->setStyleSheet(sheet);
    QPalette dark;
    dark.setColor(QPalette::Window, QColor(0x20, 0x21, 0x24));
    page->setProperty(ui::kThemePaletteProperty, dark);
    // A control with a sheet of its own has the focus: it is no theme.
    auto* focused = new QLineEdit(page);
    focused->setStyleSheet(QStringLiteral("QLineEdit { padding: 2px; }"));
    window.show();
    QApplication::setActiveWindow(&window);
    focused->setFocus();
    ASSERT_TRUE(test::waitUntil([&] { return focused->hasFocus(); }));

    QFileDialog* dialog =
        createSaveDialog(&window, {"출결.xlsx", path(), kExportGroups}, [](std::optional<QString>) {});
    EXPECT_TRUE(dialog->styleSheet().startsWith(sheet));
    EXPECT_EQ(dialog->palette().color(QPalette::Window), QColor(0x20, 0x21, 0x24));
    delete dialog;
}

}  // namespace
}  // namespace quillory::plugins
