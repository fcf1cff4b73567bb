#pragma once

#include "app/core/services/platform_clients.h"
#include "platform/core/app_exception.h"
#include "platform/plugins/clients/file_selector_client.h"
#include "platform/state/provider.h"

#include <QByteArray>
#include <QCoroTask>
#include <QList>
#include <QString>

#include <optional>

namespace quillory {

// Why an export was not saved. Codes: "save-dialog-failed" (the save dialog could not be shown),
// "write-failed" (the file could not be written).
class ExportError : public AppException {
public:
    ExportError(QString code, QString message);
};

// The one way the program writes a file for the user: the save-file dialog, then the bytes.
class ExportService {
public:
    explicit ExportService(plugins::FileSelectorClient fileSelector) : fileSelector_(fileSelector) {}

    // The chosen path once the bytes are on disk (replacing a file there), or none when the user cancelled.
    // Throws ExportError when the save dialog fails or the file cannot be written whole; a file already at
    // the path is then left as it was.
    QCoro::Task<std::optional<QString>> saveFile(QByteArray bytes, QString mimeType, QString fileName) const;

    // What the dialog offers for a file: the workbook or the PDF group, else all files.
    static QList<plugins::FileTypeGroup> typeGroupsFor(const QString& mimeType, const QString& fileName);

private:
    plugins::FileSelectorClient fileSelector_;
};

extern const state::Provider<ExportService> exportServiceProvider;

}  // namespace quillory
