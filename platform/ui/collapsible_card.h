#pragma once

#include "platform/ui/card.h"

#include <QAbstractButton>

class QHBoxLayout;
class QLabel;
class QVariantAnimation;
class QVBoxLayout;

namespace quillory::ui {

// The header of a CollapsibleCard: an optional leading icon, its title, a line of summary while the card
// is collapsed, widgets placed at its end and a chevron that turns over 180 ms. Pressing it (a click, Space
// or Enter) toggles the card; screen readers hear an expandable button, expanded or collapsed, named by the
// title.
class CollapsibleCardHeader : public QAbstractButton {
    Q_OBJECT
public:
    explicit CollapsibleCardHeader(const QString& title, QWidget* parent = nullptr);

    QLabel* summaryLabel() const { return summary_; }
    void setTitle(const QString& title);
    // A widget before the title, such as the section's icon.
    void addLeading(QWidget* widget);
    void addTrailing(QWidget* widget);
    // A widget at the header's end, or on a line of its own under the title.
    void placeTrailing(QWidget* widget, bool belowTitle);
    // How far the chevron has turned from pointing down, in degrees: 0 collapsed, 180 open.
    qreal chevronTurn() const { return chevronTurn_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void turnChevron(bool open);

    QLabel* title_;
    QLabel* summary_;
    QHBoxLayout* row_;
    QVBoxLayout* texts_;
    QVariantAnimation* turn_;
    qreal chevronTurn_ = 0;
};

// A card whose body opens and closes under its header (its tooltip "펼치기" or "접기"); it starts
// collapsed. Collapsed, the header
// shows the summary (when one is set) in place of the body.
class CollapsibleCard : public Card {
    Q_OBJECT
public:
    explicit CollapsibleCard(const QString& title, QWidget* parent = nullptr);

    CollapsibleCardHeader* header() const { return header_; }
    // Where the body's widgets go.
    QVBoxLayout* bodyLayout() const { return bodyLayout_; }
    void setSummary(const QString& summary);
    bool isExpanded() const;
    void setExpanded(bool expanded);

signals:
    void expandedChanged(bool expanded);

private:
    void showExpansion();
    void showSummary();

    CollapsibleCardHeader* header_;
    QWidget* body_;
    QVBoxLayout* bodyLayout_;
};

}  // namespace quillory::ui
