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
class WeekRangeLabel;

// The specialist class log's header: title, "이번 주", the week steps around the week label and the
// extra-period button. It arranges itself by its width: narrower than 680 px without the title and
// "이번 주", narrower than 420 px without the icon and with the short week label.
class SpecialistClassLogHeader : public QWidget {
    Q_OBJECT
public:
    static constexpr int kNarrow = 680;
    static constexpr int kVeryNarrow = 420;

    explicit SpecialistClassLogHeader(QWidget* parent = nullptr);

    WeekRangeLabel* weekLabel() const { return weekLabel_; }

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
    ui::IconButton* previous_;
    WeekRangeLabel* weekLabel_;
    ui::IconButton* next_;
    AdhocPeriodHeaderButton* adhoc_;
};

}  // namespace quillory
