#pragma once

#include <QList>
#include <QWidget>

namespace quillory::ui {

// A row of segments of which one is shown selected. It keeps no choice of its own: a click reports the
// segment's value (also for the selected one) and the owner passes the new selection back in.
class SegmentedToggle : public QWidget {
    Q_OBJECT
public:
    struct Segment {
        QString text;
        int value;
        char16_t icon = 0;  // a glyph of the icon font before the text; none when 0
    };

    // Tinted: the selected segment tinted in the theme's secondary colour. Filled: one pill whose selected
    // segment is filled with the accent colour, the others clear with secondary text.
    enum class Look { Tinted, Filled };

    explicit SegmentedToggle(QList<Segment> segments, QWidget* parent = nullptr);

    void setLook(Look look);
    Look look() const { return look_; }

    void setSelectedValue(int value);
    int selectedValue() const { return selected_; }
    QList<Segment> segments() const { return segments_; }

signals:
    void segmentClicked(int value);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QList<Segment> segments_;
    int selected_ = 0;
    Look look_ = Look::Tinted;
};

}  // namespace quillory::ui
