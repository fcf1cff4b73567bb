#pragma once

#include <QStringList>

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
};

// The one C entry the application library exports.
inline constexpr const char* kAppEntrySymbol = "quillory_app_main";
using AppEntry = int (*)(AppContext* context);

}  // namespace quillory::engine
