#pragma once

#include "host/window_base.h"
#include "platform/engine/engine.h"

#include <memory>

namespace quillory::host {

// The main window: runs the engine with the application code, registers the plug-ins, and shows
// itself once the engine has drawn its first frame.
class EngineWindow final : public WindowBase {
public:
    explicit EngineWindow(engine::EngineProject project);
    ~EngineWindow() override;

    engine::ViewController* viewController() const { return controller_.get(); }

protected:
    bool handleEvent(QEvent* event) override;
    bool handleCreated() override;
    void handleDestroying() override;

private:
    engine::EngineProject project_;
    std::unique_ptr<engine::ViewController> controller_;
};

}  // namespace quillory::host
