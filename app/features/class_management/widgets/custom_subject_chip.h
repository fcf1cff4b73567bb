#pragma once

#include <QFrame>

namespace quillory {

namespace ui {
class IconButton;
}

// An own subject in the subject section: a dot in the subject's colour, its name and a delete button
// named "<subject> 삭제", which emits `removeRequested`.
class CustomSubjectChip : public QFrame {
    Q_OBJECT
public:
    explicit CustomSubjectChip(const QString& subject, QWidget* parent = nullptr);

    QString subject() const { return subject_; }
    ui::IconButton* removeButton() const { return remove_; }

signals:
    void removeRequested(const QString& subject);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString subject_;
    ui::IconButton* remove_;
};

}  // namespace quillory
