/*
 * Lays out a project from one data folder and makes its relative paths absolute against the
 * running program's folder.
 */
#include "platform/engine/engine_project.h"

#include <QCoreApplication>
#include <QDir>

namespace quillory::engine {

EngineProject EngineProject::fromDataFolder(const QString& dataFolder) {
    EngineProject project;
    project.assetsPath = dataFolder + QStringLiteral("/assets");
    project.icuDataPath = dataFolder + QStringLiteral("/icudtl.dat");
    project.aotLibraryPath = dataFolder + QStringLiteral("/app.so");
    project.programFolder = QCoreApplication::applicationDirPath();
    return project;
}

QString EngineProject::resolve(const QString& relativePath) const {
    // A path that is already absolute comes back unchanged; "data/app.so" with the program in
    // /opt/q gives /opt/q/data/app.so.
    return QDir(programFolder).absoluteFilePath(relativePath);
}

}  // namespace quillory::engine
