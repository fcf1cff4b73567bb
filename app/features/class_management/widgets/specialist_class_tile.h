#pragma once

#include "app/data/models/specialist_class.h"

#include <QWidget>

namespace quillory {

namespace ui {
class IconButton;
}

// One line of the specialist class list: the class's label, a rename button for a custom class and a
// remove button, each described to screen readers by the label.
class SpecialistClassTile : public QWidget {
    Q_OBJECT
public:
    explicit SpecialistClassTile(SpecialistClass specialistClass, QWidget* parent = nullptr);

    const SpecialistClass& specialistClass() const { return class_; }
    ui::IconButton* renameButton() const { return rename_; }
    ui::IconButton* removeButton() const { return remove_; }

signals:
    void renameRequested(const SpecialistClass& specialistClass);
    void removeRequested(const SpecialistClass& specialistClass);

protected:
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void tint();

    SpecialistClass class_;
    ui::IconButton* rename_ = nullptr;
    ui::IconButton* remove_;
};

}  // namespace quillory
