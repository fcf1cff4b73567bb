#pragma once

#include "platform/plugins/file_selector/file_type_group.h"

#include <QCoroTask>
#include <QString>

#include <optional>

namespace quillory::engine {
class Messenger;
}

namespace quillory::plugins {

struct SaveLocationRequest {
    QString suggestedName;
    QList<FileTypeGroup> typeGroups;
    QString initialDirectory;  // empty: the user's documents folder
};

// The save-file dialog of the file-selector plug-in.
//
// Channel "quillory/file_selector", method "getSaveLocation" with
//   {"suggestedName": text, "initialDirectory": text, "typeGroups": [{"label": text, "extensions": [text]}]}
// answers the chosen path as text, or null when the user cancelled.
class FileSelectorClient {
public:
    explicit FileSelectorClient(engine::Messenger& messenger) : messenger_(&messenger) {}

    // The path the user chose (not yet written), or none when the dialog was cancelled.
    QCoro::Task<std::optional<QString>> getSaveLocation(const SaveLocationRequest& request) const;

private:
    engine::Messenger* messenger_;
};

}  // namespace quillory::plugins
