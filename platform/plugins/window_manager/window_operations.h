#pragma once

#include <QColor>
#include <QVariant>
#include <QWidget>

#include <optional>
#include <stdexcept>

namespace quillory::plugins {

// A call whose arguments are missing or malformed.
class InvalidArguments : public std::invalid_argument {
public:
    using std::invalid_argument::invalid_argument;
};

// The window manager's ready-to-show step: what it applies, read from the call's arguments.
struct ReadyToShow {
    QSize size;
    std::optional<QRect> centerIn;  // the visible area of the display the window goes to the middle of
    QSize minimumSize;
    QString title;
    QColor background;  // the plugin's to paint; makeReadyToShow leaves it
};

// Throws InvalidArguments, before anything has changed, when a value is missing or malformed.
ReadyToShow readyToShowFrom(const QVariantMap& arguments);

// In this order: the system title bar hidden, out of full screen, un-maximised and restored, the size, the
// position, the minimum size and the title. In one go, so the window lays out and paints once.
void makeReadyToShow(QWidget& window, const ReadyToShow& steps);

// Runs one window-manager method on the window and gives its result; none when there is no such
// method. Throws InvalidArguments.
std::optional<QVariant> runWindowOperation(QWidget& window, const QString& method,
                                           const QVariantMap& arguments);

}  // namespace quillory::plugins
