#include "platform/plugins/file_selector/save_dialog.h"

#include "platform/plugins/file_selector/file_list_columns.h"
#include "platform/ui/color_math.h"
#include "platform/ui/theme_palette_property.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QPalette>
#include <QStandardPaths>

#include <algorithm>

namespace quillory::plugins {
namespace {

// A widget the program's theme was applied to: the kit leaves the theme's palette on it.
bool carriesTheme(const QWidget* widget) {
    return widget->property(ui::kThemePaletteProperty).isValid();
}

// The theme around the focused control in `window`, else the outermost theme there; none when the window
// carries none.
const QWidget* themedPageIn(QWidget* window) {
    if (QWidget* focused = QApplication::focusWidget(); focused && window->isAncestorOf(focused)) {
        for (const QWidget* w = focused; w; w = w->parentWidget()) {
            if (carriesTheme(w))
                return w;
        }
    }
    if (carriesTheme(window))
        return window;
    const QList<QWidget*> inWindow = window->findChildren<QWidget*>();
    const auto outermost = std::find_if(inWindow.cbegin(), inWindow.cend(), carriesTheme);
    return outermost == inWindow.cend() ? nullptr : *outermost;
}

// The page's sheet draws fields, buttons and scroll bars; the dialog's own background and its file views
// are given the theme's colours here, as under a style sheet they no longer take them from the palette.
QString dialogRules(const QPalette& theme) {
    return QStringLiteral(
               "QDialog { background: %1; }\n"
               "QAbstractItemView { background: %2; color: %3; alternate-background-color: %4;"
               " selection-background-color: %5; selection-color: %6; border: 1px solid %7; }\n"
               // A name being typed in the list (a new folder's) fits its row.
               "QAbstractItemView QLineEdit { border-radius: 0px; padding: 0px; }\n"
               "QHeaderView { background: %2; border: none; }\n"
               // The page's muted column titles are too faint on their band for names that must be read.
               "QHeaderView::section { color: %3; }\n"
               "QSplitter::handle { background: transparent; }\n")
        .arg(ui::styleSheetColor(theme.color(QPalette::Window)),
             ui::styleSheetColor(theme.color(QPalette::Base)),
             ui::styleSheetColor(theme.color(QPalette::Text)),
             ui::styleSheetColor(theme.color(QPalette::AlternateBase)),
             ui::styleSheetColor(theme.color(QPalette::Highlight)),
             ui::styleSheetColor(theme.color(QPalette::HighlightedText)),
             ui::styleSheetColor(theme.color(QPalette::Mid)));
}

// The dialog is a window of its own, outside the page that carries the program's theme: it takes the theme
// of the page in the window as it is when the dialog opens.
void dressLikeThePage(QFileDialog* dialog, QWidget* window) {
    const QWidget* page = window ? themedPageIn(window) : nullptr;
    if (!page)
        return;
    const auto theme = page->property(ui::kThemePaletteProperty).value<QPalette>();
    dialog->setPalette(theme);
    dialog->setStyleSheet(page->styleSheet() + dialogRules(theme));
}

}  // namespace

void FileDialogPresenter::present(QWidget* parent, const SaveDialogRequest& request, Done done) {
    createSaveDialog(parent, request, std::move(done))->open();
}

QStringList nameFilters(const QList<FileTypeGroup>& groups) {
    QStringList filters;
    for (const auto& group : groups) {
        QStringList patterns;
        for (const QString& extension : group.extensions)
            patterns << QStringLiteral("*.") + extension;
        if (patterns.isEmpty())
            patterns << QStringLiteral("*");
        filters << QStringLiteral("%1 (%2)").arg(group.label, patterns.join(QLatin1Char(' ')));
    }
    return filters;
}

QString saveDialogStartFolder(const QString& requested) {
    for (const QString& folder :
         {requested, QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)}) {
        if (!folder.isEmpty() && QFileInfo(folder).isDir())
            return folder;
    }
    return QDir::homePath();
}

QFileDialog* createSaveDialog(QWidget* parent, const SaveDialogRequest& request,
                              SaveDialogPresenter::Done done) {
    auto* dialog = new QFileDialog(parent);
    dialog->setAcceptMode(QFileDialog::AcceptSave);
    dialog->setFileMode(QFileDialog::AnyFile);
    dialog->setProxyModel(new FileListColumns(dialog));
    if (!request.typeGroups.isEmpty())
        dialog->setNameFilters(nameFilters(request.typeGroups));
    dialog->setDirectory(saveDialogStartFolder(request.initialDirectory));
    dressLikeThePage(dialog, parent);
    dialog->selectFile(request.suggestedName);
    QObject::connect(dialog, &QFileDialog::finished, dialog, [dialog, done = std::move(done)](int result) {
        const QStringList chosen = dialog->selectedFiles();
        const bool accepted = result == QDialog::Accepted && !chosen.isEmpty();
        dialog->deleteLater();
        done(accepted ? std::optional<QString>(chosen.constFirst()) : std::nullopt);
    });
    return dialog;
}

}  // namespace quillory::plugins
