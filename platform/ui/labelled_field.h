#pragma once

#include <QString>

class QWidget;

namespace quillory::ui {

// Lays `field` out in `owner` under a caption of `label` (none when it is empty) and names the field
// for screen readers by its label, or by its hint without one.
void layOutLabelledField(QWidget* owner, QWidget* field, const QString& label, const QString& hint);

}  // namespace quillory::ui
