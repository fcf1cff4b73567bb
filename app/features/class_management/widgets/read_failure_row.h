#pragma once

#include <QWidget>

#include <functional>

class QLabel;
class QPushButton;

namespace quillory {

// A record that could not be read, said where it would be shown, with "다시 시도" beside it.
class ReadFailureRow : public QWidget {
public:
    ReadFailureRow(std::function<void()> retry, QWidget* parent);

    // The reason, also the retry button's description for screen readers.
    void setText(const QString& text);
    QString text() const;

private:
    QLabel* text_;
    QPushButton* retry_;
};

}  // namespace quillory
