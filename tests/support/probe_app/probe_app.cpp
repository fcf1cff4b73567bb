// An application library for tests and benchmarks of the program. It shows a page, prints
// "quillory-probe: shown" on standard output once the window's first paint is done, and by its environment:
//   QUILLORY_PROBE_ARGUMENTS_FILE    writes the arguments it was started with there, one per line;
//   QUILLORY_PROBE_CLOSE_WHEN_SHOWN  closes the window through the window manager once it is shown;
//   QUILLORY_PROBE_DELEGATE          runs that application library (the real one) inside the page.
#include "platform/engine/app_entry.h"
#include "platform/plugins/clients/window_manager_client.h"

#include <QEvent>
#include <QFile>
#include <QLabel>
#include <QLibrary>
#include <QVBoxLayout>

#include <cstdio>

namespace {

using quillory::engine::AppContext;

// Watches the top-level window for its first paint on the screen.
class ShownWatcher final : public QObject {
public:
    ShownWatcher(AppContext& context, QWidget& window, bool closeWhenShown)
        : QObject(context.rootView()), context_(context), closeWhenShown_(closeWhenShown) {
        window.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::Paint)
            return false;
        watched->removeEventFilter(this);
        // Queued: runs once the paint has finished.
        QMetaObject::invokeMethod(this, &ShownWatcher::reportShown, Qt::QueuedConnection);
        return false;
    }

private:
    void reportShown() {
        std::fputs("quillory-probe: shown\n", stdout);
        std::fflush(stdout);
        if (closeWhenShown_)
            quillory::plugins::WindowManagerClient(context_.messenger()).close();
    }

    AppContext& context_;
    bool closeWhenShown_;
};

void writeArguments(const AppContext& context, const QString& path) {
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write(context.arguments().join(QLatin1Char('\n')).toUtf8());
}

int runDelegate(AppContext* context, const QString& path) {
    QLibrary library(path);
    auto entry =
        reinterpret_cast<quillory::engine::AppEntry>(library.resolve(quillory::engine::kAppEntrySymbol));
    if (!entry) {
        std::fprintf(stderr, "quillory-probe: cannot run %s\n", qPrintable(path));
        return 1;
    }
    return entry(context);
}

}  // namespace

extern "C" Q_DECL_EXPORT int quillory_app_main(AppContext* context) {
    QWidget* root = context->rootView();
    new ShownWatcher(*context, *root->window(), qEnvironmentVariableIsSet("QUILLORY_PROBE_CLOSE_WHEN_SHOWN"));
    const QString argumentsFile = qEnvironmentVariable("QUILLORY_PROBE_ARGUMENTS_FILE");
    if (!argumentsFile.isEmpty())
        writeArguments(*context, argumentsFile);

    const QString delegate = qEnvironmentVariable("QUILLORY_PROBE_DELEGATE");
    if (!delegate.isEmpty())
        return runDelegate(context, delegate);
    auto* layout = new QVBoxLayout(root);
    layout->addWidget(new QLabel(QStringLiteral("probe"), root));
    return 0;
}
