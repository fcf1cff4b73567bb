#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

namespace quillory {

// Replaces the file at `path` with `bytes`, whole or not at all: they are written to a temporary file beside
// it, every write checked, which then takes its place. When anything fails (a full disk, a folder that
// cannot be written), a file already at `path` is left as it was and no temporary file stays behind.
// Returns why it failed, as a Korean sentence for the teacher (fileErrorText); none once the whole file is
// in place.
std::optional<QString> writeWholeFile(const QString& path, const QByteArray& bytes);

}  // namespace quillory
