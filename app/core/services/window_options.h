#pragma once

#include "platform/plugins/clients/window_manager_client.h"

#include <QColor>
#include <QCoroTask>
#include <QSize>
#include <QString>

namespace quillory {

// How the main window looks when the program starts.
struct WindowOptions {
    QSize size{1280, 800};
    QSize minimumSize{1024, 700};
    QColor background{QColor::fromRgba(0xFF202124)};
    QString title = QStringLiteral("Quillory");
};

// Hands the options to the window manager's ready-to-show step, which applies them in order: the system
// title bar hidden (the program draws its own), out of full screen, un-maximised and restored, the size,
// centred on the display under the pointer, the minimum size, the background and the title. Failures
// reach the caller.
QCoro::Task<> applyWindowOptions(plugins::WindowManagerClient windowManager, WindowOptions options);

// Shows the window and gives it focus; not waited for, failures only logged.
QCoro::Task<> showAndFocus(plugins::WindowManagerClient windowManager);

}  // namespace quillory
