#pragma once

#include <QDate>
#include <QPushButton>

namespace quillory {

// An outlined button showing a day as "yyyy-MM-dd"; screen readers hear its caption ("시작일", "행사일")
// with the day as the description. Pressing it is the owner's business (a date picker, usually).
class DateButton : public QPushButton {
    Q_OBJECT
public:
    DateButton(const QString& caption, QWidget* parent = nullptr);

    QDate date() const { return date_; }
    void setDate(const QDate& date);

private:
    QDate date_;
};

}  // namespace quillory
