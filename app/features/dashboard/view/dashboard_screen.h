#pragma once

#include <QWidget>

class QLabel;
class QStackedWidget;

namespace quillory {

class DashboardTopBar;

namespace state {
class Consumer;
}

// The home page at /dashboard: the top bar over a body that follows the school settings: a spinner
// while they load, a retry view when they failed (also after a value), else the cards for the teacher
// mode, in two columns when the body is wider than 600 and in one scrolling column otherwise.
class DashboardScreen : public QWidget {
    Q_OBJECT
public:
    explicit DashboardScreen(QWidget* parent = nullptr);

    DashboardTopBar* topBar() const { return topBar_; }
    // The arrangement shown now (nullptr while the settings load or failed).
    QWidget* arrangement() const { return arrangement_; }
    bool showsWideArrangement() const { return arrangement_ && wide_; }
    bool showsSpecialistArrangement() const { return arrangement_ && specialist_; }
    bool showsSpinner() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void refresh();
    void dropArrangement();

    state::Consumer* consumer_;
    DashboardTopBar* topBar_;
    QStackedWidget* body_;
    QLabel* errorReason_ = nullptr;
    QWidget* host_;
    QWidget* arrangement_ = nullptr;
    bool wide_ = false;
    bool specialist_ = false;
};

}  // namespace quillory
