#pragma once

#include "app/features/class_log/services/auto_hours_adjuster.h"
#include "platform/ui/dialog.h"

#include <QCoroTask>

#include <optional>

class QLabel;
class QPushButton;
class QScrollArea;
class QVBoxLayout;

namespace quillory {

namespace state {
class Consumer;
}
namespace ui {
class BusyIndicator;
class Chip;
class FlowLayout;
class IconButton;
}  // namespace ui
class ToneLabel;
class AdjustBanner;
class AutoHoursAdjustNotifier;

// "수업시수 자동 조절": the teacher picks the semester, the mode, the range and the locked subjects, makes a
// preview, applies it and, while the dialog stays open, takes it back. Its state lives exactly as long as
// the dialog.
class AutoHoursAdjustDialog : public ui::Dialog {
    Q_OBJECT
public:
    explicit AutoHoursAdjustDialog(QWidget* parent = nullptr);

    // Completes when the dialog closes. A tap outside does not close it.
    static QCoro::Task<> show(QWidget* context);

    // As wide as it may be (720): the window decides when it is narrower.
    QSize sizeHint() const override;

protected:
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    AutoHoursAdjustNotifier& notifier() const;
    QWidget* buildHeader();
    QWidget* buildBody();
    QWidget* buildFooter();
    void refresh();
    void scheduleInit();
    void fitToWindow();
    void refreshSubjects(const QStringList& candidates, const QSet<QString>& locked, bool busy);
    void revealApplyOutcome();
    void revealPreview();
    // Scrolls the body so that `target`, when shown, is in view.
    void revealInBody(QWidget* target);

    QCoro::Task<> pickStart();
    QCoro::Task<> generate();
    QCoro::Task<> onApply();
    QCoro::Task<> onRevert();

    state::Consumer* consumer_;
    QScrollArea* body_ = nullptr;
    ui::IconButton* close_ = nullptr;
    ui::Chip* semester1_ = nullptr;
    ui::Chip* semester2_ = nullptr;
    ui::Chip* spread_ = nullptr;
    ui::Chip* endTerm_ = nullptr;
    QLabel* rangeDescription_ = nullptr;
    QPushButton* start_ = nullptr;
    QPushButton* end_ = nullptr;
    ToneLabel* holidayNotice_ = nullptr;
    QWidget* subjectChips_ = nullptr;
    ui::FlowLayout* subjectFlow_ = nullptr;
    QLabel* noSubjects_ = nullptr;
    QStringList shownCandidates_;
    QPushButton* generate_ = nullptr;
    ui::BusyIndicator* generateBusy_ = nullptr;
    ToneLabel* staleNote_ = nullptr;
    AdjustBanner* errorBanner_ = nullptr;
    AdjustBanner* applyBanner_ = nullptr;
    AdjustBanner* revertBanner_ = nullptr;
    QPushButton* revert_ = nullptr;
    ui::BusyIndicator* revertBusy_ = nullptr;
    QVBoxLayout* previewSlot_ = nullptr;
    std::optional<AutoAdjustPreview> shownPreview_;
    QPushButton* cancel_ = nullptr;
    QPushButton* apply_ = nullptr;
    ui::BusyIndicator* applyBusy_ = nullptr;
    bool initScheduled_ = false;
};

}  // namespace quillory
