#pragma once

#include <QCoroTask>
#include <QWidget>

class QLabel;
class QPushButton;

namespace quillory {

namespace state {
class Consumer;
}

// The bar under the title bar that tells a demo user that nothing is saved and offers to sign up.
// Takes no room for anyone else.
class DemoBanner : public QWidget {
    Q_OBJECT
public:
    static constexpr int kCompactBelowWidth = 600;

    explicit DemoBanner(QWidget* parent = nullptr);
    bool isCompact() const { return compact_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void refresh();
    void setCompact(bool compact);
    QCoro::Task<> leaveDemoForSignUp();

    state::Consumer* consumer_;
    QLabel* text_;
    QPushButton* signUp_;
    bool compact_ = false;
};

}  // namespace quillory
