#include "host/cloud_plugins.h"
#include "host/engine_window.h"
#include "platform/cloud_native/cloud_services.h"

#include <QApplication>
#include <QMessageBox>

#include <cstdio>
#include <memory>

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

}  // namespace

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);

    const auto cloudServices = openCloudServices();
    if (!cloudServices)
        return 1;
    quillory::host::setCloudServices(cloudServices.get());

    auto project = quillory::engine::EngineProject::fromDataFolder(QStringLiteral("data"));
    project.entrypointArguments = QApplication::arguments().mid(1);

    quillory::host::EngineWindow window(project);
    if (!window.openWindow(QStringLiteral("quillory"), QPoint(10, 10), QSize(1280, 720)))
        return 1;
    window.setQuitWhenClosed(true);
    return QApplication::exec();
}
