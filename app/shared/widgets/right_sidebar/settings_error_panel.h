#pragma once

#include <QWidget>

namespace quillory {

// Shown in the right sidebar when the school settings could not be loaded: why, and "다시 시도".
class SettingsErrorPanel : public QWidget {
    Q_OBJECT
public:
    explicit SettingsErrorPanel(QWidget* parent = nullptr);
};

}  // namespace quillory
