#include "host/cloud_plugins.h"
#include "host/engine_window.h"
#include "host/running_copy.h"
#include "host/store_start.h"
#include "platform/core/heap_tuning.h"
#include "platform/engine/engine.h"
#include "platform/ui/fonts.h"
#include "platform/ui/qt_translations.h"

#include <QApplication>
#include <QFontDatabase>
#include <QLocale>
#include <QScopeGuard>
#include <QThread>
#include <QThreadPool>
#include <QTimer>

#include <chrono>
#include <cstdio>
#include <future>
#include <memory>

#ifdef Q_OS_WIN
#include "host/win32/com_apartment.h"
#include "host/win32/command_line.h"
#include "host/win32/console.h"
#endif

namespace {

// How long a start waits for the copy that holds the store's lock to answer before it says why it cannot
// start: that copy may itself still be starting on a slow machine.
constexpr std::chrono::seconds kHandOverPatience{20};

// How long the heap keeps the reserve its start fills (see tuneHeap).
constexpr std::chrono::seconds kStartUpWindow{10};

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

// The system's font list (the font configuration and the installed fonts) fills on a worker while the store
// opens and the engine loads the application, rather than holding up the application's first page.
void fillFontDatabaseOnWorker() {
    QThreadPool::globalInstance()->start([] { QFontDatabase::families(); });
}

}  // namespace

int main(int argc, char** argv) {
    quillory::tuneHeap();
#ifdef Q_OS_WIN
    quillory::host::win32::attachConsole();
    quillory::host::win32::enterComApartment();
#endif
    QApplication application(argc, argv);
    // Work started on the pool (the font list, the shipped fonts) uses the application: it ends before the
    // application does, also when this start hands over to the running copy at once.
    const auto poolEndsFirst = qScopeGuard([] { QThreadPool::globalInstance()->waitForDone(); });
    // The main window ends the loop itself, once the engine is shut down.
    QApplication::setQuitOnLastWindowClosed(false);
    fillFontDatabaseOnWorker();

    auto project = quillory::engine::EngineProject::fromDataFolder(QStringLiteral("data"));
    project.entrypointArguments = programArguments();
    // Dates and numbers that Qt formats itself (the save dialog's, say) read Korean, as the program does.
    QLocale::setDefault(QLocale(QLocale::Korean, QLocale::SouthKorea));
    quillory::ui::installQtTranslations(project.resolve(project.assetsPath) +
                                        QStringLiteral("/translations"));
    // The application's pages wait for its shipped fonts, and registering them takes longer than anything
    // else before its first page: it starts first, on a worker.
    project.shippedFontsLoading =
        quillory::ui::loadFontFolderOnWorker(project.resolve(project.assetsPath) + QStringLiteral("/fonts"));

    // The store opens on a worker while this thread loads the application library: one after the other they
    // took a good part of the start. A start that finds the program already running on the store shows that
    // copy's window and ends; a refused store is explained by the application's error page.
    const auto storeOptions = quillory::cloud_native::CloudServicesOptions::fromSettings();
    auto storeOpening =
        std::async(std::launch::async, [&storeOptions, mainThread = QThread::currentThread()] {
            quillory::host::StoreStart opened =
                quillory::host::openStoreOrHandOver(storeOptions, kHandOverPatience);
            if (opened.services)
                opened.services->moveToThread(mainThread);
            return opened;
        });
    quillory::engine::Engine::preloadApplication(project);
    const quillory::host::StoreStart start = storeOpening.get();
    if (start.handedOver)
        return 0;
    std::unique_ptr<quillory::host::RunningCopy> runningCopy;
    if (start.services) {
        quillory::host::setCloudServices(start.services.get());
        runningCopy = std::make_unique<quillory::host::RunningCopy>(start.services->storeFile());
    } else {
        std::fprintf(stderr, "%s\n", start.refusal->what());
        quillory::host::setStoreRefusal(&*start.refusal);
    }

    quillory::host::EngineWindow window(project);
    if (!window.openWindow(QStringLiteral("quillory"), QPoint(10, 10), QSize(1280, 720)))
        return 1;
    window.setQuitWhenClosed(true);
    if (runningCopy) {
        QObject::connect(runningCopy.get(), &quillory::host::RunningCopy::showRequested, &window, [&window] {
            std::fputs("quillory: a later start handed over to this window\n", stderr);
            window.bringToFront();
        });
    }
    // Well after the first screen and its data: from then on a trim gives back what the start's reserve kept.
    QTimer::singleShot(kStartUpWindow, [] { quillory::endStartUpReserve(); });
    const int exitCode = QApplication::exec();
#ifdef Q_OS_WIN
    quillory::host::win32::leaveComApartment();
#endif
    return exitCode;
}
