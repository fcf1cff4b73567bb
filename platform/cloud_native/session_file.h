#pragma once

#include <QString>

#include <optional>

namespace quillory::cloud_native {

// The signed-in account's uid, kept between runs in a file only its user can read. Never a password.
class SessionFile {
public:
    explicit SessionFile(QString path) : path_(std::move(path)) {}
    std::optional<QString> read() const;
    void write(const QString& uid) const;
    void clear() const;

private:
    QString path_;
};

}  // namespace quillory::cloud_native
