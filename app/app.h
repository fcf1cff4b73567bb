#pragma once

#include "app/core/theme/app_theme_mode.h"
#include "app/features/home/view/home_shell.h"
#include "platform/router/router.h"
#include "platform/ui/theme.h"

#include <QPointer>
#include <QWidget>

#include <memory>

namespace quillory {

namespace state {
class Consumer;
}

// The root view: shows the router's page (a page of its own, or the shell with its page inside) in the
// theme the theme mode picks.
class QuilloryApp : public QWidget {
    Q_OBJECT
public:
    explicit QuilloryApp(QWidget* parent = nullptr);
    ~QuilloryApp() override;

    HomeShell* shell() const { return shell_; }
    QWidget* currentPage() const { return current_; }

protected:
    bool event(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void refresh();
    void applyTheme(ui::ThemePtr theme);
    void showRoute(const router::RouterState& state);
    void replaceCurrent(QWidget* page);

    state::Consumer* consumer_;
    std::shared_ptr<router::Router> router_;
    std::optional<AppThemeMode> mode_;
    ui::ThemePtr theme_;
    QWidget* current_ = nullptr;
    QPointer<HomeShell> shell_;
};

}  // namespace quillory
