#pragma once

#include "app/core/services/startup_failure.h"

#include <QWidget>

class QLabel;

namespace quillory {

// What the window shows when the program could not start: what happened and what to do, the technical
// text under "자세히", and a button that ends the program with a failure exit code.
class StartupErrorPage : public QWidget {
    Q_OBJECT
public:
    static constexpr int kExitCode = 1;

    explicit StartupErrorPage(const StartupFailure& failure, QWidget* parent = nullptr);

private:
    QLabel* details_;
};

}  // namespace quillory
