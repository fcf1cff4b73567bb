#pragma once

#include <QWidget>

class QLabel;

namespace quillory {

class DashboardBadge;

namespace state {
class Consumer;
}

// The dashboard's bar: today's date, the school (to the settings) and, wide and with settings, the class
// or the specialist's counts (to class set-up). Dragging it moves the window. Narrow (600 or less of its
// own width) it leaves room at its start for the shell's menu button.
class DashboardTopBar : public QWidget {
    Q_OBJECT
public:
    static constexpr int kHeight = 60;
    static constexpr int kLeadIn = 44;

    explicit DashboardTopBar(QWidget* parent = nullptr);

    bool isNarrow() const { return narrow_; }
    QLabel* dateLabel() const { return date_; }
    DashboardBadge* schoolBadge() const { return school_; }
    // The mode badges shown now, in order.
    QList<DashboardBadge*> modeBadges() const;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void refresh();

    state::Consumer* consumer_;
    bool narrow_ = false;
    QWidget* leadIn_;
    QLabel* date_;
    DashboardBadge* school_;
    DashboardBadge* classBadge_;
    DashboardBadge* modeBadge_;
    DashboardBadge* classCount_;
    DashboardBadge* subjectCount_;
};

}  // namespace quillory
