#include "host/cloud_plugins.h"
#include "host/engine_window.h"
#include "platform/cloud_native/cloud_services.h"

#include <QApplication>
#include <QMessageBox>

#include <cstdio>
#include <memory>

#ifdef Q_OS_WIN
#include "host/win32/com_apartment.h"
#include "host/win32/command_line.h"
#include "host/win32/console.h"
#endif

namespace {

// The store must open before anything else: without it the program has no data to show.
std::unique_ptr<quillory::cloud_native::CloudServices> openCloudServices() {
    try {
        return std::make_unique<quillory::cloud_native::CloudServices>(
            quillory::cloud_native::CloudServicesOptions::fromSettings());
    } catch (const quillory::cloud_native::StorageError& error) {
        std::fprintf(stderr, "%s\n", error.what());
        QMessageBox::critical(nullptr, QStringLiteral("Quillory"),
                              QStringLiteral("데이터 파일을 열 수 없어 프로그램을 시작할 수 없습니다.\n\n") +
                                  QString::fromUtf8(error.what()));
        return nullptr;
    }
}

// What the application is started with: the command line without the program itself.
QStringList programArguments() {
#ifdef Q_OS_WIN
    QStringList arguments;
    for (const std::string& argument : quillory::host::win32::commandLineArguments()) {
        arguments << QString::fromStdString(argument);
    }
    return arguments;
#else
    return QCoreApplication::arguments().mid(1);
#endif
}

}  // namespace

int main(int argc, char** argv) {
#ifdef Q_OS_WIN
    quillory::host::win32::attachConsole();
    quillory::host::win32::enterComApartment();
#endif
    QApplication application(argc, argv);
    // The main window ends the loop itself, once the engine is shut down.
    QApplication::setQuitOnLastWindowClosed(false);

    const auto cloudServices = openCloudServices();
    if (!cloudServices)
        return 1;
    quillory::host::setCloudServices(cloudServices.get());

    auto project = quillory::engine::EngineProject::fromDataFolder(QStringLiteral("data"));
    project.entrypointArguments = programArguments();

    quillory::host::EngineWindow window(project);
    if (!window.openWindow(QStringLiteral("quillory"), QPoint(10, 10), QSize(1280, 720)))
        return 1;
    window.setQuitWhenClosed(true);
    const int exitCode = QApplication::exec();
#ifdef Q_OS_WIN
    quillory::host::win32::leaveComApartment();
#endif
    return exitCode;
}
