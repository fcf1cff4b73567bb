#pragma once

#include <QCoroTask>
#include <QMap>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <chrono>
#include <functional>
#include <map>
#include <memory>

class QTimer;

namespace quillory {

// The saving of an hour-target section's edits, keyed by an edit key the section chooses. An edit waits
// for a pause in typing (per field or one pause for all), then saves; saves run one after another, so an
// older value never lands after a newer one. An edit stays unsaved until a save of it succeeds: refills
// leave its field alone, and a failed one is tried again by the next save. A run of failures is reported
// once. It outlives its section: closing it saves the pending edits at once.
class HoursAutosave : public QObject, public std::enable_shared_from_this<HoursAutosave> {
    Q_OBJECT
public:
    using Edits = QMap<QString, QString>;  // edit key -> the field's text
    // Writes the edits; throws when the write failed. Writes nothing for the demo account.
    using Writer = std::function<QCoro::Task<>(Edits)>;
    enum class Pause { perField, shared };

    HoursAutosave(Writer writer, Pause pause, std::chrono::milliseconds delay, QWidget* messages);
    ~HoursAutosave() override;

    void edited(const QString& key, const QString& text);
    bool isUnsaved(const QString& key) const { return pending_.contains(key); }
    QString unsavedText(const QString& key) const { return pending_.value(key).text; }
    // The field left: its edit is dropped unsaved.
    void drop(const QString& key);
    // Saves every pending edit now.
    void flush();
    // The section goes: pending edits are saved at once and failures reported over `window`.
    void close(QWidget* window);
    // Called with the keys a save has stored (and not edited since), while the section lives.
    void setOnSaved(std::function<void(const QStringList&)> onSaved) { onSaved_ = std::move(onSaved); }

    // After the saves queued before it, and before any queued after: the other pending edits are saved,
    // then `write`, which stores the edits of `covered` itself. Throws the failure of `write`.
    QCoro::Task<> reflect(std::function<QCoro::Task<>()> write, QStringList covered);
    // `reflect`, then `afterwards` (the tally that counts the targets), then a message over the section:
    // `reflectedText`, or "반영 실패: …" when the write failed. Never throws.
    QCoro::Task<> reflectAndReport(std::function<QCoro::Task<>()> write, QStringList covered,
                                   std::function<void()> afterwards, QString reflectedText);

signals:
    void idle();

private:
    struct Pending {
        QString text;
        quint64 version = 0;
    };

    QString timerKey(const QString& key) const { return pause_ == Pause::shared ? QString() : key; }
    void stopTimers();
    bool waitsForPause(const QString& key) const;
    void startDrain();
    static QCoro::Task<> drain(std::shared_ptr<HoursAutosave> self);
    static QCoro::Task<> saveBatch(std::shared_ptr<HoursAutosave> self, QStringList excluded);
    QCoro::Task<> waitIdle();
    void markSaved(const QMap<QString, quint64>& versions);
    void reportFailure(std::exception_ptr error);

    Writer writer_;
    Pause pause_;
    std::chrono::milliseconds delay_;
    QPointer<QWidget> messages_;
    std::function<void(const QStringList&)> onSaved_;
    QMap<QString, Pending> pending_;
    std::map<QString, std::unique_ptr<QTimer>> timers_;
    quint64 lastVersion_ = 0;
    bool running_ = false;
    bool wanted_ = false;
    bool failureReported_ = false;
    bool closed_ = false;
};

}  // namespace quillory
