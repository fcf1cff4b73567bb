#pragma once

#include <QStackedWidget>

class QLabel;

namespace quillory {

class GlyphLabel;

// The body of a panel that shows a live list: a spinner while the list loads, a centred line (with an
// optional icon above it) when it failed or holds nothing, else the content. Lines are plain text.
class AsyncBody : public QStackedWidget {
    Q_OBJECT
public:
    AsyncBody(QWidget* content, QWidget* parent = nullptr);

    void showLoading();
    // No icon: 0.
    void showMessage(const QString& text, char16_t icon = 0);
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
    QWidget* content_;
};

}  // namespace quillory
