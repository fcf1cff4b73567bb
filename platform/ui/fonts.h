#pragma once

#include <QStringList>

namespace quillory::ui {

// Registers the TrueType and OpenType files of a folder (those whose names match `nameFilters`, such as
// "Pretendard-*", when given) with the application; returns how many loaded.
int loadFontFolder(const QString& folder, const QStringList& nameFilters = {});

}  // namespace quillory::ui
