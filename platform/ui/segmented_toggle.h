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

    explicit SegmentedToggle(QList<Segment> segments, QWidget* parent = nullptr);

    void setSelectedValue(int value);
    int selectedValue() const { return selected_; }
    QList<Segment> segments() const { return segments_; }

signals:
    void segmentClicked(int value);

private:
    QList<Segment> segments_;
    int selected_ = 0;
};

}  // namespace quillory::ui
