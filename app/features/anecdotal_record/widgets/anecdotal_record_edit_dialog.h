#pragma once

#include "app/data/models/anecdotal_record.h"
#include "app/features/anecdotal_record/utils/anecdotal_record_draft.h"
#include "platform/ui/dialog.h"

#include <QCoroTask>
#include <QList>

#include <optional>

class QBoxLayout;
class QPushButton;

namespace quillory {

namespace state {
class Consumer;
class ProviderContainer;
}  // namespace state
namespace ui {
class BusyIndicator;
class Chip;
class DropDown;
class IconButton;
class TextArea;
}  // namespace ui

// The one place where anecdotal records are written: a new one ("누가기록 작성") or a stored one
// ("누가기록 수정"), its pupil, day, kind and content. A tap beside it never closes it; Escape closes it at
// once when nothing would be lost, else after asking. While a save or a delete runs, nothing closes it
// and its buttons wait; a failed write says so and keeps everything as entered.
class AnecdotalRecordEditDialog : public ui::Dialog {
    Q_OBJECT
public:
    struct Opening {
        std::optional<AnecdotalRecord> initial;  // a stored record to edit; none: a new one
        std::optional<QString> presetStudentId;  // a new record's pupil; ignored with `initial`
    };

    // Completes when the editor has closed; the lists follow the change through their live stream.
    static QCoro::Task<> show(QWidget* context, Opening opening);

    AnecdotalRecordEditDialog(Opening opening, state::ProviderContainer& container,
                              QWidget* parent = nullptr);

    QSize sizeHint() const override;

    bool isEditMode() const { return initial_.has_value(); }
    bool isBusy() const { return busy_; }
    // The discard question of Escape is open (until its answer has been taken).
    bool isAskingToDiscard() const { return questionOpen_; }
    const AnecdotalRecordDraft& draft() const { return draft_; }
    ui::DropDown* pupilSelector() const { return pupils_; }
    ui::TextArea* contentField() const { return content_; }
    // Whether the pupil selector and the date box stand side by side (a window wider than 600).
    bool showsPupilBesideDate() const;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    QCoro::Task<> save();
    QCoro::Task<> remove();
    QCoro::Task<> escape();
    QCoro::Task<> pickDate();

    void refreshPupils();
    void selectKind(AnecdotalRecordKind kind);
    void setBusy(bool busy);
    void showState();
    void restyle();
    void fitToWindow();
    void showMessage(const QString& text);

    state::ProviderContainer& container_;
    state::Consumer* consumer_;
    const std::optional<AnecdotalRecord> initial_;
    AnecdotalRecordDraft draft_;
    bool busy_ = false;
    bool questionOpen_ = false;

    ui::IconButton* close_;
    QBoxLayout* pupilAndDate_;
    ui::DropDown* pupils_;
    QPushButton* dateBox_;
    QList<ui::Chip*> kindChips_;
    ui::TextArea* content_;
    QPushButton* delete_ = nullptr;
    QPushButton* cancel_;
    QPushButton* main_;
    ui::BusyIndicator* mainBusy_;
};

}  // namespace quillory
