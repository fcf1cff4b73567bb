#pragma once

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

// A tooltip that shows `text` as typed; empty stays empty (no tooltip).
QString plainToolTip(const QString& text);

// Sets `text` as the widget's tooltip, shown as typed, and as its accessible description (Qt would
// otherwise read the tooltip's markup to screen readers).
void setPlainToolTip(QWidget* widget, const QString& text);

}  // namespace quillory::ui
