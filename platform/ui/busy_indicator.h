#pragma once

#include <QObject>
#include <QString>

class QLabel;
class QPushButton;
class QWidget;

namespace quillory::ui {

class Spinner;

// Shows a spinner on a push button while its action runs: in place of the label, or before a "working"
// text when one is given. The button keeps its accessible name (its idle label) while busy.
class BusyIndicator : public QObject {
    Q_OBJECT
public:
    // Owned by the button.
    explicit BusyIndicator(QPushButton* button, int spinnerSize = 20);

    void setBusy(bool busy, const QString& busyText = {});
    bool isBusy() const { return busy_; }

private:
    QPushButton* button_;
    QString idleText_;
    bool busy_ = false;
    QWidget* busyRow_;
    Spinner* spinner_;
    QLabel* busyLabel_;
};

}  // namespace quillory::ui
