#pragma once

#include <QString>

class QWidget;

namespace quillory {

namespace state {
class ProviderContainer;
}

// The check every screen makes before it changes cloud data or exports a file, so the demo account stays
// read-only. True means "do nothing": the user has been told why.
class DemoGuard {
public:
    static const QString kWriteMessage;
    static const QString kExportMessage;

    static bool blockWrite(QWidget* context, state::ProviderContainer& container);
    static bool blockExport(QWidget* context, state::ProviderContainer& container);

private:
    static bool block(QWidget* context, state::ProviderContainer& container, const QString& message);
    // An alert over a dialog, sheet or menu the caller sits in; the floating message bar on a page.
    static void showMessage(QWidget* context, const QString& message);
};

}  // namespace quillory
