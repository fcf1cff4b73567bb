#pragma once

#include <QObject>
#include <QSet>
#include <QStringList>

namespace quillory::cloud {

// Stored records left out of what the program shows because they cannot be read: documents the store
// leaves out of query results (their bytes cannot be read), and documents or entries of one
// ("<document path>:<field path>") that a reader leaves out (a field holds a value of another kind). Each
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
