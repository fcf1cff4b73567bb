#pragma once

#include <QStringList>
#include <QWidget>

#include <optional>

class QToolButton;

namespace quillory {

namespace ui {
class FlowLayout;
}

namespace state {
class Consumer;
}
class GlyphLabel;
class WorkLogChip;
class WorkLogListArea;
class DebouncedSearchField;

// The wide page's list: search, category chips (a long press or a secondary click on a user's chip
// removes it), "완료 포함", and the entries.
class WorkLogListPanel : public QWidget {
    Q_OBJECT
public:
    static constexpr int kWidth = 340;

    explicit WorkLogListPanel(QWidget* parent = nullptr);

    DebouncedSearchField* searchField() const { return search_; }
    WorkLogListArea* listArea() const { return area_; }
    QList<WorkLogChip*> chips() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void refresh();
    void showCategoryChips(const QStringList& names);
    void tapChip(const std::optional<QString>& category);

    state::Consumer* consumer_;
    DebouncedSearchField* search_;
    ui::FlowLayout* chipRow_;
    WorkLogChip* all_;
    WorkLogChip* uncategorised_;
    QList<WorkLogChip*> userChips_;
    WorkLogChip* add_;
    QStringList shownNames_;
    bool namesDelivered_ = false;
    QToolButton* includeCompleted_;
    WorkLogListArea* area_;
};

}  // namespace quillory
