#pragma once

#include <QByteArray>
#include <QFuture>
#include <QString>
#include <QStringList>

#include <optional>

namespace quillory::engine {

// What the engine is told to run: paths relative to the program's own folder.
struct EngineProject {
    QString assetsPath;
    QString icuDataPath;
    QString aotLibraryPath;
    QByteArray entrypoint;  // empty: the application code's default entry
    QStringList entrypointArguments;
    // The registration of the fonts in the assets' "fonts" folder, when the host started it (at the start of
    // the program, beside the store and the application's loading).
    std::optional<QFuture<int>> shippedFontsLoading;

    static EngineProject fromDataFolder(const QString& dataFolder);
    // The paths made absolute against the program's folder.
    QString resolve(const QString& relativePath) const;
    QString programFolder;
};

}  // namespace quillory::engine
