#pragma once

#include "app/data/models/teacher_mode.h"

#include <QAbstractButton>
#include <QWidget>

class QLabel;

namespace quillory {

// One selectable chip of the teacher-mode panel; the selected one is filled and outlined in pastel blue.
class ModeChip : public QAbstractButton {
    Q_OBJECT
public:
    explicit ModeChip(const QString& text, QWidget* parent = nullptr);
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
};

// The chips "담임 교사" and "전담 교사" with a line on what the chosen mode offers. A tap on either chip,
// the selected one included, reports its mode; the panel shows what it is told.
class TeacherModePanel : public QWidget {
    Q_OBJECT
public:
    explicit TeacherModePanel(QWidget* parent = nullptr);

    void setMode(TeacherMode mode);
    ModeChip* chip(TeacherMode mode) const;
    QLabel* caption() const { return caption_; }

signals:
    void modePicked(TeacherMode mode);

private:
    ModeChip* homeroom_;
    ModeChip* specialist_;
    QLabel* caption_;
    bool homeroomSelected_ = true;
};

}  // namespace quillory
