#pragma once

#include <QTimer>
#include <QWidget>

namespace quillory {

namespace state {
class ProviderContainer;
}
namespace ui {
class IconButton;
class TextField;
}  // namespace ui

// The work log's search box. It starts with the stored search text and stores a change 300 ms after the
// last committed edit; a syllable still being composed changes nothing. Its clear button, and the box
// going away, cancel a search still waiting, so an emptied box never gets the old text back.
class WorkLogSearchField : public QWidget {
    Q_OBJECT
public:
    static constexpr int kDebounceMs = 300;

    explicit WorkLogSearchField(state::ProviderContainer& container, QWidget* parent = nullptr);

    ui::TextField* field() const { return field_; }
    ui::IconButton* clearButton() const { return clear_; }
    bool isWaiting() const { return debounce_.isActive(); }

private:
    void onChanged();
    void clear();

    state::ProviderContainer& container_;
    ui::TextField* field_;
    ui::IconButton* clear_;
    QTimer debounce_;
};

}  // namespace quillory
