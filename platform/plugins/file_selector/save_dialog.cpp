#include "platform/plugins/file_selector/save_dialog.h"

#include <QFileDialog>
#include <QStandardPaths>

namespace quillory::plugins {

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

QFileDialog* createSaveDialog(QWidget* parent, const SaveDialogRequest& request,
                              SaveDialogPresenter::Done done) {
    auto* dialog = new QFileDialog(parent);
    dialog->setAcceptMode(QFileDialog::AcceptSave);
    dialog->setFileMode(QFileDialog::AnyFile);
    if (!request.typeGroups.isEmpty())
        dialog->setNameFilters(nameFilters(request.typeGroups));
    dialog->setDirectory(request.initialDirectory.isEmpty()
                             ? QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)
                             : request.initialDirectory);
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
