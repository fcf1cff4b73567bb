#pragma once

#include <QObject>
#include <QPointer>
#include <QRect>
#include <QWidget>

#include <memory>

namespace quillory::host {

// The program's top-level window: created hidden and scaled for the monitor's DPI, hosting one child
// content view that always fills it; its destruction can end the event loop.
class WindowBase : public QObject {
public:
    WindowBase();
    ~WindowBase() override;

    // Replaces any earlier window of this object; false when the window or `handleCreated` fails.
    bool openWindow(const QString& title, QPoint origin, QSize size);
    bool showNormal();
    void teardown();
    void attachContent(QWidget* content);
    QRect clientArea() const;
    void setQuitWhenClosed(bool quit) { quitWhenClosed_ = quit; }
    QWidget* window() const { return window_.get(); }

    static int activeWindowCount() { return activeWindows; }

protected:
    // Every event of the window passes here first; true consumes it.
    virtual bool handleEvent(QEvent* event);
    virtual bool handleCreated() { return true; }
    virtual void handleDestroying() {}

    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void windowClosed();

    bool quitWhenClosed_ = false;
    std::unique_ptr<QWidget> window_;
    QPointer<QWidget> content_;
    static inline int activeWindows = 0;
};

}  // namespace quillory::host
