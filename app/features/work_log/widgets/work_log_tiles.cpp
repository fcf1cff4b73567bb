/*
 * Shows work-log entries as painted tiles in a list view. The model holds the entries, the
 * selected id and a per-id cache of body previews. The delegate measures and paints each tile from
 * the model's entries and roles, and both sizing and painting use the same fonts, padding and
 * line-breaking helper so a tile's height matches what it draws. The view owns the model and
 * delegate and turns a click or activation into the tapped entry's id.
 */
#include "app/features/work_log/widgets/work_log_tiles.h"

#include "app/core/theme/app_colors_extension.h"
#include "app/core/theme/app_typography.h"
#include "app/features/work_log/widgets/simple_markdown.h"
#include "platform/intl/korean_date_format.h"
#include "platform/ui/color_math.h"
#include "platform/ui/contrast.h"
#include "platform/ui/icons.h"
#include "platform/ui/theme.h"

#include <QPainter>
#include <QPainterPath>
#include <QTextLayout>

#include <initializer_list>

namespace quillory {

namespace {

// The space inside a tile on each side, also used to narrow the preview's wrapping width.
constexpr int kPadding = 12;
constexpr int kRadius = 12;
constexpr int kLineGap = 4;
// The height of the badge-and-date row and of the deadline row.
constexpr int kMetaHeight = 16;
// A preview shows at most this many lines; the last one is elided.
constexpr int kPreviewLines = 2;

QString titleOf(const WorkLogEntry& entry) {
    // The placeholder is used both for the painted title and for the model's display and
    // accessible text.
    return entry.title.isEmpty() ? QStringLiteral("(제목 없음)") : entry.title;
}

struct TileFonts {
    QFont meta;
    QFont badge;
    QFont title;
    QFont preview;
    QFont icon;

