// Commits batches of 500 documents to a store until killed; the crash test reopens the store after it.
// Every batch rewrites the same documents with the next batch number, and is announced once committed.

#include "platform/cloud_native/document_store.h"
#include "platform/cloud_native/sqlite_database.h"

#include <cstdio>

using namespace quillory::cloud_native;

constexpr int kBatchSize = 500;

int main(int argc, char** argv) {
    if (argc != 2)
        return 2;
    SqliteDatabase database(QString::fromLocal8Bit(argv[1]));
    DocumentStore store(database);
    const auto last = store.get(DocumentPath{"docs", "0"});
    for (qint64 batch = last ? last->value("batch").toLongLong() + 1 : 1;; ++batch) {
        QList<WriteOperation> writes;
        for (int i = 0; i < kBatchSize; ++i) {
            writes.append(WriteOperation{WriteOperation::Kind::Set,
                                         DocumentPath{"docs", QString::number(i)},
                                         {{"batch", batch}, {"padding", QString(200, QLatin1Char('x'))}}});
        }
        store.commit(writes);
        std::printf("%lld\n", static_cast<long long>(batch));
        std::fflush(stdout);
    }
}
