#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace quillory::engine {

// What the engine is told to run: paths relative to the program's own folder.
struct EngineProject {
    QString assetsPath;
    QString icuDataPath;
    QString aotLibraryPath;
    QByteArray entrypoint;  // empty: the application code's default entry
    QStringList entrypointArguments;

    static EngineProject fromDataFolder(const QString& dataFolder);
    // The paths made absolute against the program's folder.
    QString resolve(const QString& relativePath) const;
    QString programFolder;
};

}  // namespace quillory::engine
