#pragma once

#include <QObject>
#include <QSet>
#include <QStringList>

namespace quillory::cloud {

// Stored documents that the store leaves out of query results because their bytes cannot be read. Each
// path is announced once per run, so a screen that shows the announcement tells the teacher once.
class UnreadableDocuments final : public QObject {
    Q_OBJECT
public:
    // Announces the paths not reported before.
    void report(const QStringList& paths);

signals:
    void found(const QStringList& newPaths);

private:
    QSet<QString> known_;
};

}  // namespace quillory::cloud
