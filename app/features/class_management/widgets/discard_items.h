#pragma once

class QLayout;

namespace quillory {

// Takes every item out of a list's layout. Their widgets are hidden at once and deleted on a later turn:
// the one that asked for the new list (a tile's delete button, say) may still be inside its signal.
void discardItems(QLayout* layout);

}  // namespace quillory
