#pragma once

#include <QStringList>
#include <QWidget>

#include <optional>

class QComboBox;
class QLabel;

namespace quillory {

namespace ui {
class TextField;
}
class PeriodCheckRow;

// One period in the school event editor: its caption ("<n>교시", a check row for a per-period event),
// its subject choice ("<n>교시 과목") and its content ("<n>교시 행사 내용"). The content field lives as
// long as the line, so switching the scope or the tick never loses what was typed.
class EventPeriodLine : public QWidget {
    Q_OBJECT
public:
    EventPeriodLine(int period, QWidget* parent = nullptr);

    int period() const { return period_; }
    QComboBox* subjectBox() const { return subject_; }
    ui::TextField* contentField() const { return content_; }
    PeriodCheckRow* checkRow() const { return check_; }

    // A whole-day line shows its caption and details; a per-period one its check row, and its details
    // only while ticked.
    void showScope(bool wholeDay, bool ticked);
    // The choices and the chosen subject: no options make "시간표 없음", which cannot be changed.
    void setSubjects(const QStringList& options, const std::optional<QString>& current);

signals:
    void tickChanged(int period, bool ticked);
    // Chosen in the list: none for "시간표 과목 그대로".
    void subjectChosen(int period, const std::optional<QString>& subject);

private:
    int period_;
    QLabel* caption_;
    PeriodCheckRow* check_;
    QWidget* details_;
    QComboBox* subject_;
    ui::TextField* content_;
    std::optional<QStringList> options_;
};

}  // namespace quillory
