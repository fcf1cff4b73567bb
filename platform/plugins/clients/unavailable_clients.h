#pragma once

#include <QByteArray>
#include <QCoroTask>
#include <QStringList>

namespace quillory::engine {
class Messenger;
}

namespace quillory::plugins {

// Printing and sharing are registered but not offered by this program: channels "quillory/printing"
// and "quillory/share" answer every call with the error "not-implemented".
class PrintingClient {
public:
    explicit PrintingClient(engine::Messenger& messenger) : messenger_(&messenger) {}
    // Method "printPdf" with {"document": bytes, "name": text}.
    QCoro::Task<> printPdf(const QByteArray& document, const QString& name) const;

private:
    engine::Messenger* messenger_;
};

class ShareClient {
public:
    explicit ShareClient(engine::Messenger& messenger) : messenger_(&messenger) {}
    // Method "shareFiles" with {"paths": [text]}.
    QCoro::Task<> shareFiles(const QStringList& paths) const;

private:
    engine::Messenger* messenger_;
};

}  // namespace quillory::plugins
