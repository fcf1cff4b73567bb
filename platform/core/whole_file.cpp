#include "platform/core/whole_file.h"

#include "platform/core/file_error_text.h"

#include <QFileInfo>
#include <QSaveFile>

#include <cerrno>

namespace quillory {

std::optional<QString> writeWholeFile(const QString& path, const QByteArray& bytes) {
    QSaveFile file(path);
    errno = 0;
    // Unbuffered, so that every write reaches the system and its failure is seen here: a buffered one that
    // fails only while commit() flushes it leaves commit() moving the unfinished file over the old one.
    const bool written = file.open(QIODevice::WriteOnly | QIODevice::Unbuffered) &&
                         file.write(bytes) == bytes.size() && file.commit();
    if (written)
        return std::nullopt;
    // Taken at once: errno is the failed step's. Qt refuses a folder's own path without a system error.
    const int systemError = errno;
    return fileErrorText(QFileInfo(path).isDir() ? EISDIR : systemError);  // no temporary file stays
}

}  // namespace quillory
