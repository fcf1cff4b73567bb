#pragma once

#include "app/features/class_management/widgets/tone_pill.h"

#include <QWidget>

namespace quillory {

// A caption above a control; the caption is the control's label for screen readers.
class LabeledField : public QWidget {
    Q_OBJECT
public:
    LabeledField(const QString& caption, QWidget* control, QWidget* parent = nullptr);
};

// The class information's badge: the stored class's label in mint, "미설정" in peach.
class SavedBadge : public TonePill {
    Q_OBJECT
public:
    explicit SavedBadge(QWidget* parent = nullptr);
    // The class's label, or none for "미설정".
    void showClass(const std::optional<QString>& label);
};

}  // namespace quillory
