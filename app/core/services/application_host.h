#pragma once

#include "app/core/services/startup_failure.h"
#include "app/core/theme/app_theme_mode.h"

#include <QCoroTask>
#include <QFuture>
#include <QWidget>

#include <memory>

namespace quillory {

namespace engine {
class AppContext;
}
namespace cloud {
class CloudApp;
}
namespace prefs {
class PreferencesStore;
}
namespace state {
class ProviderContainer;
class ProviderScope;
}  // namespace state
class QuilloryApp;

// The running application inside the engine's view: it starts the program step by step and then holds
// what lives for the whole run (the cloud clients, the preferences store, the state container and its
// scope) under the root view. A step that fails shows why, and the program then ends with exit code 1.
class ApplicationHost : public QWidget {
    Q_OBJECT
public:
    explicit ApplicationHost(engine::AppContext& context);
    ~ApplicationHost() override;

    QCoro::Task<> start();
    QuilloryApp* app() const { return app_; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void showPage(QWidget* page);
    void fail(const StartupFailure& failure);
    // The teacher's theme for the error page, read from the preferences even when they were not opened.
    AppThemeMode storedThemeMode() const;

    engine::AppContext& context_;
    std::unique_ptr<cloud::CloudApp> cloud_;
    std::unique_ptr<prefs::PreferencesStore> preferences_;
    std::unique_ptr<state::ProviderContainer> container_;
    std::unique_ptr<state::ProviderScope> scope_;
    QWidget* page_ = nullptr;
    QuilloryApp* app_ = nullptr;
    QFuture<int> fontsLoading_;
};

}  // namespace quillory
