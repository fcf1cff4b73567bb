/*
 * Renders submission items as a vertical list of tappable tiles and builds the due-date line shown
 * under each title. SubmissionItemList owns the tiles, rebuilds them only when the item list
 * changes, and forwards each tile's tap, edit and delete as signals carrying the item. Selection
 * comes back in through setItems and setSelectedItem rather than from the tap itself. Each tile
 * paints its own rounded card from fillFor, and a wide tile recolours its delete glyph whenever
 * the palette changes.
 */
#include "app/features/submission/widgets/submission_item_list.h"

#include "app/core/theme/app_colors_extension.h"
#include "app/shared/widgets/elided_label.h"
#include "app/shared/widgets/glyph_label.h"
#include "platform/intl/korean_date_format.h"
#include "platform/ui/color_math.h"
#include "platform/ui/contrast.h"
#include "platform/ui/icons.h"
#include "platform/ui/scroll_page.h"
#include "platform/ui/theme.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

namespace quillory {

namespace {

// Alpha of the mint fill behind the selected tile in the wide style.
constexpr double kSelectedTint = 0.18;

}  // namespace

QString submissionDueLine(const SubmissionItem& item) {
    // Only the date part of the due date is formatted; the time of day is dropped.
    if (!item.dueDate)
        return {};
    return QStringLiteral("마감 ") + intl::formatDate(item.dueDate->date(), QStringLiteral("M/d (E)"));
}

SubmissionItemTile::SubmissionItemTile(const SubmissionItem& item, Style style, QWidget* parent)
    : QAbstractButton(parent), item_(item), style_(style) {
    setAccessibleName(item.title);
    setCursor(Qt::PointingHandCursor);
    // Only wide tiles are checkable, so only they report a checked state for the selected item.
    if (style == Style::wide)
        setCheckable(true);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(12, 8, 8, 8);
    row->setSpacing(4);
    auto* text = new QVBoxLayout;
    text->setSpacing(2);
    auto* title = new ElidedLabel(item.title, this);
    ui::setTextRole(title, ui::TextRole::Label);
    // The labels let mouse events pass through, so a press on the text still reaches the tile and
    // counts as its click.
    title->setAttribute(Qt::WA_TransparentForMouseEvents);
    text->addWidget(title);
    const QString due = submissionDueLine(item);
    if (!due.isEmpty()) {
        auto* dueLabel = new QLabel(due, this);
        dueLabel->setTextFormat(Qt::PlainText);
        ui::setTextRole(dueLabel, ui::TextRole::Caption);
        ui::setTextColor(dueLabel, ui::TextColor::Secondary);
        dueLabel->setAttribute(Qt::WA_TransparentForMouseEvents);
        text->addWidget(dueLabel);
    }
    row->addLayout(text, 1);
    // Wide tiles carry edit and delete buttons whose clicks are re-emitted as the tile's own
    // signals; narrow tiles show a chevron instead.
    if (style == Style::wide) {
        edit_ = new ui::IconButton(ui::icons::edit, QStringLiteral("수정"), this);
        edit_->setGlyphSize(18);
        connect(edit_, &QAbstractButton::clicked, this, &SubmissionItemTile::editRequested);
        row->addWidget(edit_);
        delete_ = new ui::IconButton(ui::icons::deleteOutline, QStringLiteral("삭제"), this);
        delete_->setGlyphSize(18);
        connect(delete_, &QAbstractButton::clicked, this, &SubmissionItemTile::deleteRequested);
        row->addWidget(delete_);
    } else {
        auto* chevron = new GlyphLabel(ui::icons::chevronRight, 20, glyph_colors::tertiary, this);
        chevron->setAttribute(Qt::WA_TransparentForMouseEvents);
        row->addWidget(chevron);
    }
    restyle();
}

void SubmissionItemTile::setSelectedItem(bool selected) {
    selected_ = selected;
    // Narrow tiles are not checkable, so selected_ is kept separately for painting; the checked
    // state mirrors it only on wide tiles.
    if (isCheckable())
        setChecked(selected);
    update();
}

void SubmissionItemTile::nextCheckState() {
    // Selected by the page's choice, not by the tap itself.
}

void SubmissionItemTile::changeEvent(QEvent* event) {
    QAbstractButton::changeEvent(event);
    // A palette change can switch the theme colours, so the delete glyph's contrast is recomputed.
    if (event->type() == QEvent::PaletteChange)
        restyle();
}

void SubmissionItemTile::restyle() {
    // Narrow tiles have no delete button and nothing to restyle.
    if (!delete_)
        return;
    // The trash keeps its pink, made just dark (or light) enough to stand out on every fill the tile shows.
    const AppColorsExtension& colors = AppColorsContext::colors(this);
    QColor trash = colors.pastelPink;
    // Passes the colour through all four selected/hovered fills in turn, each pass adjusting the
    // previous result. Each fill is first composited over the surface, because the wide fills are
    // translucent.
    for (const bool selected : {false, true}) {
        for (const bool hovered : {false, true})
            trash = ui::readableOn(trash, ui::composite(fillFor(selected, hovered), colors.surface),
                                   ui::kLargeTextContrast);
    }
    delete_->setGlyphColor(trash);
}

QColor SubmissionItemTile::fillFor(bool selected, bool hovered) const {
    const AppColorsExtension& colors = AppColorsContext::colors(this);
    QColor fill = colors.surfaceAlt;
    // Narrow cards use the opaque surface colour; wide tiles use a mint tint when selected and a
    // half-transparent alternate surface otherwise.
    if (style_ == Style::narrow)
        fill = colors.surface;
    else if (selected)
        fill = ui::withAlpha(colors.pastelMint, kSelectedTint);
    else
        fill.setAlphaF(0.5);
    // Same hover rule as the check tiles: lighten by 15 percent on a dark surface, darken slightly
    // with factor 97 on a light one.
    return hovered ? fill.lighter(colors.surface.lightness() < 128 ? 115 : 97) : fill;
}

void SubmissionItemTile::paintEvent(QPaintEvent*) {
    const AppColorsExtension& colors = AppColorsContext::colors(this);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath shape;
    // Inset by 0.75, half of the 1.5 outline pen, so the stroke is not clipped at the widget edge.
    shape.addRoundedRect(QRectF(rect()).adjusted(0.75, 0.75, -0.75, -0.75), 10, 10);
    // Left invalid for an unselected wide tile, which then draws no outline unless it has focus.
    QColor outline;
    if (style_ == Style::narrow)
        outline = colors.border;
    else if (selected_)
        outline = colors.pastelMint;
    painter.fillPath(shape, fillFor(selected_, underMouse()));
    // Focus overrides both the border colour and the selection colour.
    if (ui::showsFocusRing(this))
        outline = colors.accent;
    if (outline.isValid()) {
        painter.setPen(QPen(outline, 1.5));
        painter.drawPath(shape);
    }
}

SubmissionItemList::SubmissionItemList(SubmissionItemTile::Style style, QWidget* parent)
    : QWidget(parent), style_(style) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    rows_ = new QWidget;
    rowLayout_ = new QVBoxLayout(rows_);
    rowLayout_->setContentsMargins(0, 4, 0, 4);
    rowLayout_->setSpacing(4);
    // The trailing stretch keeps the tiles packed at the top; every tile is inserted before it.
    rowLayout_->addStretch(1);
    layout->addWidget(ui::scrollPage(rows_, this));
}

