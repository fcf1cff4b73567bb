#include "platform/plugins/file_selector/save_dialog.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QStandardPaths>

#include <algorithm>

namespace quillory::plugins {
namespace {

// A widget the program's theme was applied to: it carries both a palette and a style sheet of its own (a
// button dressed by a style sheet alone is not one).
bool carriesTheme(const QWidget* widget) {
    return widget->testAttribute(Qt::WA_SetPalette) && !widget->styleSheet().isEmpty();
}

// The dialog is a window of its own, outside the page that carries the program's theme: it takes the theme
// around the focused control there, or else the outermost theme in the window.
void dressLikeThePage(QFileDialog* dialog, QWidget* window) {
    if (!window)
        return;
    QWidget* themed = nullptr;
    if (QWidget* focused = QApplication::focusWidget(); focused && window->isAncestorOf(focused)) {
        for (QWidget* w = focused; w && !themed; w = w->parentWidget())
            themed = carriesTheme(w) ? w : nullptr;
    }
    if (!themed) {
        const QList<QWidget*> inWindow = window->findChildren<QWidget*>();
        const auto outermost = std::find_if(inWindow.cbegin(), inWindow.cend(), carriesTheme);
        themed = outermost == inWindow.cend() ? nullptr : *outermost;
    }
    if (!themed)
        return;
    dialog->setPalette(themed->palette());
    dialog->setStyleSheet(themed->styleSheet());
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
