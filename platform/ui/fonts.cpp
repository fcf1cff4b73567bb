#include "platform/ui/fonts.h"

#include <QDir>
#include <QFontDatabase>

namespace quillory::ui {

int loadFontFolder(const QString& folder, const QStringList& nameFilters) {
    int loaded = 0;
    const QDir dir(folder);
    const QStringList files = dir.entryList({QStringLiteral("*.ttf"), QStringLiteral("*.otf")}, QDir::Files);
    for (const QString& file : files) {
        const bool wanted = nameFilters.isEmpty() || QDir::match(nameFilters, file);
        if (wanted && QFontDatabase::addApplicationFont(dir.filePath(file)) >= 0)
            ++loaded;
    }
    return loaded;
}

}  // namespace quillory::ui
