/*
 * Turns window-manager method names into actions on a QWidget window. A static table maps each
 * name to a function that takes the window and the call's argument map and returns a QVariant,
 * null for pure actions; runWindowOperation looks a name up and reports an unknown one as none.
 * Argument checks throw InvalidArguments for the caller to turn into an error reply. The
 * ready-to-show step is split in two: readyToShowFrom reads and checks every value, then
 * makeReadyToShow applies them, so a bad call changes nothing.
 */
#include "platform/plugins/window_manager/window_operations.h"

#include "platform/plugins/geometry_values.h"

#include <QHash>
#include <QWindow>

#include <functional>

namespace quillory::plugins {
namespace {

using Operation = std::function<QVariant(QWidget& window, const QVariantMap& arguments)>;

// QSize::isEmpty is true when either side is zero or below, so {"width": 800, "height": 0} is
// rejected just like a missing field.
QSize requireSize(const QVariantMap& arguments) {
    const auto size = sizeFrom(arguments);
    if (!size || size->isEmpty())
        throw InvalidArguments("a positive width and height are needed");
    return *size;
}

void changeState(QWidget& window, Qt::WindowStates state, bool on) {
    // Only the given bits change: a window that is maximised and full screen, given FullScreen and
    // false, stays maximised.
    window.setWindowState(on ? window.windowState() | state : window.windowState() & ~state);
}

// The system title bar goes; the window keeps the functions of its buttons (taskbar minimise, snap).
void hideTitleBar(QWidget& window) {
    // Read before setWindowFlags, which hides a shown window.
    const bool visible = window.isVisible();
    window.setWindowFlags(Qt::Window | Qt::FramelessWindowHint | Qt::WindowSystemMenuHint |
                          Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint);
    // Changing the flags hides a shown window.
    if (visible)
        window.show();
}

Qt::Edges edgesFrom(const QVariant& value) {
    static const QHash<QString, Qt::Edge> names{
        {"top", Qt::TopEdge}, {"bottom", Qt::BottomEdge}, {"left", Qt::LeftEdge}, {"right", Qt::RightEdge}};
    // ["top", "left"] gives TopEdge|LeftEdge; a repeated name adds nothing, and an empty list
    // leaves no edge and is rejected below.
    Qt::Edges edges;
    for (const QString& name : value.toStringList()) {
        const auto edge = names.constFind(name);
        if (edge == names.cend())
            throw InvalidArguments("unknown edge");
        edges |= *edge;
    }
    if (!edges)
        throw InvalidArguments("no edge");
    return edges;
}

bool startSystemResize(QWidget& window, Qt::Edges edges) {
    // A widget without a native window handle, or a platform that declines, answers false; the
    // caller learns the move or resize did not start.
    QWindow* handle = window.windowHandle();
    return handle && handle->startSystemResize(edges);
}

bool startSystemMove(QWidget& window) {
    QWindow* handle = window.windowHandle();
    return handle && handle->startSystemMove();
}

// An operation that answers nothing.
template <typename Run>
Operation action(Run run) {
    // The lambda holds its own copy of run, so each table entry keeps its action after action
    // returns.
    return [run](QWidget& window, const QVariantMap& arguments) {
        run(window, arguments);
        return QVariant();
    };
}

const QHash<QString, Operation>& operations() {
    using Args = const QVariantMap&;
    // A function-local static, built once on first use and only read afterwards.
    static const QHash<QString, Operation> table{
        {"isFullScreen", [](QWidget& w, Args) { return QVariant(w.isFullScreen()); }},
        {"isMaximized", [](QWidget& w, Args) { return QVariant(w.isMaximized()); }},
        {"isMinimized", [](QWidget& w, Args) { return QVariant(w.isMinimized()); }},
        {"getBounds", [](QWidget& w, Args) { return QVariant(rectValue(w.frameGeometry())); }},
        {"close", [](QWidget& w, Args) { return QVariant(w.close()); }},
        {"startSystemMove", [](QWidget& w, Args) { return QVariant(startSystemMove(w)); }},
        {"startSystemResize",
         [](QWidget& w, Args a) { return QVariant(startSystemResize(w, edgesFrom(a.value("edges")))); }},
        {"hideTitleBar", action([](QWidget& w, Args) { hideTitleBar(w); })},
        {"setFullScreen",
         action([](QWidget& w, Args a) { changeState(w, Qt::WindowFullScreen, a.value("value").toBool()); })},
        {"maximize", action([](QWidget& w, Args) { w.showMaximized(); })},
        {"unmaximize", action([](QWidget& w, Args) { changeState(w, Qt::WindowMaximized, false); })},
        {"minimize", action([](QWidget& w, Args) { w.showMinimized(); })},
        {"restore", action([](QWidget& w, Args) { changeState(w, Qt::WindowMinimized, false); })},
        {"show", action([](QWidget& w, Args) { w.show(); })},
        {"focus", action([](QWidget& w, Args) {
             // Raised first so the window is on top as it becomes the active one.
             w.raise();
             w.activateWindow();
         })},
        {"setPosition", action([](QWidget& w, Args a) {
             const auto position = pointFrom(a);
             // Any integers pass, negative ones included; only a missing or non-numeric x or y is
             // rejected.
             if (!position)
                 throw InvalidArguments("x and y are needed");
             w.move(*position);
         })},
        {"setSize", action([](QWidget& w, Args a) { w.resize(requireSize(a)); })},
        {"setMinimumSize", action([](QWidget& w, Args a) { w.setMinimumSize(requireSize(a)); })},
        {"setTitle", action([](QWidget& w, Args a) { w.setWindowTitle(a.value("title").toString()); })},
    };
    return table;
}

}  // namespace

ReadyToShow readyToShowFrom(const QVariantMap& arguments) {
    // Both sizes are nested maps such as {"size": {"width": 800, "height": 600}}; brace
    // initialisation evaluates left to right, so a bad "size" throws before "minimumSize" is read.
    ReadyToShow steps{requireSize(arguments.value("size").toMap()), std::nullopt,
                      requireSize(arguments.value("minimumSize").toMap()),
                      arguments.value("title").toString()};
    // "centerIn" may be absent, which leaves the position alone, but when present it must have all
    // four numbers.
    if (arguments.contains("centerIn")) {
        steps.centerIn = rectFrom(arguments.value("centerIn"));
        if (!steps.centerIn)
            throw InvalidArguments("the area to centre in needs x, y, width and height");
    }
    bool isColor = false;
    // Unlike setBackgroundColor, a missing or non-numeric "argb" is an error here.
    steps.background = QColor::fromRgba(arguments.value("argb").toUInt(&isColor));
    if (!isColor)
        throw InvalidArguments("the background needs an argb value");
    return steps;
}

void makeReadyToShow(QWidget& window, const ReadyToShow& steps) {
    hideTitleBar(window);
    // All three states are cleared first so the size and position below apply to the normal,
    // restored window.
    changeState(window, Qt::WindowFullScreen | Qt::WindowMaximized | Qt::WindowMinimized, false);
    window.resize(steps.size);
    if (steps.centerIn)
        window.move(centeredIn(*steps.centerIn, window.frameGeometry().size()));
    window.setMinimumSize(steps.minimumSize);
    window.setWindowTitle(steps.title);
}

std::optional<QVariant> runWindowOperation(QWidget& window, const QString& method,
                                           const QVariantMap& arguments) {
    const auto operation = operations().constFind(method);
    // None lets the caller answer not-implemented instead of an error.
    if (operation == operations().cend())
        return std::nullopt;
    return (*operation)(window, arguments);
}

}  // namespace quillory::plugins
