#pragma once

#include "app/data/models/work_log_entry.h"

#include <QWidget>

class QCheckBox;
class QLabel;
class QScrollArea;

namespace quillory {

namespace ui {
class FlowLayout;
class IconButton;
}  // namespace ui
class SimpleMarkdown;

// One entry in full: title with its completion box and edit button, the pills (category, dates), the
// formatted body. It is updated in place as the live list changes.
class WorkLogDetail : public QWidget {
    Q_OBJECT
public:
    explicit WorkLogDetail(QWidget* parent = nullptr);

    void setEntry(const WorkLogEntry& entry);
    const WorkLogEntry& entry() const { return entry_; }
    QCheckBox* completedBox() const { return completed_; }
    SimpleMarkdown* body() const { return body_; }

signals:
    void editRequested(const WorkLogEntry& entry);

private:
    void showPills();

    WorkLogEntry entry_;
    QLabel* title_;
    QCheckBox* completed_;
    ui::IconButton* edit_;
    QWidget* pills_;
    ui::FlowLayout* pillRow_;
    QScrollArea* scroll_;
    SimpleMarkdown* body_;
    QLabel* noBody_;
};

}  // namespace quillory
