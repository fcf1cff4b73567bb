#pragma once

#include "app/data/models/submission_item.h"

#include <QAbstractButton>
#include <QList>
#include <QWidget>

#include <optional>

class QVBoxLayout;

namespace quillory {

class ElidedLabel;
namespace ui {
class IconButton;
}

// "마감 3/15 (금)": an item's due line, empty without a due date.
QString submissionDueLine(const SubmissionItem& item);

// One item of the list: its title on one line and its due line. On the wide layout it carries the edit
// and delete buttons and the selected item is tinted and outlined in mint; on the narrow layout it is a
// bordered card with a chevron. Its accessible name is its title.
class SubmissionItemTile : public QAbstractButton {
    Q_OBJECT
public:
    enum class Style { wide, narrow };

    SubmissionItemTile(const SubmissionItem& item, Style style, QWidget* parent = nullptr);

    const SubmissionItem& item() const { return item_; }
    void setSelectedItem(bool selected);
    ui::IconButton* editButton() const { return edit_; }
    ui::IconButton* deleteButton() const { return delete_; }

signals:
    void editRequested();
    void deleteRequested();

protected:
    void paintEvent(QPaintEvent* event) override;
    void nextCheckState() override;
    void changeEvent(QEvent* event) override;

private:
    void restyle();
    // The tile's fill in a state, over its card.
    QColor fillFor(bool selected, bool hovered) const;

    SubmissionItem item_;
    Style style_;
    bool selected_ = false;
    ui::IconButton* edit_ = nullptr;
    ui::IconButton* delete_ = nullptr;
};

// The items in stream order, 4 px apart, scrolling. Tiles are made again only when the items change.
class SubmissionItemList : public QWidget {
    Q_OBJECT
public:
    explicit SubmissionItemList(SubmissionItemTile::Style style, QWidget* parent = nullptr);

    void setItems(const QList<SubmissionItem>& items, const std::optional<QString>& selectedId);
    SubmissionItemTile* tileOf(const QString& id) const;

signals:
    void itemTapped(const SubmissionItem& item);
    void editRequested(const SubmissionItem& item);
    void deleteRequested(const SubmissionItem& item);

private:
    SubmissionItemTile::Style style_;
    QWidget* rows_;
    QVBoxLayout* rowLayout_;
    QList<SubmissionItem> items_;
    QList<SubmissionItemTile*> tiles_;
};

}  // namespace quillory
