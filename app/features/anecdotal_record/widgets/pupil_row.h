#pragma once

#include <QAbstractButton>

class QLabel;

namespace quillory {

class ElidedLabel;
class GlyphLabel;
class TonePill;

// One entry of the page's pupil lists: the pupil's number (or the group icon of "전체"), the name on one
// line cut with an ellipsis, a count badge when the count is above 0, and in the narrow list a chevron.
// A selected entry is tinted with the page's accent and its name is bold; a checkable entry is also
// checked. Its accessible name is "<number>. <name>" (or "전체"), the count its description.
class PupilRow : public QAbstractButton {
    Q_OBJECT
public:
    // No number: the "전체" entry.
    PupilRow(std::optional<int> number, const QString& name, bool chevron, QWidget* parent = nullptr);

    void setCount(int count);
    int count() const { return count_; }
    void setSelectedEntry(bool selected);
    bool isSelectedEntry() const { return selected_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void nextCheckState() override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    ElidedLabel* name_;
    TonePill* badge_;
    int count_ = 0;
    bool selected_ = false;
    bool hovered_ = false;
};

}  // namespace quillory
