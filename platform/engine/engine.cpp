#include "platform/engine/engine.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFileInfo>

#include <cstdio>

namespace quillory::engine {

PluginRegistrar::PluginRegistrar(Engine& engine, QString name)
    : PluginRegistrar(engine.messenger(), engine.rootView(), std::move(name)) {}

PluginRegistrar::PluginRegistrar(Messenger& messenger, QWidget* view, QString name)
    : messenger_(messenger), view_(view), name_(std::move(name)) {}

namespace {

// The application library as the engine loads it: every symbol bound at once, so that the first calls into
// it do not stop to look them up.
void pointAtApplication(QLibrary& library, const EngineProject& project) {
    library.setFileName(project.resolve(project.aotLibraryPath));
    library.setLoadHints(QLibrary::ResolveAllSymbolsHint);
}

}  // namespace

Engine::Engine(EngineProject project) : project_(std::move(project)) {}

Engine::~Engine() = default;

std::unique_ptr<Engine> Engine::create(const EngineProject& project, QString* error) {
    std::unique_ptr<Engine> engine(new Engine(project));
    QString reason;
    if (!engine->load(&reason)) {
        if (error)
            *error = reason;
        return nullptr;
    }
    return engine;
}

void Engine::preloadApplication(const EngineProject& project) {
    // Qt keeps one loaded instance per file: it stays loaded after this handle goes, until unloaded.
    QLibrary library;
    pointAtApplication(library, project);
    library.load();
}

bool Engine::load(QString* error) {
    const QString path = project_.resolve(project_.aotLibraryPath);
    if (!QFileInfo::exists(path)) {
        *error = QStringLiteral("Application library not found: %1").arg(path);
        return false;
    }
    pointAtApplication(library_, project_);
    if (!library_.load()) {
        *error = QStringLiteral("Cannot load %1: %2").arg(path, library_.errorString());
        return false;
    }
    const char* symbol = project_.entrypoint.isEmpty() ? kAppEntrySymbol : project_.entrypoint.constData();
    entry_ = reinterpret_cast<AppEntry>(library_.resolve(symbol));
    if (!entry_) {
        *error = QStringLiteral("%1 has no entry %2").arg(path, QString::fromLatin1(symbol));
        return false;
    }
    return true;
}

void Engine::run(QWidget* view) {
    view_ = view;
    // The application starts from the event loop, after the host has registered its plug-ins.
    QMetaObject::invokeMethod(
        &messenger_,
        [this] {
            if (view_ && entry_(this) != 0)
                std::fprintf(stderr, "The application code failed to start.\n");
        },
        Qt::QueuedConnection);
}

PluginRegistrar* Engine::registrarForPlugin(const QString& name) {
    if (!isRunning()) {
        std::fprintf(stderr,
                     "Cannot get plugin registrar on an engine that isn't running; call Run first.\n");
        return nullptr;
    }
    if (registeredPluginNames().contains(name)) {
        std::fprintf(stderr, "A plugin named %s is already registered.\n", qPrintable(name));
        return nullptr;
    }
    registrars_.push_back(std::make_unique<PluginRegistrar>(*this, name));
    return registrars_.back().get();
}

QStringList Engine::registeredPluginNames() const {
    QStringList names;
    for (const auto& registrar : registrars_)
        names << registrar->name();
    return names;
}

void Engine::setNextFrameCallback(std::function<void()> callback) {
    nextFrameCallback_ = std::move(callback);
}

void Engine::scheduleFrame() {
    applicationDraws_ = true;
    forceRedraw();
}

void Engine::forceRedraw() {
    if (!applicationDraws_ || framePending_)
        return;
    framePending_ = true;
    QMetaObject::invokeMethod(
        &messenger_, [this] { drawFrame(); }, Qt::QueuedConnection);
}

// Makes the view ready to paint (polished and laid out), so the window shows it whole from its first
// paint. Drawing it off screen as well would only be thrown away: the window paints it when shown.
void Engine::drawFrame() {
    framePending_ = false;
    if (!view_)
        return;
    view_->ensurePolished();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    if (auto callback = std::exchange(nextFrameCallback_, nullptr))
        callback();
}

bool Engine::handleTopLevelWindowEvent(QEvent* event) {
    // The view is an ordinary child widget and needs none of the window's events; they pass through.
    Q_UNUSED(event);
    return false;
}

void Engine::reloadSystemFonts() {
    // Qt has already told every widget about the new fonts; the view only needs laying out and a frame.
    if (!view_)
        return;
    view_->updateGeometry();
    view_->update();
    forceRedraw();
}

ViewController::~ViewController() {
    // The application's views go first, while the engine they talk to still exists.
    view_.reset();
    engine_.reset();
}

std::unique_ptr<ViewController> ViewController::create(int width, int height,
                                                       std::unique_ptr<Engine> engine) {
    if (!engine || width < 0 || height < 0) {
        std::fprintf(stderr, "Failed to create view controller.\n");
        return nullptr;
    }
    std::unique_ptr<ViewController> controller(new ViewController);
    controller->view_ = std::make_unique<QWidget>();
    controller->view_->setObjectName(QStringLiteral("engineView"));
    controller->view_->resize(width, height);
    controller->engine_ = std::move(engine);
    controller->engine_->run(controller->view_.get());
    return controller;
}

}  // namespace quillory::engine
