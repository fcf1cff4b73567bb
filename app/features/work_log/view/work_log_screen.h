#pragma once

#include <QWidget>

namespace quillory {

class MobileWorkLog;
class WorkLogWideLayout;

// The page at /work-log: the teacher's work log of the active school year. On a page wider than 600
// pixels the list and the selected entry side by side; at 600 or less the two as steps. Crossing the line
// builds the other layout afresh; the choices (search, filter, switch, selection) stay in the providers.
class WorkLogScreen : public QWidget {
    Q_OBJECT
public:
    static constexpr int kNarrowWidth = 600;

    explicit WorkLogScreen(QWidget* parent = nullptr);

    WorkLogWideLayout* wideLayout() const { return wide_; }
    MobileWorkLog* narrowLayout() const { return narrow_; }

protected:
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void chooseLayout(int width);

    WorkLogWideLayout* wide_ = nullptr;
    MobileWorkLog* narrow_ = nullptr;
};

}  // namespace quillory
