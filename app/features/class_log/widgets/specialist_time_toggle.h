#pragma once

#include <QWidget>

class QCheckBox;

namespace quillory {

// A check box with two lines of text saying whether a specialist teacher taught the lesson. A tap anywhere
// on the row flips it.
class SpecialistTimeToggle : public QWidget {
    Q_OBJECT
public:
    explicit SpecialistTimeToggle(bool value, QWidget* parent = nullptr);

    bool value() const;
    void setValue(bool value);
    QCheckBox* checkBox() const { return check_; }

signals:
    void changed(bool value);

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QCheckBox* check_;
};

}  // namespace quillory
