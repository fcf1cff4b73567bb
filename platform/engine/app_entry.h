#pragma once

#include <QFuture>
#include <QStringList>

#include <optional>

class QWidget;

namespace quillory::engine {

class Messenger;

// What the engine hands to the application code when it runs it.
class AppContext {
public:
    virtual ~AppContext() = default;
    virtual Messenger& messenger() = 0;
    // The engine's view: the application puts its root view inside it.
    virtual QWidget* rootView() = 0;
    virtual QStringList arguments() const = 0;
    virtual QString assetsPath() const = 0;
    // The registration of the fonts in the assets' "fonts" folder if the host has started it; otherwise the
    // application registers them itself.
    virtual std::optional<QFuture<int>> shippedFontsLoading() const { return std::nullopt; }
    // Asks for a frame of the root view. The engine draws none before the application's first request, so
    // the window first appears with the application's content rather than an empty view.
    virtual void scheduleFrame() = 0;
};

// The one C entry the application library exports.
inline constexpr const char* kAppEntrySymbol = "quillory_app_main";
using AppEntry = int (*)(AppContext* context);

}  // namespace quillory::engine
