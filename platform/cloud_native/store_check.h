#pragma once

#include <QString>

namespace quillory::cloud_native {

// Checks an existing store file through a read-only connection, which reads the store's log ("-wal") the
// way SQLite always does, so that a store SQLite opens and checks whole is never refused. The check never
// writes the file or its log; it rebuilds the log's shared-memory index ("-shm"), whose bytes are put back
// when the store is refused, so that a store that fails is still whole for a recovery tool or a backup.
// Throws StoreRefused: InUse while another program holds the store's lock, Damaged when the file is not a
// store or fails its integrity check, Unusable when it cannot be read at all.
void checkStoreFile(const QString& filePath);

}  // namespace quillory::cloud_native
