#include "platform/engine/app_entry.h"

#include <QLabel>
#include <QVBoxLayout>
#include <QWidget>

// The engine runs the application through this entry once the window and the plug-ins exist.
extern "C" Q_DECL_EXPORT int quillory_app_main(quillory::engine::AppContext* context) {
    QWidget* root = context->rootView();
    auto* layout = new QVBoxLayout(root);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* title = new QLabel(QStringLiteral("Quillory"), root);
    title->setAlignment(Qt::AlignCenter);
    layout->addWidget(title);
    return 0;
}
