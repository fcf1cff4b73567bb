/*
 * Forwards the print and share calls to their channels and drops any result. The "not-implemented"
 * error the plugins answer with still reaches the awaiting caller.
 */
#include "platform/plugins/clients/unavailable_clients.h"

#include "platform/engine/messenger.h"
#include "platform/plugins/channel_names.h"
#include "platform/plugins/clients/channel_call.h"

namespace quillory::plugins {

QCoro::Task<> PrintingClient::printPdf(const QByteArray& document, const QString& name) const {
    return discardResult(messenger_->invoke(channels::printing, "printPdf",
                                            QVariantMap{{"document", document}, {"name", name}}));
}

QCoro::Task<> ShareClient::shareFiles(const QStringList& paths) const {
    return discardResult(messenger_->invoke(channels::share, "shareFiles", QVariantMap{{"paths", paths}}));
}

}  // namespace quillory::plugins
