#include "app/core/services/application_host.h"
#include "platform/engine/app_entry.h"

#include <QVBoxLayout>

// The application's main: the engine runs it once the window and the plug-ins exist. Start-up goes on
// asynchronously in the engine's view; the entry itself returns at once.
extern "C" Q_DECL_EXPORT int quillory_app_main(quillory::engine::AppContext* context) {
    QWidget* root = context->rootView();
    auto* layout = new QVBoxLayout(root);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* host = new quillory::ApplicationHost(*context);
    layout->addWidget(host);
    host->start();
    return 0;
}
