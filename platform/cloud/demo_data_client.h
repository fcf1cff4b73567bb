#pragma once

#include <QCoroTask>
#include <QList>
#include <QString>
#include <QVariantMap>

#include <optional>

namespace quillory::engine {
class Messenger;
}

namespace quillory::cloud {

// A document of the demo account's sample data: its full path and its fields.
struct DemoDataDocument {
    QString path;
    QVariantMap data;
};

// The store's one operation on the demo account's data past the access rules (which refuse the demo
// account every write). Failures throw CloudError.
class DemoDataClient {
public:
    explicit DemoDataClient(engine::Messenger& messenger) : messenger_(&messenger) {}

    // The fields of users/{demo uid}/settings/demo_data, or none when it does not exist.
    QCoro::Task<std::optional<QVariantMap>> marker() const;
    // Replaces everything below users/{demo uid} with the documents and the marker, all or nothing.
    QCoro::Task<> replace(QList<DemoDataDocument> documents, QVariantMap marker) const;

private:
    engine::Messenger* messenger_;
};

}  // namespace quillory::cloud
