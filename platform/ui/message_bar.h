#pragma once

#include <QColor>
#include <QFrame>
#include <QPointer>
#include <QTimer>

#include <functional>
#include <optional>

class QLabel;
class QPushButton;

namespace quillory::ui {

enum class MessageKind { Success, Information, Failure };

struct Message {
    QString text;  // shown as written, never read as mark-up
    MessageKind kind = MessageKind::Information;
    // How long the bar stays; by default 2 s for success, 3 s for information and 4 s for failure.
    std::optional<int> durationMs;
    QString actionText;  // such as "실행 취소"; no button when empty
    std::function<void()> action;
    std::optional<QColor> background;  // replaces the kind's colours
    int cornerRadius = 8;
};

// The floating message bar at the bottom of a window. One bar per window: a newer one replaces it.
class MessageBar : public QFrame {
    Q_OBJECT
public:
    static MessageBar* show(QWidget* context, Message message);
    static void hideCurrent(const QWidget* context);
    // The bar shown over the window of `context`, or nullptr.
    static MessageBar* current(const QWidget* context);

    QString text() const { return message_.text; }
    MessageKind kind() const { return message_.kind; }
    int durationMs() const;
    // Presses the action button (as a click would).
    void triggerAction();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    MessageBar(QWidget* window, Message message);
    void place();
    QColor backgroundColor() const;
    QColor textColor() const;

    Message message_;
    QLabel* label_ = nullptr;
    QPushButton* actionButton_ = nullptr;
    QTimer timer_;
};

}  // namespace quillory::ui
