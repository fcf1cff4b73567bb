#pragma once

#include <QString>
#include <QTimer>
#include <QWidget>

#include <functional>

namespace quillory {

namespace ui {
class IconButton;
class TextField;
}  // namespace ui

// A search box that hands its text on 300 ms after the last change that arrived with no syllable being
// composed; a change while a syllable is composed neither starts nor cancels that wait. The clear button
// empties the box and the search at once and cancels a wait still running, so an older text never fills
// the emptied search; the wait also goes with the box.
class DebouncedSearchField : public QWidget {
    Q_OBJECT
public:
    static constexpr int kDebounceMs = 300;
    using Search = std::function<void(const QString&)>;

    DebouncedSearchField(const QString& placeholder, const QString& initialText, Search search,
                         QWidget* parent = nullptr);

    ui::TextField* field() const { return field_; }
    ui::IconButton* clearButton() const { return clear_; }
    bool isWaiting() const { return timer_.isActive(); }

private:
    void onChanged();
    void clear();

    Search search_;
    ui::TextField* field_;
    ui::IconButton* clear_;
    QTimer timer_;
    QString carried_;
};

}  // namespace quillory
