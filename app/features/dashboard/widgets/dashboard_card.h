#pragma once

#include "app/shared/widgets/glyph_label.h"

#include <QAbstractButton>

#include <functional>

class QVBoxLayout;
class QVariantAnimation;

namespace quillory {

// The frame every dashboard card is drawn in: a tinted icon, the title, an optional trailing control and,
// on a card that leads somewhere, a forward arrow; the body under it. A card with a tap action is one
// button named by its title: a tap anywhere on it that no inner control takes runs the action.
class DashboardCard : public QAbstractButton {
    Q_OBJECT
public:
    struct Options {
        QString title;
        char16_t icon = 0;
        GlyphLabel::ColorPick accentColor = nullptr;
        QWidget* body = nullptr;
        QWidget* trailing = nullptr;
        std::function<void()> onHeaderTap;
        bool expandBody = false;
    };

    explicit DashboardCard(Options options, QWidget* parent = nullptr);

    bool isClickable() const { return static_cast<bool>(onHeaderTap_); }
    bool isHovered() const { return hovered_; }
    // How far the box has gone over to its hovered look: 0 resting, 1 hovered.
    qreal hoverAmount() const { return hoverAmount_; }
    QWidget* body() const { return body_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void setHovered(bool hovered);

    GlyphLabel::ColorPick accent_;
    std::function<void()> onHeaderTap_;
    QWidget* body_;
    GlyphLabel* arrow_ = nullptr;
    QVariantAnimation* hoverFade_ = nullptr;
    bool hovered_ = false;
    qreal hoverAmount_ = 0;
};

}  // namespace quillory
