#pragma once

#include <QCoroTask>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <functional>
#include <memory>

class QGridLayout;
class QLabel;
class QStackedWidget;
class QTimer;

namespace quillory {

namespace ui {
class TextArea;
}

// One pupil's comment on one area. It saves itself 800 ms after the last change and at once when it
// goes; a stored text arriving meanwhile never overwrites what the teacher is writing.
// A failed save keeps the changed sign and is tried again by the next change; a run of failures is reported
// once.
class EvaluationCommentTile : public QWidget {
    Q_OBJECT
public:
    static constexpr int kSaveDelayMs = 800;

    // Stores the text; false when it was refused before storing (the demo account), throws when the write
    // failed. `context` is a living widget for the guard's and the write's messages.
    using SaveAction = std::function<QCoro::Task<bool>(QWidget* context, QString text)>;

    enum class Status { none, saving, changed, stored };

    EvaluationCommentTile(const QString& label, const QString& subLabel, const QString& initialText,
                          SaveAction onSave, QWidget* parent = nullptr);
    ~EvaluationCommentTile() override;

    // The stored text as the live results deliver it.
    void setInitialText(const QString& text);

    ui::TextArea* field() const { return field_; }
    QString text() const;
    bool isChanged() const { return changed_; }
    bool isSaving() const { return saving_; }
    // The sign shown, as last drawn (a composition marks the tile changed without drawing).
    Status shownStatus() const { return shown_; }

    // Saves now when the text is changed and no save runs.
    void flush();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void onChanged(bool composing);
    QCoro::Task<> runFlush();
    void refreshStatus();
    void placeForWidth(int width);
    void reportFailure(QWidget* context, std::exception_ptr error);
    static QCoro::Task<> saveOnRemoval(SaveAction onSave, QPointer<QWidget> window, QString text);

    SaveAction onSave_;
    QString initialText_;
    QGridLayout* grid_;
    QWidget* labels_;
    ui::TextArea* field_;
    QStackedWidget* status_;
    QTimer* timer_;
    // While a flush's save runs: what to do once it ends (the removal's save, issued after it).
    std::shared_ptr<std::function<void()>> afterSave_;
    QString preedit_;
    bool changed_ = false;
    bool saving_ = false;
    bool failureReported_ = false;
    bool wideRow_ = true;
    Status shown_ = Status::none;
};

}  // namespace quillory
