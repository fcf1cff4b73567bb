/*
 * Declares the plugin that owns a save-dialog presenter and serves the file-selector channel
 * through the registrar's messenger, together with its exported registration function.
 */
#pragma once

#include "platform/plugins/file_selector/save_dialog.h"
#include "platform/plugins/plugin_export.h"

#include <QObject>
#include <QPointer>
#include <QWidget>

#include <memory>

namespace quillory::engine {
class Messenger;
class MethodReply;
}  // namespace quillory::engine

namespace quillory::plugins {

// Serves the file-selector channel with the save-file dialog, shown over the program's window.
class FileSelectorPlugin final : public QObject {
public:
    FileSelectorPlugin(engine::PluginRegistrar& registrar, std::unique_ptr<SaveDialogPresenter> presenter);
    ~FileSelectorPlugin() override;

private:
    void handle(const QString& method, const QVariant& arguments, const engine::MethodReply& reply);

    // Held by reference, so the messenger must outlive the plugin, whose destructor still uses it.
    engine::Messenger& messenger_;
    // A QPointer, so it reads as null once the view is destroyed.
    QPointer<QWidget> view_;
    std::unique_ptr<SaveDialogPresenter> presenter_;
};

}  // namespace quillory::plugins

QUILLORY_PLUGIN_EXPORT void FileSelectorPluginRegisterWithRegistrar(
    quillory::engine::PluginRegistrar* registrar);
