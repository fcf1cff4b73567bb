#pragma once

#include "app/shared/widgets/glyph_label.h"

#include <QAbstractButton>

#include <functional>

namespace quillory {

// A fully rounded pill tinted with its colour: the icon in the colour, the label in the primary text
// colour on one line, cut with "…". With an action it is a button named by its label.
class DashboardBadge : public QAbstractButton {
    Q_OBJECT
public:
    DashboardBadge(char16_t icon, QWidget* parent = nullptr);

    void setContent(const QString& label, GlyphLabel::ColorPick color, std::function<void()> action = {});

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    // The label as drawn: cut with an ellipsis when the badge is narrower than its whole label.
    QString shownText() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QRect textRect() const;

    char16_t icon_;
    GlyphLabel::ColorPick color_ = nullptr;
    std::function<void()> action_;
};

}  // namespace quillory
