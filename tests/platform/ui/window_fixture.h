#pragma once

#include "platform/ui/application_rules.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>

#include <memory>

namespace quillory::test {

// A shown top-level window with a page widget in it, the way the kit's widgets live in the program.
class WindowFixture : public ::testing::Test {
protected:
    void SetUp() override {
        ui::installApplicationRules(*qApp);
        window = std::make_unique<QWidget>();
        window->resize(800, 600);
        page = new QWidget(window.get());
        auto* layout = new QVBoxLayout(window.get());
        layout->addWidget(page);
        window->show();
        QApplication::setActiveWindow(window.get());
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    }

    std::unique_ptr<QWidget> window;
    QWidget* page = nullptr;
};

}  // namespace quillory::test
