#pragma once

#include <QWidget>

class QVBoxLayout;

namespace quillory {

// The frame of the sign-in and sign-up pages: the window's own title bar, then a page on the background
// colour whose content is a centred column at most 420 px wide that scrolls when the window is small.
class AuthPage : public QWidget {
    Q_OBJECT
public:
    static constexpr int kColumnWidth = 420;

    explicit AuthPage(QWidget* parent = nullptr);

protected:
    QVBoxLayout* column() const { return column_; }
    // The page below the title bar, for what sits in its corners.
    QWidget* body() const { return body_; }
    void paintEvent(QPaintEvent* event) override;

private:
    QWidget* body_;
    QVBoxLayout* column_;
};

}  // namespace quillory
