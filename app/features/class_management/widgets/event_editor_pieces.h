#pragma once

#include <QWidget>

class QCheckBox;
class QLabel;

namespace quillory {

class ChoiceChip;

// A field's caption in the school event editor ("행사일", "제목", "행사 종류", "교시별 입력").
QLabel* fieldLabel(const QString& text, QWidget* parent);

// "전일제" or "시간제": an accent choice chip; a tap chooses it again even when already chosen.
ChoiceChip* scopeChip(const QString& label, QWidget* parent);

// A compact check box followed by "<period>교시"; `changed` carries the new value.
class PeriodCheckRow : public QWidget {
    Q_OBJECT
public:
    PeriodCheckRow(int period, bool ticked, QWidget* parent = nullptr);

    int period() const { return period_; }
    void setTicked(bool ticked);
    QCheckBox* box() const { return box_; }

signals:
    void changed(int period, bool ticked);

private:
    int period_;
    QCheckBox* box_;
};

}  // namespace quillory
