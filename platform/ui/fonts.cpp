/*
 * Registers the .ttf and .otf files of a folder with Qt's font database, on the calling thread or
 * on the global thread pool, and counts each file that loaded.
 */
#include "platform/ui/fonts.h"

#include <QDir>
#include <QFontDatabase>
#include <QPromise>
#include <QThreadPool>

#include <memory>

namespace quillory::ui {

int loadFontFolder(const QString& folder, const QStringList& nameFilters) {
    int loaded = 0;
    const QDir dir(folder);
    const QStringList files = dir.entryList({QStringLiteral("*.ttf"), QStringLiteral("*.otf")}, QDir::Files);
    for (const QString& file : files) {
        // An empty filter list takes every font file; a file that fails to register is not
        // counted.
        const bool wanted = nameFilters.isEmpty() || QDir::match(nameFilters, file);
        if (wanted && QFontDatabase::addApplicationFont(dir.filePath(file)) >= 0)
            ++loaded;
    }
    return loaded;
}

QFuture<int> loadFontFolderOnWorker(const QString& folder, const QStringList& nameFilters) {
    // Shared, so the promise lives until the pool task has finished it.
    auto promise = std::make_shared<QPromise<int>>();
    QFuture<int> future = promise->future();
    promise->start();
    QThreadPool::globalInstance()->start([promise, folder, nameFilters] {
        promise->addResult(loadFontFolder(folder, nameFilters));
        promise->finish();
    });
    return future;
}

}  // namespace quillory::ui
