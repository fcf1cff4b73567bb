#pragma once

#include "app/data/models/student.h"

#include <QCoroTask>
#include <QHash>
#include <QList>
#include <QWidget>

class QHBoxLayout;
class QVBoxLayout;

namespace quillory {

namespace state {
class ProviderContainer;
}
namespace ui {
class IconButton;
}
class ElidedLabel;

// One pupil of the roster dialog: number (bold), name, gender, birth date and parent phone on one line each,
// then its edit and delete buttons. The narrow layout leaves out the birth date and the phone. Under the
// pointer it is drawn on the full alternative surface with a mint outline.
class RosterRow : public QWidget {
    Q_OBJECT
public:
    RosterRow(const Student& student, bool narrow, state::ProviderContainer& container,
              QWidget* parent = nullptr);

    void setStudent(const Student& student);
    void setNarrow(bool narrow);
    const Student& student() const { return student_; }
    bool isHovered() const { return hovered_; }
    // The shown texts, in column order (the hidden ones included).
    QStringList cellTexts() const;

protected:
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void tintButtons();
    void snack(const QString& text, bool failure = false);
    QCoro::Task<> edit();
    QCoro::Task<> remove();

    Student student_;
    state::ProviderContainer& container_;
    ElidedLabel* number_;
    ElidedLabel* name_;
    ElidedLabel* gender_;
    ElidedLabel* birthDate_;
    ElidedLabel* parentPhone_;
    QWidget* actions_;
    ui::IconButton* edit_;
    ui::IconButton* delete_;
    bool hovered_ = false;
    bool narrow_ = false;
};

// The roster's table: a header line and one row per pupil in the list's order, each row kept by the
// pupil's id across updates.
class RosterTable : public QWidget {
    Q_OBJECT
public:
    RosterTable(bool narrow, state::ProviderContainer& container, QWidget* parent = nullptr);

    void setStudents(const QList<Student>& students);
    void setNarrow(bool narrow);
    QList<RosterRow*> rows() const { return rows_; }

private:
    state::ProviderContainer& container_;
    QWidget* header_;
    QList<QWidget*> headerCells_;
    QVBoxLayout* rowsLayout_;
    QList<RosterRow*> rows_;
    bool narrow_;
};

// Places the six cells of a roster line (number, name, gender, birth date, phone, actions) in the widths of
// the wide or narrow layout; the narrow layout hides the birth date and the phone.
void layOutRosterCells(QHBoxLayout* line, const QList<QWidget*>& cells, bool narrow);

}  // namespace quillory
