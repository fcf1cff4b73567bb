#pragma once

#include <QWidget>

namespace quillory {

// A page that shows one of two layouts by the width it gets inside the shell: the narrow one (list and
// detail as two steps) up to 600 logical pixels, the wide one beyond. A layout is built afresh when the
// width crosses over, so the local state of the one left goes with it. It paints the page background.
class WidthSwitchedPage : public QWidget {
    Q_OBJECT
public:
    static constexpr int kNarrowMaxWidth = 600;

    static bool isWideWidth(int width) { return width > kNarrowMaxWidth; }
    bool showsWideLayout() const { return shown_ && wide_; }
    QWidget* shownLayout() const { return shown_; }

protected:
    explicit WidthSwitchedPage(QWidget* parent = nullptr);
    virtual QWidget* buildWide() = 0;
    virtual QWidget* buildNarrow() = 0;

    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QWidget* shown_ = nullptr;
    bool wide_ = false;
};

}  // namespace quillory