    explicit TileFonts(const QWidget* view) {
        // Without a view there is no theme to ask, so sizes fall back to a scale of 1.
        const double scale = view ? ui::themeOf(view).textScale : 1.0;
        meta = AppTypography::notionBodySmall().font(scale);
        // Meta text uses a pixel size, so it scales with the theme but does not follow the base
        // typography's size.
        meta.setPixelSize(qRound(10 * scale));
        badge = meta;
        badge.setPixelSize(qRound(9 * scale));
        badge.setWeight(QFont::Bold);
        title = AppTypography::notionBody().font(scale);
        title.setWeight(QFont::Medium);
        preview = AppTypography::notionBodySmall().font(scale);
        // The icon font draws the check and calendar glyphs at the same scale as the text.
        icon = ui::iconFont(14 * scale);
    }
};

// The preview's lines as they fit the width; the last one cut with an ellipsis.
QStringList previewLines(const QString& text, const QFont& font, int width) {
    // Lays out lines one at a time and stops after the preview line limit or when the text runs
    // out, whichever comes first.
    QStringList lines;
    QTextLayout layout(text, font);
    QTextOption option;
    // Wrapping may also break inside a word, so a long unbroken word still fills the line instead
    // of overflowing it.
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    layout.beginLayout();
    for (int i = 0; i < kPreviewLines; ++i) {
        QTextLine line = layout.createLine();
        // An invalid line means the text ended, so short text yields a single line.
        if (!line.isValid())
            break;
        line.setLineWidth(width);
        if (i == kPreviewLines - 1) {
            // The last line takes the whole remaining text and elides it to the width, so text
            // that does not fit ends in an ellipsis rather than being cut silently.
            lines.append(QFontMetrics(font).elidedText(text.mid(line.textStart()), Qt::ElideRight, width));
            break;
        }
        lines.append(text.mid(line.textStart(), line.textLength()));
    }
    layout.endLayout();
    return lines;
}

// `tone` as ink on the tile's `layers` (bottom first): readable whether the list lies on the wide layout's
// panel or on the narrow layout's page, its hue kept.
QColor inkOnTile(const QColor& tone, std::initializer_list<QColor> layers, const AppColorsExtension& colors) {
    QColor ink = tone;
    // Adjusts the ink against both possible page colours in turn, so it stays readable whether the
    // list sits on the panel or on the page.
    for (const QColor& backdrop : {colors.background, colors.surface}) {
        QColor seen = backdrop;
        for (const QColor& layer : layers)
            seen = ui::composite(layer, seen);
        // Each pass starts from the previous pass's ink, so the result has already been adjusted
        // for both backdrops.
        ink = ui::readableOn(ink, seen);
    }
    return ink;
}

}  // namespace

void WorkLogListModel::setEntries(const QList<WorkLogEntry>& entries) {
    // An unchanged list skips the reset, so the view keeps its scroll position and current item.
    if (entries == entries_)
        return;
    beginResetModel();
    entries_ = entries;
    endResetModel();
}

void WorkLogListModel::setSelectedId(const std::optional<QString>& id) {
    if (id == selectedId_)
        return;
    selectedId_ = id;
    // Only the selected role changes, so every row is refreshed for that role alone. An empty list
    // is skipped because index(-1) would be invalid.
    if (!entries_.isEmpty())
        emit dataChanged(index(0), index(static_cast<int>(entries_.size()) - 1), {SelectedRole});
}

int WorkLogListModel::rowCount(const QModelIndex& parent) const {
    // A flat list: only the invisible root has rows.
    return parent.isValid() ? 0 : static_cast<int>(entries_.size());
}

QString WorkLogListModel::previewOf(const WorkLogEntry& entry) const {
    // operator[] inserts an empty record for an unseen id; its null preview makes the condition
    // below true, so the preview is built the first time.
    CachedPreview& cached = previews_[entry.id];
    // Rebuilds when either the change time or the body differs, so an edit that keeps the same
    // time still refreshes the preview.
    if (cached.updatedAt != entry.updatedAt || cached.content != entry.content || cached.preview.isNull()) {
        cached = {entry.updatedAt, entry.content,
                  SimpleMarkdown::plainPreview(entry.content).left(kPreviewKept)};
    }
    return cached.preview;
}

QVariant WorkLogListModel::data(const QModelIndex& index, int role) const {
    // Guards against an index left over from before a reset that shrank the list.
    if (!index.isValid() || index.row() >= entries_.size())
        return {};
    const WorkLogEntry& entry = entries_[index.row()];
    switch (role) {
        case Qt::DisplayRole:
        case Qt::AccessibleTextRole:
            return titleOf(entry);
        case Qt::AccessibleDescriptionRole:
            // For example, category "업무" on a completed entry reads "업무, 완료, " followed by the
            // preview. Empty parts add nothing.
            return (entry.category.isEmpty() ? QString() : entry.category + QStringLiteral(", ")) +
                   (entry.isCompleted ? QStringLiteral("완료, ") : QString()) + previewOf(entry);
        case EntryRole:
            // Returns the row number, not the entry; the delegate and view read the entry from
            // entries() by row.
            return QVariant::fromValue(index.row());
        case PreviewRole:
            return previewOf(entry);
        case SelectedRole:
            return selectedId_ == entry.id;
        default:
            return {};
    }
}

QSize WorkLogTileDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const {
    // Assumes the index comes from a WorkLogListModel; the cast result is used without a check.
    const auto* model = qobject_cast<const WorkLogListModel*>(index.model());
    const WorkLogEntry& entry = model->entries()[index.row()];
    const TileFonts fonts(option.widget);
    // Falls back to 300 when the option has no width yet, for example before the view has laid
    // out.
    const int width = option.rect.width() > 0 ? option.rect.width() : 300;
    // The height adds up in drawing order. With a title height of 20, a preview line spacing of
    // 17, two preview lines and a deadline: 12 + 16 + 4 + 20 = 52, then + 4 + 34 = 90, then + 20 =
    // 110, and finally + 12 + 8 = 130.
    int height = kPadding + kMetaHeight + kLineGap + QFontMetrics(fonts.title).height();
    const QString preview = index.data(WorkLogListModel::PreviewRole).toString();
    if (!preview.isEmpty()) {
        // Breaks the preview at the same width paint uses, inner.width(), so the measured line
        // count matches the lines drawn.
        const int lines = static_cast<int>(previewLines(preview, fonts.preview, width - 2 * kPadding).size());
        height += kLineGap + lines * QFontMetrics(fonts.preview).lineSpacing();
    }
    if (entry.deadline)
        height += kLineGap + kMetaHeight;
    // kGap is part of the item's height; paint leaves it empty, which makes the space between
    // tiles.
    return {width, height + kPadding + kGap};
}

void WorkLogTileDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                const QModelIndex& index) const {
    const auto* model = qobject_cast<const WorkLogListModel*>(index.model());
    const WorkLogEntry& entry = model->entries()[index.row()];
    const AppColorsExtension& colors = AppColorsContext::colors(option.widget);
    const TileFonts fonts(option.widget);
    const bool selected = index.data(WorkLogListModel::SelectedRole).toBool();
    // State is saved and restored so the delegate's pen, font and hints do not leak into the next
    // item painted.
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);

    // Insets by 0.6, half of the selected outline's 1.2 pen, so the stroke stays inside the item,
    // and drops kGap at the bottom to leave the gap blank.
    const QRectF box = QRectF(option.rect).adjusted(0.6, 0.6, -0.6, -kGap - 0.6);
    QPainterPath outline;
    outline.addRoundedRect(box, kRadius, kRadius);
    // The selected tile is tinted pink; other tiles get a faint fill of the alternate surface. The
    // chosen fill is also passed to inkOnTile as the bottom layer.
    const QColor tile =
        selected ? ui::withAlpha(colors.pastelPink, 0.15) : ui::withAlpha(colors.surfaceAlt, 0.35);
    painter->fillPath(outline, tile);
    // Selection draws the pink outline. The focus outline appears only on tiles that are not
    // selected, so the two never overlap.
    if (selected) {
        painter->setPen(QPen(colors.pastelPink, 1.2));
        painter->drawPath(outline);
    } else if (option.state & QStyle::State_HasFocus) {
        painter->setPen(QPen(colors.border, 1));
        painter->drawPath(outline);
    }

    // The content area matches sizeHint's arithmetic: padding on every side and the gap removed at
    // the bottom.
    const QRect inner = option.rect.adjusted(kPadding, kPadding, -kPadding, -kPadding - kGap);
    int y = inner.top();
    // Category badge and creation date.
    if (!entry.category.isEmpty()) {
        const QFontMetrics metrics(fonts.badge);
        // The badge is capped at two thirds of the width, leaving room for the right-aligned date
        // on the same row.
        const QString badge = metrics.elidedText(entry.category, Qt::ElideRight, inner.width() * 2 / 3);
        // The extra 12 pixels give 6 pixels of fill on each side of the badge text.
        const QRect badgeBox(inner.left(), y, metrics.horizontalAdvance(badge) + 12, kMetaHeight);
        QPainterPath pill;
        pill.addRoundedRect(badgeBox, 6, 6);
        const QColor badgeFill = ui::withAlpha(colors.pastelLavender, 0.22);
        painter->fillPath(pill, badgeFill);
        painter->setFont(fonts.badge);
        // The badge text is checked against the tile fill with the badge's own lavender tint on
        // top.
        painter->setPen(inkOnTile(colors.pastelLavender, {tile, badgeFill}, colors));
        painter->drawText(badgeBox, Qt::AlignCenter, badge);
    }
    painter->setFont(fonts.meta);
    painter->setPen(colors.textSecondary);
    painter->drawText(QRect(inner.left(), y, inner.width(), kMetaHeight), Qt::AlignRight | Qt::AlignVCenter,
                      intl::formatDateTime(entry.createdAt, QStringLiteral("M월 d일")));
    // The meta row takes kMetaHeight whether or not there is a category, as sizeHint assumes.
    y += kMetaHeight + kLineGap;

    // Title, after a check when done.
    const QFontMetrics titleMetrics(fonts.title);
    int x = inner.left();
    if (entry.isCompleted) {
        painter->setFont(fonts.icon);
        painter->setPen(inkOnTile(colors.pastelMint, {tile}, colors));
        painter->drawText(QRect(x, y, 18, titleMetrics.height()), Qt::AlignLeft | Qt::AlignVCenter,
                          QString(QChar(ui::icons::checkCircle)));
        // The check is 18 pixels wide plus a 2-pixel gap, so the title starts 20 pixels in and is
        // elided within the width that remains.
        x += 20;
    }
    QFont titleFont = fonts.title;
    // Strike-out marks a completed title in addition to the check.
    titleFont.setStrikeOut(entry.isCompleted);
    painter->setFont(titleFont);
    painter->setPen(colors.textPrimary);
    painter->drawText(QRect(x, y, inner.right() - x, titleMetrics.height()), Qt::AlignLeft | Qt::AlignVCenter,
                      titleMetrics.elidedText(titleOf(entry), Qt::ElideRight, inner.right() - x));
    y += titleMetrics.height();

    const QString preview = index.data(WorkLogListModel::PreviewRole).toString();
    if (!preview.isEmpty()) {
        y += kLineGap;
        painter->setFont(fonts.preview);
        painter->setPen(colors.textSecondary);
        const int lineHeight = QFontMetrics(fonts.preview).lineSpacing();
        // Uses the same helper and width as sizeHint, so it draws exactly the number of lines that
        // were measured.
        for (const QString& line : previewLines(preview, fonts.preview, inner.width())) {
            painter->drawText(QRect(inner.left(), y, inner.width(), lineHeight),
                              Qt::AlignLeft | Qt::AlignVCenter, line);
            y += lineHeight;
        }
    }

    if (entry.deadline) {
        y += kLineGap;
        // Urgency only changes the colour and weight; the row is drawn for any entry with a
        // deadline.
        const bool urgent = entry.isUrgent();
        const QColor color = urgent ? inkOnTile(colors.pastelPink, {tile}, colors) : colors.textSecondary;
        painter->setPen(color);
        painter->setFont(fonts.icon);
        painter->drawText(QRect(inner.left(), y, 16, kMetaHeight), Qt::AlignLeft | Qt::AlignVCenter,
                          QString(QChar(ui::icons::event)));
        QFont deadlineFont = fonts.meta;
        deadlineFont.setWeight(urgent ? QFont::Bold : QFont::Medium);
        painter->setFont(deadlineFont);
        // The date starts 18 pixels in, just past the 16-pixel calendar glyph.
        painter->drawText(QRect(inner.left() + 18, y, inner.width() - 18, kMetaHeight),
                          Qt::AlignLeft | Qt::AlignVCenter,
                          intl::formatDateTime(*entry.deadline, QStringLiteral("M/d")));
    }
    painter->restore();
}

