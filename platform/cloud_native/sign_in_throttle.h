#pragma once

#include <QDateTime>
#include <QHash>
#include <QString>

namespace quillory::cloud_native {

// Refuses password sign-ins to an account for a while after repeated wrong passwords.
class SignInThrottle {
public:
    static constexpr int kMaxFailures = 5;
    static constexpr qint64 kLockoutSecs = 300;

    bool isLocked(const QString& email, const QDateTime& now) const;
    void recordFailure(const QString& email, const QDateTime& now);
    void reset(const QString& email) { failures_.remove(email); }

private:
    struct Failures {
        int count = 0;
        QDateTime last;
    };
    QHash<QString, Failures> failures_;
};

}  // namespace quillory::cloud_native
