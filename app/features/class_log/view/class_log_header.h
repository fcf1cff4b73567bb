#pragma once

#include <QDateTime>
#include <QWidget>

class QHBoxLayout;
class QLabel;
class QPushButton;

namespace quillory {

namespace state {
class Consumer;
class ProviderContainer;
}  // namespace state
namespace ui {
class IconButton;
}  // namespace ui
class AdhocPeriodHeaderButton;
class GlyphLabel;
class QuickEventAddMenuButton;
class WeekRangeLabel;

// The class log's header: title, "이번 주", the week steps around the week label, the extra-period button,
// the PDF export and, in a narrow window, the quick add of events. It arranges itself by its width.
class ClassLogHeader : public QWidget {
    Q_OBJECT
public:
    explicit ClassLogHeader(QWidget* parent = nullptr);

    WeekRangeLabel* weekLabel() const { return weekLabel_; }
    QDateTime shownMonday() const { return monday_; }

signals:
    void exportRequested(const QDateTime& monday);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void refresh();
    void arrange();
    void step(int days);

    state::ProviderContainer& container_;
    state::Consumer* consumer_;
    QDateTime monday_;
    bool currentWeek_ = true;
    QHBoxLayout* row_;
    GlyphLabel* titleIcon_;
    QLabel* title_;
    QPushButton* thisWeek_;
    ui::IconButton* thisWeekIcon_;
    ui::IconButton* previous_;
    WeekRangeLabel* weekLabel_;
    ui::IconButton* next_;
    AdhocPeriodHeaderButton* adhoc_;
    QPushButton* pdf_;
    ui::IconButton* pdfIcon_;
    QuickEventAddMenuButton* quickAdd_;
};

}  // namespace quillory
