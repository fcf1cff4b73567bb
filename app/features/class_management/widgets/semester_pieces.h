#pragma once

#include "app/data/models/date_range.h"

#include <QFrame>
#include <QWidget>

class QLabel;

namespace quillory {

namespace ui {
class IconButton;
}
class DateButton;

// One semester line: its label ("1학기"), then its first and last day on two buttons separated by "~",
// named "<label> 시작일" and "<label> 종료일".
class SemesterRow : public QWidget {
    Q_OBJECT
public:
    SemesterRow(const QString& label, QWidget* parent = nullptr);

    DateButton* startButton() const { return start_; }
    DateButton* endButton() const { return end_; }
    void setDates(const QDate& start, const QDate& end);

signals:
    void startPressed();
    void endPressed();

private:
    DateButton* start_;
    DateButton* end_;
};

// One extra vacation: an umbrella, "<start> ~ <end> (<label>)", and its "편집" and "삭제" buttons (the
// vacation as their description). A tap on the row does what "편집" does.
class ExtraVacationTile : public QFrame {
    Q_OBJECT
public:
    explicit ExtraVacationTile(const DateRange& vacation, QWidget* parent = nullptr);

    QString text() const;
    ui::IconButton* editButton() const { return edit_; }
    ui::IconButton* deleteButton() const { return delete_; }

signals:
    void editRequested();
    void deleteRequested();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void colorButtons();

    QLabel* text_;
    ui::IconButton* edit_;
    ui::IconButton* delete_;
};

}  // namespace quillory
