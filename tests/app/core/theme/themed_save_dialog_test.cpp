#include "app/core/theme/app_theme.h"
#include "platform/plugins/file_selector/save_dialog.h"
#include "platform/ui/application_rules.h"
#include "platform/ui/contrast.h"
#include "tests/support/drawn_contrast.h"
#include "tests/support/temp_folder.h"
#include "tests/support/wait.h"

#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QHeaderView>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTreeView>
#include <QVBoxLayout>

namespace quillory {
namespace {

// The export's save dialog, a window of its own over the program's page: every part of it reads in the
// theme the page has when it opens, however often the theme was switched before.
class ThemedSaveDialogTest : public test::TempFolderTest {
protected:
    void SetUp() override {
        ui::installApplicationRules(*qApp);
        QDir().mkpath(path(QStringLiteral("내보내기")));
        auto* column = new QVBoxLayout(page_);
        // The export button has a sheet of its own, as the page's tool buttons do, and the focus.
        exportButton_->setStyleSheet(QStringLiteral("QPushButton { padding: 4px 8px; }"));
        column->addWidget(exportButton_);
        window_.resize(900, 640);
        window_.show();
        QApplication::setActiveWindow(&window_);
        exportButton_->setFocus();
        ASSERT_TRUE(test::waitUntil([&] { return exportButton_->hasFocus(); }));
    }

    QFileDialog* openDialog() {
        auto* dialog =
            plugins::createSaveDialog(&window_, {"3학년2반_출결.xlsx", path(), {{"Excel (xlsx)", {"xlsx"}}}},
                                      [](std::optional<QString>) {});
        dialog->show();
        return dialog;
    }

    QWidget window_;
    QWidget* page_ = new QWidget(&window_);
    QPushButton* exportButton_ = new QPushButton(QStringLiteral("xlsx"), page_);
};

// How the text of `part` stands out from what it is drawn on in the dialog's picture: its colour as styled
// against the colour most of its pixels have.
double readability(const QImage& picture, QWidget* dialog, QWidget* part) {
    const QRect area(part->mapTo(dialog, QPoint()), part->size());
    const QColor text = part->palette().color(part->foregroundRole());
    return ui::contrastRatio(text, test::mostCommonColour(picture.copy(area)));
}

TEST_F(ThemedSaveDialogTest, EveryPartReadsInTheThemeInForceAfterAnyNumberOfSwitches) {
    const ui::ThemePtr dark = AppTheme::darkTheme();
    const ui::ThemePtr light = AppTheme::lightTheme();
    const std::vector<std::vector<ui::ThemePtr>> switches = {
        {dark}, {light}, {dark, light}, {light, dark}, {dark, light, dark, light}};
    for (const auto& themes : switches) {
        for (const ui::ThemePtr& theme : themes)
            ui::applyTheme(page_, theme);
        SCOPED_TRACE(testing::Message()
                     << themes.size() << " theme(s), ending " << (themes.back()->dark ? "dark" : "light"));
        QPointer<QFileDialog> dialog = openDialog();
        auto* files = dialog->findChild<QTreeView*>(QStringLiteral("treeView"));
        ASSERT_NE(files, nullptr);
        // The folder's row with its type, read by a worker.
        ASSERT_TRUE(test::waitUntil([&] {
            const QModelIndex first = files->model()->index(0, 2, files->rootIndex());
            return first.isValid() && !first.data().toString().isEmpty();
        }));
        test::drainEvents();
        const QImage picture = dialog->grab().toImage();

        QList<QWidget*> parts = {files, dialog->findChild<QAbstractItemView*>(QStringLiteral("sidebar"))};
        for (const char* name : {"lookInLabel", "fileNameLabel", "fileTypeLabel"})
            parts << dialog->findChild<QLabel*>(QLatin1String(name));
        for (QAbstractButton* button : dialog->findChild<QDialogButtonBox*>()->buttons())
            parts << button;
        for (QWidget* part : parts) {
            ASSERT_NE(part, nullptr);
            EXPECT_GE(readability(picture, dialog, part), ui::kTextContrast)
                << part->objectName().toStdString();
        }
        // As drawn: the folder's type in the list against its row, and its column's title against its band.
        const QModelIndex type = files->model()->index(0, 2, files->rootIndex());
        const QRect cell(files->viewport()->mapTo(dialog, files->visualRect(type).topLeft()),
                         files->visualRect(type).size());
        const QHeaderView* header = files->header();
        const QRect title = QRect(header->mapTo(dialog, QPoint(header->sectionViewportPosition(2), 0)),
                                  QSize(header->sectionSize(2), header->height()))
                                .adjusted(2, 2, -2, -2);
        for (const QRect& text : {cell, title}) {
            EXPECT_GE(test::strongestContrast(picture, text, test::mostCommonColour(picture.copy(text))),
                      ui::kTextContrast);
        }

        dialog->reject();
        ASSERT_TRUE(test::waitUntil([&] { return dialog.isNull(); }));
    }
}

}  // namespace
}  // namespace quillory
