#pragma once

#include <QDate>
#include <QWidget>

class QVBoxLayout;

namespace quillory {

namespace state {
class Consumer;
}

// The right-hand panel beside the homeroom class log: the semester's hours per subject against the
// targets (the class's own and the specialist teachers'), the automatic hours adjustment and the quick
// add of events and holidays.
class ClassLogRightSidebar : public QWidget {
    Q_OBJECT
public:
    explicit ClassLogRightSidebar(QWidget* parent = nullptr);

    // The quick add's day: today when it lies in the shown week's Monday to Friday, else that Monday.
    QDate resolveInitialDate() const;

private:
    QWidget* buildHeader();
    void refresh();
    void openAutoAdjust();

    state::Consumer* consumer_;
    QVBoxLayout* column_;
};

}  // namespace quillory
