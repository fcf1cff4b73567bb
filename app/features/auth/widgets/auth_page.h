#pragma once

#include <QWidget>

class QPushButton;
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

    // A link-like button without a frame.
    QPushButton* textButton(const QString& text);
    // The page's main action: a filled button across the column.
    QPushButton* primaryButton(const QString& text);
    // A centred line of a question and a text button answering it, added to the column; gives the button.
    QPushButton* addQuestionRow(const QString& question, const QString& answer);

private:
    QWidget* body_;
    QVBoxLayout* column_;
};

}  // namespace quillory
