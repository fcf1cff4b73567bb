#pragma once

#include <QString>

namespace quillory {

class SimpleMarkdown;

// Gives screen readers a formatted work-log body as a read-only document: its name, and its text through
// the text interface (reading by line, word and character; where each character is drawn). Installed once
// for the whole application.
void installSimpleMarkdownAccessible();
// Tells screen readers that the text the view shows is no longer `before`.
void announceTextChange(SimpleMarkdown* view, const QString& before);

}  // namespace quillory
