#pragma once

#include <QStackedWidget>

#include <functional>

class QLabel;
class QPushButton;

namespace quillory {

class GlyphLabel;

// The body of a panel that shows a live list: a spinner while the list loads, a centred line (with an
// optional icon above it) when it failed or holds nothing, or a failed read with "다시 시도", else the
// content. Lines are plain text.
class AsyncBody : public QStackedWidget {
    Q_OBJECT
public:
    AsyncBody(QWidget* content, QWidget* parent = nullptr);

    void showLoading();
    // No icon: 0.
    void showMessage(const QString& text, char16_t icon = 0);
    // A read that failed, where its content would be, with "다시 시도" running `retry`.
    void showFailure(const QString& text, std::function<void()> retry);
    void showContent();

    bool showsLoading() const;
    bool showsContent() const;
    // The line shown, or empty while the spinner or the content shows.
    QString message() const;

private:
    QWidget* spinnerPage_;
    QWidget* messagePage_;
    GlyphLabel* icon_;
    QLabel* text_;
    QPushButton* retry_;
    std::function<void()> onRetry_;
    QWidget* content_;
};

}  // namespace quillory
