#pragma once

#include "platform/engine/app_entry.h"
#include "platform/engine/engine_project.h"
#include "platform/engine/messenger.h"

#include <QLibrary>
#include <QPointer>
#include <QSet>
#include <QWidget>

#include <functional>
#include <memory>
#include <optional>

class QEvent;

namespace quillory::engine {

class Engine;

// What a plug-in registers with: its channels on the messenger and the engine's view.
class PluginRegistrar {
public:
    PluginRegistrar(Engine& engine, QString name) : engine_(engine), name_(std::move(name)) {}
    Messenger& messenger();
    QWidget* view();
    const QString& name() const { return name_; }

private:
    Engine& engine_;
    QString name_;
};

// Runs the application code from its library and carries messages between it and the plug-ins.
class Engine final : private AppContext {
public:
    // Loads the application library of the project; nullptr with the reason in `error` when it cannot.
    static std::unique_ptr<Engine> create(const EngineProject& project, QString* error = nullptr);
    ~Engine() override;

    Messenger& messenger() override { return messenger_; }
    bool isRunning() const { return view_ != nullptr; }

    // The registrar for a plug-in name; asking twice for one name is an error (nullptr).
    PluginRegistrar* registrarForPlugin(const QString& name);
    // Called once, on this thread, after the next frame has been drawn.
    void setNextFrameCallback(std::function<void()> callback);
    // Asks for a new frame.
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

    EngineProject project_;
    QLibrary library_;
    AppEntry entry_ = nullptr;
    Messenger messenger_;
    QPointer<QWidget> view_;
    std::vector<std::unique_ptr<PluginRegistrar>> registrars_;
    QSet<QString> registeredNames_;
    std::function<void()> nextFrameCallback_;
    bool framePending_ = false;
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
