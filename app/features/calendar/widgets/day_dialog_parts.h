#pragma once

#include "app/core/theme/app_colors_extension.h"

#include <QFrame>

#include <functional>

class QAbstractButton;
class QVBoxLayout;

namespace quillory {

namespace ui {
class Dialog;
}

// A colour of the current colour set, or a fixed one, picked when drawn so that it follows the theme.
using ToneOf = std::function<QColor(const AppColorsExtension&)>;
ToneOf toneOf(QColor AppColorsExtension::*pick);
ToneOf fixedTone(QColor color);

// The head of a day dialog: an icon in its tone, the title, a close button ("닫기") that dismisses the
// dialog, an optional line under them, and a divider.
QWidget* dayDialogHeader(ui::Dialog* dialog, char16_t icon, ToneOf tone, const QString& title,
                         const QString& subtitle = {});

// One row of a day dialog: a panel with a bar in its tone on the left, a bold title, optional badges and
// lines under it, and icon buttons at the right. All text is shown as written.
class DayEntryTile : public QFrame {
    Q_OBJECT
public:
    DayEntryTile(ToneOf tone, double backgroundOpacity, QWidget* parent = nullptr);

    void setTitle(const QString& title);
    // A bold word in the tone on a pale fill of it, after the title.
    void addBadge(const QString& text);
    // A line under the title, after an optional glyph; at most `lines` lines, cut with "…".
    void addLine(const QString& text, char16_t glyph = 0, int lines = 1);
    QAbstractButton* addAction(char16_t glyph, const QString& tooltip, std::function<void()> action);
    // A tap on the row (not on a button) runs `action`.
    void setTapAction(std::function<void()> action);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    ToneOf tone_;
    double backgroundOpacity_;
    QWidget* titleRow_;
    QVBoxLayout* lines_;
    QWidget* actions_;
    std::function<void()> tap_;
};

}  // namespace quillory