// The view creates and owns its model and delegate, parenting both to itself.
WorkLogTileList::WorkLogTileList(QWidget* parent) : QListView(parent) {
    model_ = new WorkLogListModel(this);
    setModel(model_);
    setItemDelegate(new WorkLogTileDelegate(this));
    setFrameShape(QFrame::NoFrame);
    // The view's own selection is off; the selected tile comes from the model's selected id, set
    // with setSelectedId.
    setSelectionMode(QAbstractItemView::NoSelection);
    setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Adjust re-lays out items on resize, so tile widths follow the view and the delegate
    // re-measures wrapped previews.
    setResizeMode(QListView::Adjust);
    // Tiles differ in height because of the preview and deadline rows, so each one is measured.
    setUniformItemSizes(false);
    setMouseTracking(true);
    viewport()->setAutoFillBackground(false);
    // The transparent background and the viewport that does not fill itself let the panel or page
    // behind show through.
    setStyleSheet(QStringLiteral("QListView { background: transparent; }"));
    setAccessibleName(QStringLiteral("업무일지 목록"));
    const auto tap = [this](const QModelIndex& index) {
        // An invalid index, such as a click below the last tile, emits nothing.
        if (index.isValid())
            emit entryTapped(model_->entries()[index.row()].id);
    };
    connect(this, &QListView::clicked, this, tap);
    // clicked covers the pointer and activated covers the keyboard, so both emit the same id.
    connect(this, &QListView::activated, this, tap);
}

}  // namespace quillory
