#pragma once

#include "app/shared/widgets/glyph_label.h"

#include <QWidget>

class QVBoxLayout;

namespace quillory {

// One layout of the set-up page: a header of an icon and the title, then its sections stacked 8 apart in
// a centred column at most 720 wide, the whole scrolling as one.
class SetupPage : public QWidget {
    Q_OBJECT
public:
    static constexpr int kMaxWidth = 720;

    SetupPage(char16_t icon, GlyphLabel::ColorPick iconColor, const QString& title,
              QWidget* parent = nullptr);

    // Sections stretch to the column's width, in the order they are added.
    void addSection(QWidget* section, int gapAbove = 0);
    // The sections from the top.
    QList<QWidget*> sections() const;
    QString title() const { return title_; }

private:
    QString title_;
    QWidget* column_;
    QVBoxLayout* sections_;
};

}  // namespace quillory
