#pragma once

#include "platform/engine/messenger.h"
#include "platform/plugins/plugin_export.h"

#include <QColor>
#include <QObject>
#include <QPointer>
#include <QWidget>

#include <optional>
#include <vector>

namespace quillory::plugins {

// Serves the window-manager channels: the application places, styles and drives the program's
// top-level window, and hears when it is maximised or restored.
class WindowManagerPlugin final : public QObject {
public:
    explicit WindowManagerPlugin(engine::PluginRegistrar& registrar);
    ~WindowManagerPlugin() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Listener {
        int id;
        engine::EventSink sink;
    };

    QWidget* window() const;
    void watch(QWidget& window);
    void handle(const QString& method, const QVariant& arguments, const engine::MethodReply& reply);
    // The ready-to-show step, the background included.
    void readyToShow(QWidget& window, const QVariantMap& arguments);
    engine::StreamCancel listen(const engine::EventSink& sink);
    void publish(const QString& event);

    engine::Messenger& messenger_;
    QPointer<QWidget> view_;
    QPointer<QWidget> watched_;
    std::optional<QColor> background_;
    std::vector<Listener> listeners_;
    int nextListenerId_ = 0;
};

}  // namespace quillory::plugins

QUILLORY_PLUGIN_EXPORT void WindowManagerPluginRegisterWithRegistrar(
    quillory::engine::PluginRegistrar* registrar);
