#pragma once

class QLineEdit;

namespace quillory {

// Keeps a line edit's committed text to `limit` characters counted as code points, as the name rules
// count them (QLineEdit::setMaxLength counts UTF-16 units, so an emoji would count twice). A syllable
// still being composed is left alone until it is committed.
void limitCodePoints(QLineEdit* edit, int limit);

}  // namespace quillory
