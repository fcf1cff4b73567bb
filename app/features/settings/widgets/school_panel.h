#pragma once

#include "app/data/models/school_settings.h"

#include <QWidget>

class QLabel;
class QPushButton;

namespace quillory {

namespace state {
template <typename T>
class AsyncValue;
}

// The chosen school (its name, its education office and kind) with the button "변경", or a prompt with
// the button "학교 검색"; empty while the settings load and a short note when they failed.
class SchoolPanel : public QWidget {
    Q_OBJECT
public:
    explicit SchoolPanel(QWidget* parent = nullptr);

    void setSettings(const state::AsyncValue<SchoolSettings>& settings);

signals:
    void selectRequested();

protected:
    void changeEvent(QEvent* event) override;

private:
    void applyIcon();

    QLabel* title_;
    QLabel* detail_;
    QPushButton* button_;
    bool hasSchool_ = false;
};

}  // namespace quillory
