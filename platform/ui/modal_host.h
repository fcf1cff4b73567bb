#pragma once

#include "platform/ui/dialog.h"

#include <QCoroTask>
#include <QList>
#include <QPointer>
#include <QWidget>

namespace quillory::ui {

// One dialog over a window: the scrim covering the whole window and the dialog on it. Newer layers stack
// above older ones; focus stays inside the topmost dialog while it is open.
class ModalLayer : public QWidget {
    Q_OBJECT
public:
    ModalLayer(QWidget* window, Dialog* dialog);
    ~ModalLayer() override;
    Dialog* dialog() const { return dialog_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void placeDialog();
    void finishLayer();

    Dialog* dialog_;
    QPointer<QWidget> previousFocus_;
};

// Shows the dialog in a new layer over the window of `context` and resolves with its result.
QCoro::Task<QVariant> presentInWindow(QWidget* context, Dialog* dialog);

// The dialogs open over the window of `context`, the topmost last.
QList<Dialog*> openDialogs(const QWidget* context);

// True when the widget sits inside a dialog, a bottom sheet, a pop-up menu or a drop-down list.
bool isInsidePopup(const QWidget* widget);

}  // namespace quillory::ui
