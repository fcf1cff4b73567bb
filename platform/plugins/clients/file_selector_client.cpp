/*
 * Sends a save-dialog request over the file-selector channel. The answered path, or null on
 * cancel, becomes an optional text that the caller awaits.
 */
#include "platform/plugins/clients/file_selector_client.h"

#include "platform/engine/messenger.h"
#include "platform/plugins/channel_names.h"
#include "platform/plugins/clients/channel_call.h"

namespace quillory::plugins {

QCoro::Task<std::optional<QString>> FileSelectorClient::getSaveLocation(
    const SaveLocationRequest& request) const {
    const QVariantMap arguments{{"suggestedName", request.suggestedName},
                                {"initialDirectory", request.initialDirectory},
                                {"typeGroups", typeGroupsValue(request.typeGroups)}};
    return convertResult<std::optional<QString>>(
        messenger_->invoke(channels::fileSelector, "getSaveLocation", arguments), [](const QVariant& path) {
            // A null answer means the user cancelled. Any other answer is read as the path text.
            return path.isNull() ? std::nullopt : std::optional<QString>(path.toString());
        });
}

}  // namespace quillory::plugins
