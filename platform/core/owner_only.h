#pragma once

#include <QString>

namespace quillory {

// Lets only the owner read, write (and, for a folder, enter) the file or folder at `path`, whatever the umask
// made it: on Linux 0600 for a file, 0700 for a folder. On Windows the per-user folders the program writes
// to already are private to their user, and nothing is changed. A path that cannot be changed is logged.
void restrictToOwner(const QString& path);

}  // namespace quillory
