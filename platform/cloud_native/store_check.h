#pragma once

#include <QString>

namespace quillory::cloud_native {

// Checks an existing store file through a read-only connection that changes neither the file nor its log
// files ("-wal", "-shm"), so that a store that fails is still whole for a recovery tool or a backup.
// Throws StoreRefused: InUse while another program holds the store's lock, Damaged when the file is not a
// store or fails its integrity check, Unusable when it cannot be read at all.
void checkStoreFile(const QString& filePath);

}  // namespace quillory::cloud_native
