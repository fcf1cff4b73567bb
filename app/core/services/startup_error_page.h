#pragma once

#include <QWidget>

namespace quillory {

// What the window shows when the program could not start: the reason, and a button that ends the
// program with a failure exit code.
class StartupErrorPage : public QWidget {
    Q_OBJECT
public:
    static constexpr int kExitCode = 1;

    explicit StartupErrorPage(const QString& reason, QWidget* parent = nullptr);
};

}  // namespace quillory
