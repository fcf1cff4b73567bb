#pragma once

#include <QFuture>
#include <QStringList>

namespace quillory::ui {

// Registers the TrueType and OpenType files of a folder (those whose names match `nameFilters`, such as
// "Pretendard-*", when given) with the application; returns how many loaded.
int loadFontFolder(const QString& folder, const QStringList& nameFilters = {});

// The same on a worker thread (the font database is thread-safe): registering reads whole files, about 20 MB
// for the shipped ones, which can go on beside other work.
QFuture<int> loadFontFolderOnWorker(const QString& folder, const QStringList& nameFilters = {});

}  // namespace quillory::ui
