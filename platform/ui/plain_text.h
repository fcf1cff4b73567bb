#pragma once

#include <QPoint>
#include <QString>

class QAbstractButton;
class QLabel;
class QWidget;

namespace quillory::ui {

// Text a teacher typed or the store holds is shown as typed everywhere. Qt guesses markup in labels and
// tooltips ("<b>" drawn bold, "<img src=…>" loaded from disk) and takes "&" on buttons for an Alt-key
// mnemonic; these keep such text plain.

// A label that shows its text as typed, never as markup.
QLabel* plainLabel(const QString& text, QWidget* parent = nullptr);

// `text` for a button, menu entry or tab that Qt's style draws: "&" shown as itself, never a mnemonic.
QString mnemonicEscaped(const QString& text);

// Sets the text of a button that draws its text itself: drawn and read as typed, no Alt-key mnemonic.
void setPaintedButtonText(QAbstractButton* button, const QString& text);

// Shows `text` as typed in Qt's tooltip at `globalPosition` for `widget` (Qt's own would lay markup out);
// empty text hides the tooltip. A widget's own tooltip (setToolTip) is shown this way by the application's
// rules; this is for a widget that shows tooltips itself, a painted grid's per cell, say.
void showPlainToolTip(QPoint globalPosition, const QString& text, QWidget* widget, int msecDisplayTime = -1);

}  // namespace quillory::ui
