#include "platform/core/whole_file.h"

#include <QSaveFile>

namespace quillory {

std::optional<QString> writeWholeFile(const QString& path, const QByteArray& bytes) {
    QSaveFile file(path);
    // Unbuffered, so that every write reaches the system and its failure is seen here: a buffered one that
    // fails only while commit() flushes it leaves commit() moving the unfinished file over the old one.
    const bool written = file.open(QIODevice::WriteOnly | QIODevice::Unbuffered) &&
                         file.write(bytes) == bytes.size() && file.commit();
    if (!written)
        return file.errorString();  // an uncommitted file removes its temporary file
    return std::nullopt;
}

}  // namespace quillory