void SubmissionItemList::setItems(const QList<SubmissionItem>& items,
                                  const std::optional<QString>& selectedId) {
    // Rebuilds only when the items differ, so a change of selection alone keeps the existing tile
    // widgets.
    if (items != items_ || tiles_.size() != items.size()) {
        items_ = items;
        qDeleteAll(tiles_);
        tiles_.clear();
        for (const SubmissionItem& item : items) {
            auto* tile = new SubmissionItemTile(item, style_, rows_);
            // count() - 1 is the position of the stretch, so each new tile goes after the earlier
            // ones and before the stretch.
            rowLayout_->insertWidget(rowLayout_->count() - 1, tile);
            // Each signal carries the item stored in its own tile.
            connect(tile, &QAbstractButton::clicked, this, [this, tile] { emit itemTapped(tile->item()); });
            connect(tile, &SubmissionItemTile::editRequested, this,
                    [this, tile] { emit editRequested(tile->item()); });
            connect(tile, &SubmissionItemTile::deleteRequested, this,
                    [this, tile] { emit deleteRequested(tile->item()); });
            tiles_.append(tile);
        }
    }
    // Runs on every call, so a selection change alone updates the tiles; a nullopt selection
    // matches no tile.
    for (SubmissionItemTile* tile : std::as_const(tiles_))
        tile->setSelectedItem(selectedId == tile->item().id);
}

// Linear search; returns null when no tile has that id.
SubmissionItemTile* SubmissionItemList::tileOf(const QString& id) const {
    for (SubmissionItemTile* tile : tiles_) {
        if (tile->item().id == id)
            return tile;
    }
    return nullptr;
}

}  // namespace quillory
