#pragma once

#include <QWidget>

class QVBoxLayout;

namespace quillory {

class AsyncBody;
struct Student;

namespace state {
class Consumer;
}

// The attendance page's body when it is narrow: a hint line, then one line per pupil by number with the
// pupil's marks of the month folded into day ranges, once the month is read. A tap on a line opens the
// pupil's detail sheet.
class MobileCardView : public QWidget {
    Q_OBJECT
public:
    explicit MobileCardView(QWidget* parent = nullptr);

private:
    void refresh();
    void openDetailSheet(const Student& student);

    state::Consumer* consumer_;
    AsyncBody* body_;
    QVBoxLayout* rows_;
};

}  // namespace quillory
