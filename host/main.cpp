#include "host/engine_window.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);

    auto project = quillory::engine::EngineProject::fromDataFolder(QStringLiteral("data"));
    project.entrypointArguments = QApplication::arguments().mid(1);

    quillory::host::EngineWindow window(project);
    if (!window.openWindow(QStringLiteral("quillory"), QPoint(10, 10), QSize(1280, 720))) return 1;
    window.setQuitWhenClosed(true);
    return QApplication::exec();
}
