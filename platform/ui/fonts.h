#pragma once

#include <QString>

namespace quillory::ui {

// Registers every TrueType and OpenType file of a folder with the application; returns how many loaded.
int loadFontFolder(const QString& folder);

}  // namespace quillory::ui
