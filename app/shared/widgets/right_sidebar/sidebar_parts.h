#pragma once

#include "app/shared/widgets/glyph_label.h"

#include <QLabel>
#include <QString>

class QWidget;

namespace quillory {

// The small pieces the right sidebar's sections share.
namespace sidebar_parts {

// A section's heading row: an icon in the section's colour and its title.
QWidget* heading(char16_t icon, GlyphLabel::ColorPick color, const QString& title, QWidget* parent);
// A quiet line of text (an empty list, a failure, "+N개 더").
QLabel* note(const QString& text, QWidget* parent);
// A small progress indicator, left-aligned.
QWidget* progress(QWidget* parent);
// A caption on a faint lavender pill, a circle when it is square: a pupil's number, a work-log category.
class PillLabel : public QLabel {
public:
    PillLabel(const QString& text, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;
};

// The panel's top row: at its right end the chevron that collapses the right sidebar (remembered).
QWidget* collapseHeader(QWidget* parent);

// Removes and deletes every item of a layout from `from` on.
void clear(class QLayout* layout, int from = 0);

}  // namespace sidebar_parts

}  // namespace quillory
