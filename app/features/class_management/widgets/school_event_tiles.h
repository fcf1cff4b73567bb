#pragma once

#include "app/data/models/custom_holiday.h"
#include "app/data/models/school_event.h"
#include "app/shared/widgets/glyph_label.h"

#include <QFrame>
#include <QPushButton>

class QLabel;

namespace quillory {

namespace ui {
class IconButton;
}

// The tone of an event category: "창체" blue, "시수외" lavender, any other peach.
GlyphLabel::ColorPick eventCategoryTone(const QString& category);

// A small outlined button with a plus: "행사 추가", "공휴일 추가".
class AddButton : public QPushButton {
    Q_OBJECT
public:
    explicit AddButton(const QString& label, QWidget* parent = nullptr);
};

// "행사 (3)": a group's title and its count.
class GroupHeader : public QWidget {
    Q_OBJECT
public:
    GroupHeader(const QString& title, int count, QWidget* parent = nullptr);
    void setCount(int count);

private:
    QLabel* count_;
};

// The quiet line of an empty group.
QLabel* emptyHint(const QString& text, QWidget* parent);

// One school event or holiday in the events section: a dot and a chip in the tone, the title, the date
// line, and its buttons. A tap on the row does what its edit button does (holidays have none).
class CalendarItemTile : public QFrame {
    Q_OBJECT
public:
    ui::IconButton* editButton() const { return edit_; }
    ui::IconButton* deleteButton() const { return delete_; }
    QString title() const;
    QString dateLine() const;

signals:
    void editRequested();
    void deleteRequested();

protected:
    CalendarItemTile(GlyphLabel::ColorPick tone, const QString& chip, const QString& title,
                     const QString& dateLine, bool editable, QWidget* parent);
    void mouseReleaseEvent(QMouseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void colorBin();

    QLabel* title_;
    QLabel* dateLine_;
    ui::IconButton* edit_ = nullptr;
    ui::IconButton* delete_;
};

class EventTile : public CalendarItemTile {
    Q_OBJECT
public:
    explicit EventTile(const SchoolEvent& event, QWidget* parent = nullptr);
};

class HolidayTile : public CalendarItemTile {
    Q_OBJECT
public:
    explicit HolidayTile(const CustomHoliday& holiday, QWidget* parent = nullptr);
};

}  // namespace quillory
