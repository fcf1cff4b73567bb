#pragma once

#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QRect>
#include <QSize>
#include <QString>
#include <QWidget>

#include <memory>

namespace quillory::host {

// The program's top-level window: created hidden and scaled for the monitor's DPI, hosting one child
// content view that always fills it; its closing can end the event loop.
class WindowBase : public QObject {
public:
    WindowBase();
    ~WindowBase() override;

    // Replaces any earlier window of this object; false when the window or `handleCreated` fails.
    bool openWindow(const QString& title, QPoint origin, QSize size);
    bool showNormal();
    // Restores a minimised window and puts it in front, with the keyboard focus.
    void bringToFront();
    void teardown();
    void attachContent(QWidget* content);
    QRect clientArea() const;
    void setQuitWhenClosed(bool quit) { quitWhenClosed_ = quit; }
    QWidget* window() const;

protected:
    // Every event of the window passes here first; true consumes it.
    virtual bool handleEvent(QEvent* event);
    virtual bool handleCreated() { return true; }
    virtual void handleDestroying() {}

private:
    class TopLevelWidget;

    void windowClosed(const QPointer<QWidget>& closing);

    bool quitWhenClosed_ = false;
    std::unique_ptr<TopLevelWidget> window_;
    QPointer<QWidget> content_;
};

}  // namespace quillory::host
