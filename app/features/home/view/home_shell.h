#pragma once

#include "platform/ui/theme.h"

#include <QWidget>

namespace quillory {

namespace state {
class Consumer;
}
class CustomTitleBar;
class DemoBanner;
class RightSidebar;
class ShellBody;
class UpdateBanner;

// The frame around every signed-in page: the title bar, the demo and update banners, and below them the
// page between the left and the right sidebar. The shell stays while its pages change.
class HomeShell : public QWidget {
    Q_OBJECT
public:
    // Made at its parent's size and themed before its widgets are, so that each is styled once, at the
    // text scale of that width.
    explicit HomeShell(ui::ThemePtr baseTheme, QWidget* parent = nullptr);

    // The route's matched location and the page shown for it (taken; the previous page goes).
    void setLocation(const QString& location);
    const QString& location() const { return location_; }
    void setPage(QWidget* page);
    QWidget* page() const;
    // Where the pages are made (see createScreen).
    QWidget* pageHost() const;
    // The theme the shell scales its text in.
    void setBaseTheme(ui::ThemePtr theme);
    ShellBody* body() const { return body_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void refresh();
    void applyScale(double scale);
    // What the first frame does not need: the update check (its banner) and the legacy-data migration.
    void startBackgroundWork();

    state::Consumer* consumer_;
    CustomTitleBar* titleBar_ = nullptr;
    DemoBanner* demoBanner_ = nullptr;
    UpdateBanner* updateBanner_ = nullptr;
    ShellBody* body_ = nullptr;
    RightSidebar* rightSidebar_ = nullptr;
    QString location_;
    ui::ThemePtr baseTheme_;
    double scale_ = 1;
    bool backgroundStarted_ = false;
};

}  // namespace quillory
