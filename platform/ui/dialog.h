#pragma once

#include <QFrame>
#include <QMargins>
#include <QVariant>

class QBoxLayout;
class QHBoxLayout;
class QLabel;
class QPushButton;
class QVBoxLayout;

namespace quillory::ui {

// The panel of an in-window dialog or bottom sheet: an optional title (plain text), the content, a row of
// buttons.
// It ends once, with a result; an invalid result means it was dismissed. Its accessible name is its title.
class Dialog : public QFrame {
    Q_OBJECT
    Q_PROPERTY(QString placement READ placementName)
public:
    enum class Placement { Center, BottomSheet };
    enum class ButtonStyle { Text, Outlined, Filled, Danger };

    explicit Dialog(const QString& title = {}, QWidget* parent = nullptr);
    ~Dialog() override;

    QString title() const { return title_; }
    Placement placement() const { return placement_; }
    void setPlacement(Placement placement);
    // Whether a tap on the scrim dismisses the dialog (on by default).
    bool barrierDismissible() const { return barrierDismissible_; }
    void setBarrierDismissible(bool dismissible) { barrierDismissible_ = dismissible; }
    // Whether Escape dismisses the dialog (on by default).
    void setEscapeDismisses(bool dismisses) { escapeDismisses_ = dismisses; }
    // Both ways of closing without an answer at once: a tap beside the dialog and Escape.
    void setDismissible(bool dismissible) {
        barrierDismissible_ = dismissible;
        escapeDismisses_ = dismissible;
    }
    // The widest a centred dialog grows (560 by default); it still keeps its margin from the window.
    int maximumDialogWidth() const { return maximumDialogWidth_; }
    void setMaximumDialogWidth(int width) { maximumDialogWidth_ = width; }
    // The space kept free between the dialog and the window's edges (24 on every side by default).
    QMargins windowMargins() const { return windowMargins_; }
    void setWindowMargins(QMargins margins) { windowMargins_ = margins; }

    QVBoxLayout* contentLayout() const { return content_; }
    // A button in the button row; the caller decides what it does.
    QPushButton* addButton(const QString& text, ButtonStyle style);
    // A button at the start of the button row, left of the free space (a deletion, say), after the
    // leading buttons added before it.
    QPushButton* addLeadingButton(const QString& text, ButtonStyle style);
    // When the button row is narrower than `width` and a leading button shows, the leading buttons take a
    // line of their own above the others, which stay on the right (0, the default: never).
    void setLeadingWrapWidth(int width);
    bool leadingButtonsWrapped() const;
    // A button of the caller's own kind, placed in the button row.
    void addButtonWidget(QWidget* button);
    // A button that ends the dialog with `result`.
    QPushButton* addClosingButton(const QString& text, ButtonStyle style, const QVariant& result);

    bool isFinished() const { return finished_; }
    void finish(const QVariant& result);
    void dismiss() { finish(QVariant()); }

signals:
    // Emitted exactly once: by finish(), or with an invalid result when destroyed unfinished.
    void finished(const QVariant& result);

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    QString placementName() const;
    void arrangeButtons();

    QString title_;
    Placement placement_ = Placement::Center;
    bool barrierDismissible_ = true;
    bool escapeDismisses_ = true;
    int maximumDialogWidth_ = 560;
    QMargins windowMargins_{24, 24, 24, 24};
    bool finished_ = false;
    int leadingWrapWidth_ = 0;
    QVBoxLayout* content_ = nullptr;
    QBoxLayout* buttonRows_ = nullptr;
    QHBoxLayout* leading_ = nullptr;
    QHBoxLayout* buttons_ = nullptr;
};

}  // namespace quillory::ui
