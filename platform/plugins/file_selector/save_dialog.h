#pragma once

#include "platform/plugins/file_selector/file_type_group.h"

#include <functional>
#include <optional>

class QFileDialog;
class QWidget;

namespace quillory::plugins {

struct SaveDialogRequest {
    QString suggestedName;
    QString initialDirectory;  // empty: see saveDialogStartFolder
    QList<FileTypeGroup> typeGroups;
};

// Shows the save-file dialog without blocking and reports the chosen path, or none when cancelled.
class SaveDialogPresenter {
public:
    using Done = std::function<void(std::optional<QString> path)>;
    virtual ~SaveDialogPresenter() = default;
    virtual void present(QWidget* parent, const SaveDialogRequest& request, Done done) = 0;
};

// The system's save-file dialog through QFileDialog, modal to its parent window.
class FileDialogPresenter final : public SaveDialogPresenter {
public:
    void present(QWidget* parent, const SaveDialogRequest& request, Done done) override;
};

// The type list as QFileDialog name filters: "Excel (xlsx) (*.xlsx)", "All files (*)".
QStringList nameFilters(const QList<FileTypeGroup>& groups);

// Where the dialog starts: the requested folder, else the user's documents folder, else the home folder
// (a folder that does not exist is passed over).
QString saveDialogStartFolder(const QString& requested);

// A configured dialog, in the look of the page it opens over, that reports to `done` when it finishes and
// then deletes itself; not yet shown.
QFileDialog* createSaveDialog(QWidget* parent, const SaveDialogRequest& request,
                              SaveDialogPresenter::Done done);

}  // namespace quillory::plugins
