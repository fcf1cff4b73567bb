#pragma once

#include <QtGlobal>

#ifndef Q_OS_WIN
#include <QFile>
#include <QString>

#include <sys/stat.h>

namespace quillory::test {

// The permission bits of a file or folder (0755, say); 0 when there is none.
inline mode_t permissionsOf(const QString& path) {
    struct stat status {};
    if (stat(QFile::encodeName(path).constData(), &status) != 0)
        return 0;
    return status.st_mode & 0777;
}

// The process's umask while it lives.
class ScopedUmask {
public:
    explicit ScopedUmask(mode_t mask) : previous_(umask(mask)) {}
    ~ScopedUmask() { umask(previous_); }
    ScopedUmask(const ScopedUmask&) = delete;
    ScopedUmask& operator=(const ScopedUmask&) = delete;

private:
    mode_t previous_;
};

}  // namespace quillory::test
#endif
