#pragma once

#include "platform/engine/app_entry.h"
#include "platform/engine/engine_project.h"
#include "platform/engine/messenger.h"

#include <QLibrary>
#include <QPointer>
#include <QWidget>

#include <functional>
#include <memory>
#include <vector>

class QEvent;

namespace quillory::engine {

class Engine;

// What a plug-in registers with: its channels on the messenger and the engine's view. Objects a
// plug-in hands to `addPlugin` live as long as the registrar, that is, as long as the engine.
class PluginRegistrar {
public:
    PluginRegistrar(Engine& engine, QString name);
    PluginRegistrar(Messenger& messenger, QWidget* view, QString name);
    PluginRegistrar(const PluginRegistrar&) = delete;
    PluginRegistrar& operator=(const PluginRegistrar&) = delete;

    Messenger& messenger() { return messenger_; }
    // The engine's view; its window() is the program's top-level window once the view is embedded.
    QWidget* view() { return view_; }
    const QString& name() const { return name_; }
    void addPlugin(std::unique_ptr<QObject> plugin) { plugins_.push_back(std::move(plugin)); }

private:
    Messenger& messenger_;
    QPointer<QWidget> view_;
    QString name_;
    std::vector<std::unique_ptr<QObject>> plugins_;
};

// Runs the application code from its library and carries messages between it and the plug-ins.
class Engine final : private AppContext {
public:
    // Loads the application library of the project; nullptr with the reason in `error` when it cannot.
    static std::unique_ptr<Engine> create(const EngineProject& project, QString* error = nullptr);
    // Loads the project's application library ahead of `create`, which then finds it in place, so that its
    // loading can overlap other work of the start. A library that cannot be loaded is left to `create` to
    // report.
    static void preloadApplication(const EngineProject& project);
    ~Engine() override;

    Messenger& messenger() override { return messenger_; }
    bool isRunning() const { return view_ != nullptr; }

    // The registrar for a plug-in name; asking twice for one name is an error (nullptr).
    PluginRegistrar* registrarForPlugin(const QString& name);
    // The names registrars were given for, in the order they were asked for.
    QStringList registeredPluginNames() const;
    // Called once, on this thread, after the next frame has been drawn.
    void setNextFrameCallback(std::function<void()> callback);
    // Asks for a new frame; before the application has asked for its first one there is nothing to draw
    // and the request waits for it.
    void forceRedraw();
    // Offers a top-level window event; true when the engine consumed it.
    bool handleTopLevelWindowEvent(QEvent* event);
    void reloadSystemFonts();

private:
    friend class ViewController;
    friend class PluginRegistrar;
    explicit Engine(EngineProject project);
    bool load(QString* error);
    void run(QWidget* view);
    void drawFrame();

    QWidget* rootView() override { return view_; }
    QStringList arguments() const override { return project_.entrypointArguments; }
    QString assetsPath() const override { return project_.resolve(project_.assetsPath); }
    std::optional<QFuture<int>> shippedFontsLoading() const override { return project_.shippedFontsLoading; }
    void scheduleFrame() override;

    EngineProject project_;
    QLibrary library_;
    AppEntry entry_ = nullptr;
    Messenger messenger_;
    QPointer<QWidget> view_;
    // Declared after the messenger: plug-ins go before the channels they are registered on.
    std::vector<std::unique_ptr<PluginRegistrar>> registrars_;
    std::function<void()> nextFrameCallback_;
    bool framePending_ = false;
    bool applicationDraws_ = false;
};

// Owns the engine and its view; destroying it shuts both down.
class ViewController {
public:
    // Takes the engine; nullptr (with the engine destroyed) when the view cannot be made.
    static std::unique_ptr<ViewController> create(int width, int height, std::unique_ptr<Engine> engine);
    ~ViewController();

    Engine* engine() const { return engine_.get(); }
    QWidget* view() const { return view_.get(); }
    void forceRedraw() { engine_->forceRedraw(); }

private:
    ViewController() = default;
    std::unique_ptr<QWidget> view_;
    std::unique_ptr<Engine> engine_;
};

}  // namespace quillory::engine
