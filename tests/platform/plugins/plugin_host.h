#pragma once

#include "platform/engine/engine.h"
#include "tests/support/wait.h"

#include <QWidget>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace quillory::plugins {

// What the program gives the plug-ins: a top-level window with the engine's view in it, a messenger
// and registrars.
class PluginHostTest : public ::testing::Test {
protected:
    PluginHostTest() {
        window.setGeometry(40, 30, 400, 300);
        view->setGeometry(window.rect());
    }

    engine::PluginRegistrar* registrar(const QString& name) {
        registrars_.push_back(std::make_unique<engine::PluginRegistrar>(messenger, view, name));
        return registrars_.back().get();
    }

    QWidget window;
    QWidget* view = new QWidget(&window);
    engine::Messenger messenger;

private:
    // The plug-ins go before the messenger they serve.
    std::vector<std::unique_ptr<engine::PluginRegistrar>> registrars_;
};

// The error code a call fails with, or "no error".
template <typename Task>
QString errorCodeOf(Task task) {
    try {
        test::await(std::move(task));
    } catch (const engine::ChannelError& error) {
        return error.code();
    }
    return QStringLiteral("no error");
}

}  // namespace quillory::plugins
