#pragma once

#include <QList>

class QString;
class QWidget;

namespace quillory {

namespace ui {
class Dialog;
class TextField;
}  // namespace ui

// A dialog's line of a caption 48 wide and its control filling the rest ("시작일" and its day, say).
QWidget* dialogRow(const QString& caption, QWidget* control, QWidget* parent);

// Once any of the fields differs from what it held at this call, a tap beside the dialog no longer
// closes it: typed text is not lost to a stray tap.
void keepTypedText(ui::Dialog* dialog, const QList<ui::TextField*>& fields);

}  // namespace quillory
