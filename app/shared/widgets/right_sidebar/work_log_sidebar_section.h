#pragma once

#include <QWidget>

class QVBoxLayout;

namespace quillory {

namespace state {
class Consumer;
}

// "업무": the eight newest work logs (a category chip, the title, struck through when done) and how many
// more there are. Usable in any side panel.
class WorkLogSidebarSection : public QWidget {
    Q_OBJECT
public:
    static constexpr int kShownRows = 8;

    explicit WorkLogSidebarSection(QWidget* parent = nullptr);

private:
    void refresh();

    state::Consumer* consumer_;
    QVBoxLayout* rows_;
};

}  // namespace quillory
