#pragma once

#include <QString>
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

// The record search: it starts with the search text the page had, so a search survives leaving the page.
// Typing searches 300 ms after the last change that arrived with no syllable being composed; a change
// while a syllable is composed neither starts nor cancels that wait. The clear button empties the field
// and the search at once and cancels a wait still running, so an older text never fills the emptied
// search; the wait also goes with the field.
class AnecdotalSearchField : public QWidget {
    Q_OBJECT
public:
    static constexpr int kDebounceMs = 300;

    explicit AnecdotalSearchField(state::ProviderContainer& container, QWidget* parent = nullptr);

    ui::TextField* field() const { return field_; }
    ui::IconButton* clearButton() const { return clear_; }
    bool isWaiting() const { return timer_.isActive(); }

private:
    void onChanged();
    void clear();

    state::ProviderContainer& container_;
    ui::TextField* field_;
    ui::IconButton* clear_;
    QTimer timer_;
    QString carried_;
};

}  // namespace quillory
