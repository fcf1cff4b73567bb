#pragma once

#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <utility>

namespace quillory::test {

// Collects, while it lives, the messages Qt logs that start with or contain `wanted` (Qt has one handler,
// so one collector at a time).
class LoggedMessages {
public:
    enum class Match { StartsWith, Contains };

    explicit LoggedMessages(QString wanted, Match match = Match::Contains) {
        wanted_ = std::move(wanted);
        match_ = match;
        lines_ = &lines;
        previous_ = qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString& message) {
            if (match_ == Match::StartsWith ? message.startsWith(wanted_) : message.contains(wanted_))
                lines_->append(message);
        });
    }
    ~LoggedMessages() {
        qInstallMessageHandler(previous_);
        lines_ = nullptr;
    }
    LoggedMessages(const LoggedMessages&) = delete;
    LoggedMessages& operator=(const LoggedMessages&) = delete;

    QStringList lines;

private:
    static inline QStringList* lines_ = nullptr;
    static inline QString wanted_;
    static inline Match match_ = Match::Contains;
    QtMessageHandler previous_;
};

}  // namespace quillory::test
