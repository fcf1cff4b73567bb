#pragma once

#include "app/shared/widgets/glyph_label.h"

#include <QFrame>

class QLabel;

namespace quillory {

// A notice in place of a timetable: an icon and a line of text on a box tinted with one colour (12 %
// fill, 40 % border, corners of 12).
class TimetableNotice : public QFrame {
    Q_OBJECT
public:
    explicit TimetableNotice(QWidget* parent = nullptr);

    void show(char16_t icon, GlyphLabel::ColorPick color, const QString& text);
    QString text() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    GlyphLabel* icon_;
    QLabel* text_;
    GlyphLabel::ColorPick color_ = &AppColorsExtension::pastelPeach;
};

}  // namespace quillory
