/*
 * Registers a handler on the file-selector channel. It answers getSaveLocation by building a
 * SaveDialogRequest and showing the presenter's dialog, and replies when the dialog finishes.
 * Every other method answers not-implemented.
 */
#include "platform/plugins/file_selector/file_selector_plugin.h"

#include "platform/engine/engine.h"
#include "platform/plugins/channel_names.h"

namespace quillory::plugins {

FileSelectorPlugin::FileSelectorPlugin(engine::PluginRegistrar& registrar,
                                       std::unique_ptr<SaveDialogPresenter> presenter)
    : messenger_(registrar.messenger()), view_(registrar.view()), presenter_(std::move(presenter)) {
    messenger_.setMethodHandler(
        channels::fileSelector,
        [this](const QString& method, const QVariant& arguments, const engine::MethodReply& reply) {
            handle(method, arguments, reply);
        });
}

FileSelectorPlugin::~FileSelectorPlugin() {
    // The handler captures this, so it is cleared before the plugin goes away.
    messenger_.setMethodHandler(channels::fileSelector, nullptr);
}

void FileSelectorPlugin::handle(const QString& method, const QVariant& arguments,
                                const engine::MethodReply& reply) {
    if (method != QLatin1String("getSaveLocation")) {
        reply.notImplemented();
        return;
    }
    const QVariantMap map = arguments.toMap();
    // Missing keys read as empty text and an empty list of type groups.
    const SaveDialogRequest request{map.value("suggestedName").toString(),
                                    map.value("initialDirectory").toString(),
                                    typeGroupsFrom(map.value("typeGroups"))};
    // view_ is a QPointer, so a destroyed view gives the dialog no parent instead of a dangling
    // one.
    QWidget* parent = view_ ? view_->window() : nullptr;
    // The reply is copied into the callback, so it can be answered after handle returns. A chosen
    // path is answered as text and a cancel as null.
    presenter_->present(parent, request, [reply](std::optional<QString> path) {
        reply.success(path ? QVariant(*path) : QVariant());
    });
}

}  // namespace quillory::plugins

// Gives the registrar a plugin that uses the QFileDialog presenter.
void FileSelectorPluginRegisterWithRegistrar(quillory::engine::PluginRegistrar* registrar) {
    registrar->addPlugin(std::make_unique<quillory::plugins::FileSelectorPlugin>(
        *registrar, std::make_unique<quillory::plugins::FileDialogPresenter>()));
}
