#pragma once

#include "app/data/models/student.h"
#include "app/shared/widgets/glyph_label.h"

#include <QAbstractButton>
#include <QList>
#include <QWidget>

class QLabel;

namespace quillory {

// A line of guidance in a colour of the set: an icon and the text, the background tinted with the colour
// at 12 % and the border at 40 %.
class GuideBanner : public QWidget {
    Q_OBJECT
public:
    explicit GuideBanner(QWidget* parent = nullptr);
    void show(char16_t icon, GlyphLabel::ColorPick color, const QString& text);
    QString text() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    GlyphLabel* icon_;
    QLabel* text_;
    GlyphLabel::ColorPick color_;
};

// The roster's strip: "총", "남" and "여" with their counts, then "명단 보기"; a tap anywhere opens the
// roster.
class SummaryGrid : public QAbstractButton {
    Q_OBJECT
public:
    explicit SummaryGrid(QWidget* parent = nullptr);
    void setStudents(const QList<Student>& students);
    // The three counts: total, "M", "F".
    QList<int> counts() const { return counts_; }
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QList<int> counts_{0, 0, 0};
};

}  // namespace quillory
